// Missions: one bot per start spawn point of the current mission, and one per reinforcement
// point when it asks; tier and behaviour come from the point (a few tiers up in the valiant
// variant). Nobody respawns: a body is removed after the respawn time.
#pragma once

#include <map>
#include <memory>

#include "game/bots/BotsManager.h"
#include "game/bots/MissionBotSpawns.h"

namespace zr {

class BotBehaviourSet;
class BotTiersContainer;

class MissionBotsManager : public BotsManager {
public:
    static constexpr float SpawnDelay = 4;  // real seconds before the first wave

    // `spawnPoints` (may be null: no bots) must outlive the manager.
    MissionBotsManager(zr_GameManager& gameManager, MissionBotSpawns* spawnPoints)
        : BotsManager(gameManager, SpawnDelay), _spawnPoints(spawnPoints) {}

    void OnBotDeath(BotController& dead) override;
    void Dispose() override;

protected:
    void LoadInitData() override;
    std::string GetTemplate(bool isPlayerAlly) const override;

private:
    std::shared_ptr<BotInitData> GetInitData(const MissionBotSpawns::Point& point,
                                             const BotTiersContainer& tiers);

    MissionBotSpawns* _spawnPoints;
    std::shared_ptr<const BotTiersContainer> _tiers;
    std::map<BotBehaviourType, std::shared_ptr<BotBehaviourSet>> _behaviourSets;
    Subscription _lessIsLeft;
};

}  // namespace zr
