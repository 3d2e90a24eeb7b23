/*
 * Fills the hand-shake tuning from an asset, whose keys must be spelled exactly like the members,
 * capitals included.
 */
#include "game/weapons/HandsShakerData.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void HandsShakerData::Deserialize(const FieldReader& fields) {
    fields.Read("ForwardSpeed", ForwardSpeed);
    fields.Read("BackwardSpeed", BackwardSpeed);
    fields.Read("NormalOffset", NormalOffset);
    fields.Read("ScopeOffset", ScopeOffset);
}

}  // namespace zr
