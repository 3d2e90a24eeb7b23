/*
 * Fills the four rig handles from the component's fields, each read under the same name as its
 * member.
 */
#include "kit/controller/PlayerSettings.h"

#include "engine/assets/FieldReader.h"
#include "engine/render/Camera.h"

namespace zr {

void PlayerSettings::Deserialize(const FieldReader& in) {
    in.Ref("PlayerCamera", PlayerCamera);
    in.Ref("WeaponCamera", WeaponCamera);
    in.Ref("FirstPersonRoot", FirstPersonRoot);
    in.Ref("ThirdPersonRoot", ThirdPersonRoot);
}

}  // namespace zr
