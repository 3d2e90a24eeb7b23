/*
 * Fills the spread tuning from an asset; spreadMinMax is read as one two-part value, base first
 * and maximum second.
 */
#include "game/weapons/SpreadPresent.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void SpreadPresent::Deserialize(const FieldReader& fields) {
    fields.Read("spreadMinMax", spreadMinMax);
    fields.Read("spreadAimMultiplier", spreadAimMultiplier);
    fields.Read("spreadPerSecond", spreadPerSecond);
    fields.Read("decreaseSpreadPerSec", decreaseSpreadPerSec);
}

}  // namespace zr
