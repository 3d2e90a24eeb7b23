/*
 * Fills the view-kick tuning from an asset. Each key goes straight to the member of the same name,
 * with no check here that a minimum lies below its maximum or that a time is positive.
 */
#include "game/weapons/RecoilEffectData.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void RecoilEffectData::Deserialize(const FieldReader& fields) {
    fields.Read("ViewKickTime", ViewKickTime);
    fields.Read("ViewKickMinPitch", ViewKickMinPitch);
    fields.Read("ViewKickMaxPitch", ViewKickMaxPitch);
    fields.Read("ViewKickMinYaw", ViewKickMinYaw);
    fields.Read("ViewKickMaxYaw", ViewKickMaxYaw);
    fields.Read("ViewKickMaxSqrMagnitude", ViewKickMaxSqrMagnitude);
    fields.Read("ScopeFactor", ScopeFactor);
    fields.Read("CenterSpeedBetweenFireRate", CenterSpeedBetweenFireRate);
    fields.Read("CenterSpeedAfterFireRate", CenterSpeedAfterFireRate);
}

}  // namespace zr
