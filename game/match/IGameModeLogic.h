// The rules of one match mode (free-for-all, team match, mission) as the game manager sees
// them: where the points scored go, who won, and the text that names the winner.
#pragma once

#include <string>

#include "game/match/GameMode.h"
#include "game/match/Team.h"

namespace zr {

class IGameModeLogic {
public:
    virtual ~IGameModeLogic() = default;
    // A participant of `team` scored `points`.
    virtual void SetPoint(int points, Team team) = 0;
    // The match is over (its goal reached or its time up): the mode settles its final text.
    virtual void OnMatchFinished() {}
    // Whether the local player's side won, as the match stands.
    virtual bool IsLocalPlayerWinner() const { return false; }
    // The winner as the mode names it once the match is over.
    virtual std::string FinalText() const { return {}; }
    // The enemies still to die before the mode is won, or -1 when it does not count them.
    virtual int EnemiesLeft() const { return -1; }
};

}  // namespace zr
