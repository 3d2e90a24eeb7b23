/*
 * Fills one tier row from its table record, each key named as the field it sets; the weapon role
 * goes through its own reader, which takes a name or a number.
 */
#include "game/bots/BotTier.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void BotTier::Deserialize(const FieldReader& in) {
    in.Read("Number", Number);
    ReadBotTierType(in, "Type", Type);
    in.Read("Health", Health);
    in.Read("Speed", Speed);
    in.Read("AttackRate", AttackRate);
    in.Read("Damage", Damage);
    in.Read("Spread", Spread);
    in.Read("MaxSpread", MaxSpread);
    in.Read("Bullets", Bullets);
    in.Read("WeaponId", WeaponId);
    in.Read("ReactionTime", ReactionTime);
    in.Read("AimError", AimError);
    in.Read("CoverThreshold", CoverThreshold);
}

}  // namespace zr
