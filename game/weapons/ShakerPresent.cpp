/*
 * Fills the camera-shake tuning from an asset. Keys follow the member spelling, 'persistance'
 * included, and currentTime, influence and starting are read as well, so an asset can set the
 * state a shake begins with.
 */
#include "game/weapons/ShakerPresent.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void ShakerPresent::Deserialize(const FieldReader& fields) {
    fields.Read("Duration", Duration);
    fields.Read("amplitude", amplitude);
    fields.Read("frequency", frequency);
    fields.Read("octaves", octaves);
    fields.Read("persistance", persistance);
    fields.Read("lacunarity", lacunarity);
    fields.Read("burstFrequency", burstFrequency);
    fields.Read("burstContrast", burstContrast);
    fields.Read("fadeInTime", fadeInTime);
    fields.Read("aimMultiplier", aimMultiplier);
    fields.Read("currentTime", currentTime);
    fields.Read("influence", influence);
    fields.Read("starting", starting);
}

}  // namespace zr
