// What a knife hands its damage to on a bot: the bot's health, or the hit box struck.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/match/Team.h"

namespace zr {

class IDirectDamageable {
public:
    virtual ~IDirectDamageable() = default;
    // `direction` is where the blow came from; `viewId` and `team` the giver's.
    virtual void DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction, int viewId,
                          bool fromBot, Team team) = 0;
};

}  // namespace zr
