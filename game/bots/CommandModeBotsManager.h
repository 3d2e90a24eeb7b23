// Team matches (and every mode without rules of its own): allies on Team1 with the player
// (capacity ÷ 2 − 1 of them, none below a capacity of 4) against capacity ÷ 2 enemies on Team2,
// each at its team's spawn points; a bot's kill is a point for its team; the dead respawn.
#pragma once

#include "game/bots/BotsManager.h"

namespace zr {

class CommandModeBotsManager : public BotsManager {
public:
    static constexpr float SpawnDelay = 5;  // real seconds before the first wave

    explicit CommandModeBotsManager(zr_GameManager& gameManager) : BotsManager(gameManager, SpawnDelay) {}

    using BotsManager::SetBotKill;
    void SetBotKill(int killerId) override;
    void OnBotDeath(BotController& dead) override;

protected:
    void LoadInitData() override;
    std::string GetTemplate(bool isPlayerAlly) const override;
    GameObject* NextSpawnPoint(const BotInitData& initData) override;
};

}  // namespace zr
