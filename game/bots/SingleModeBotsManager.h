// Free-for-all: nine bots against the player (room capacity − 1), every one an enemy on no team,
// at random common spawn points; a bot's kill is a free-for-all point; the dead respawn.
#pragma once

#include "game/bots/BotsManager.h"

namespace zr {

struct BotTier;
class BotBehaviourSet;

class SingleModeBotsManager : public BotsManager {
public:
    static constexpr float SpawnDelay = 5;  // real seconds before the first wave

    explicit SingleModeBotsManager(zr_GameManager& gameManager) : BotsManager(gameManager, SpawnDelay) {}

    using BotsManager::SetBotKill;
    void SetBotKill(int killerId) override;
    void OnBotDeath(BotController& dead) override;

protected:
    void LoadInitData() override;
    std::string GetTemplate(bool isPlayerAlly) const override;
    GameObject* NextSpawnPoint(const BotInitData& initData) override;
};

}  // namespace zr
