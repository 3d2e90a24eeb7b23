// What a bot's hit boxes and the explosions hand their damage to: the bot's health. The bots
// module implements it on the component that keeps a bot's health; a hit box finds it on the
// bot's objects above it, or is given it.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "game/match/Team.h"

namespace zr {

class IAIShooterHealth {
public:
    virtual ~IAIShooterHealth() = default;
    // The one entry of every hit. `direction` is where the damage came from (the shooter or
    // the explosion's centre), `damageDealerId` the giver's room-member id; `team` is the
    // giver's and is only carried along. `hitBoxId` is the box struck (0 for explosions).
    virtual void DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction,
                          int damageDealerId, bool fromBot, Team team, bool isHead, int hitBoxId) = 0;
    // The hit sound: positional for a bot's shot, flat for the player's.
    virtual void PlayHitSound(bool head, bool isFromBot) = 0;
};

}  // namespace zr
