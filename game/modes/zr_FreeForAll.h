// Free-for-all rules: the player's kills (the room's "Kills" of the player) against each bot's
// kills; the first to the room's goal ends the match. The kills leader's name is the final text
// when it is ahead of the player, the player's otherwise; the player wins only when strictly
// ahead, so a tie at the goal ends the match as a loss that names the player.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/match/IGameModeLogic.h"

namespace zr {

class zr_GameManager;

class zr_FreeForAll : public Component, public IGameModeLogic {
public:
    void SetPoint(int points, Team team) override;
    void OnMatchFinished() override;
    bool IsLocalPlayerWinner() const override;
    std::string FinalText() const override { return _finalText; }

    // Compares the player and the kills leader with the goal; ends the match at the goal.
    void ScoreCheck();
    int PlayerKills() const;
    // The kills leader's kills, 0 without bots.
    int LeaderKills() const;

protected:
    void Start() override;

private:
    void SetFinalText();

    zr_GameManager* _gameManager = nullptr;
    std::string _finalText;
    Subscription _playerKills;
};

}  // namespace zr
