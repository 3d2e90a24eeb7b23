// A place on the map where a mission puts one enemy bot, with the bot's behaviour and tier. Its
// kinds: StartSpawnPoint (a bot when the mission starts) and LessThanSpawnPoint (a
// reinforcement when few enemies are left). Each point yields one bot per mission.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/bots/BotTierType.h"
#include "game/bots/behaviour/BotBehaviourType.h"

namespace zr {

class BotsEvents;
class FieldReader;
class MissionSpawnPointsManager;

class MissionSpawnPoint : public Component {
public:
    BotBehaviourType BehaviourType = BotBehaviourType::Aggressive;
    BotTierType TierType = BotTierType::AssaultOne;
    int TierNumber = 0;
    Handle<MissionSpawnPointsManager> PointsManager;

    // The mission starts: the point belongs to `pointsManager` and hears the bots of `botsEvents`.
    virtual void Init(MissionSpawnPointsManager& pointsManager, BotsEvents& botsEvents);

    // Fields: "BehaviourType", "TierType" (names or numbers), "TierNumber".
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
