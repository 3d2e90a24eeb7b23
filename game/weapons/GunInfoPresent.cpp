/*
 * Loads a weapon record from its wrapper asset; without an 'info' field it logs the file and
 * leaves the record untouched.
 */
#include "game/weapons/GunInfoPresent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace zr {

void GunInfoPresent::Deserialize(const FieldReader& fields) {
    if (auto record = fields.Object("info"))
        info.Deserialize(*record);
    else if (!fields.Has("info"))
        Log::Error("[GunInfoPresent::Deserialize] " + fields.file() + " has no 'info' record");
}

}  // namespace zr
