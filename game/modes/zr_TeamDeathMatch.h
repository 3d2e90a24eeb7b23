// Team-match rules (for every mode without rules of its own): each point adds one to the scoring
// team's room score ("rTs1", "rTs2"); the first team to the room's goal ends the match. The
// higher score wins, a tie has no winner; the player wins with Team1.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/match/IGameModeLogic.h"

namespace zr {

class zr_GameManager;

class zr_TeamDeathMatch : public Component, public IGameModeLogic {
public:
    void SetPoint(int points, Team team) override;
    bool IsLocalPlayerWinner() const override;
    std::string FinalText() const override;

    // Team1 with the higher score, Team2 with the lower, None on a tie.
    Team WinnerTeam() const;
    int Score(Team team) const;

protected:
    void Start() override;

private:
    void OnScoreChanged();

    zr_GameManager* _gameManager = nullptr;
    Subscription _scores;
};

}  // namespace zr
