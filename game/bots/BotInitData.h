// What a bots manager decides about one bot before it exists: its tier, its behaviour set, its
// identity and where it appears. Kept by the bot for its whole life and reused at each respawn,
// which only moves the spawn point.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/bots/BotTier.h"
#include "game/match/RoomMember.h"

namespace zr {

class BotBehaviourSet;

struct BotInitData {
    BotTier TierData;
    std::shared_ptr<BotBehaviourSet> BehaviourSet;  // the template; each bot works on a clone
    std::shared_ptr<zr::RoomMember> RoomMember;
    Handle<GameObject> SpawnPoint;  // also the point GoToPoint, HoldPoint and NearPoint refer to
};

}  // namespace zr
