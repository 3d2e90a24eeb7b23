// One row of the bot tier table: how strong a bot of this tier number and weapon role is, which
// weapon it carries, and how human its fighting is (reaction, aim error, when it seeks cover).
// The last three are optional; their defaults make a bot fire at once, straight, and never
// seek cover for its health.
#pragma once

#include "game/bots/BotTierType.h"

namespace zr {

class FieldReader;

struct BotTier {
    int Number = 0;  // difficulty step, 0 and up
    BotTierType Type = BotTierType::AssaultOne;
    float Health = 100;        // maximum health
    float Speed = 3.5f;        // navigation speed, m/s
    float AttackRate = 1;      // seconds between shots
    float Damage = 10;         // per trigger pull, before the bots' damage coefficient
    float Spread = 0;          // bullet spread factor
    float MaxSpread = 0;       // bullet spread range
    int Bullets = 10;          // magazine size
    int WeaponId = 0;          // weapon record and bot weapon model
    float ReactionTime = 0;    // seconds a target must be in sight before the first shot at it
    float AimError = 0;        // degrees off the aim point on the first shot, halving each second in sight
    float CoverThreshold = 0;  // share of full health (0-1) below which the bot wants cover

    void Deserialize(const FieldReader& in);
};

}  // namespace zr
