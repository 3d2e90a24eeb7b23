/*
 * Reads a character model's two attachment points as references to objects.
 */
#include "kit/controller/BodyPoints.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void BodyPoints::Deserialize(const FieldReader& in) {
    in.Ref("pelvis", pelvis);
    in.Ref("rightHand", rightHand);
}

}  // namespace zr
