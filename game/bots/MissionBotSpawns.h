// What the mission bots manager needs of a map's mission spawn points: the start points of a
// mission (in order), and each reinforcement point as it asks for its bot. The missions module
// provides it for the match scene; without one a mission has no bots.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/bots/BotTierType.h"
#include "game/bots/behaviour/BotBehaviourType.h"

namespace zr {

class GameObject;

class MissionBotSpawns {
public:
    struct Point {
        BotBehaviourType BehaviourType = BotBehaviourType::Aggressive;
        BotTierType TierType = BotTierType::AssaultOne;
        int TierNumber = 0;
        Handle<GameObject> Transform;
    };

    virtual ~MissionBotSpawns() = default;
    virtual std::vector<Point> StartSpawnPoints(int missionNumber) const = 0;
    // A reinforcement point wants its bot.
    Event<const Point&> LessIsLeft;

    // The spawn points of the current match scene, as the missions module finds them.
    using Provider = std::function<MissionBotSpawns*()>;
    static void SetProvider(Provider provider);
    static MissionBotSpawns* Find();
};

}  // namespace zr
