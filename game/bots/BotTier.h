// One row of the bot tier table: how strong a bot of this tier number and weapon role is and
// which weapon it carries.
#pragma once

#include "game/bots/BotTierType.h"

namespace zr {

class FieldReader;

struct BotTier {
    int Number = 0;  // difficulty step, 0 and up
    BotTierType Type = BotTierType::AssaultOne;
    float Health = 100;    // maximum health
    float Speed = 3.5f;    // navigation speed, m/s
    float AttackRate = 1;  // seconds between shots
    float Damage = 10;     // per trigger pull, before the bots' damage coefficient
    float Spread = 0;      // bullet spread factor
    float MaxSpread = 0;   // bullet spread range
    int Bullets = 10;      // magazine size
    int WeaponId = 0;      // weapon record and bot weapon model

    void Deserialize(const FieldReader& in);
};

}  // namespace zr
