/*
 * Fills the recoil tuning from an asset; the curve reads its own key array, and an asset without
 * one keeps the current curve.
 */
#include "game/weapons/RecoilPresent.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void RecoilPresent::Deserialize(const FieldReader& fields) {
    fields.Read("verticalRecoil", verticalRecoil);
    fields.Read("horizontalRecoil", horizontalRecoil);
    recoilCurve.Deserialize(fields, "recoilCurve");
    fields.Read("recoilSpeed", recoilSpeed);
    fields.Read("automaticallyComeBack", automaticallyComeBack);
    fields.Read("isCurve", isCurve);
}

}  // namespace zr
