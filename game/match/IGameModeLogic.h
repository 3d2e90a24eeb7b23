// The rules of one match mode (free-for-all, team match, mission) as the game manager sees
// them: the mode it plays and where the points scored go.
#pragma once

#include "game/match/GameMode.h"
#include "game/match/Team.h"

namespace zr {

class IGameModeLogic {
public:
    virtual ~IGameModeLogic() = default;
    // A participant of `team` scored `points`.
    virtual void SetPoint(int points, Team team) = 0;
};

}  // namespace zr
