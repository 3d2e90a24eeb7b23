// The references of a player's rig that its parts look each other up by: the player's camera,
// the weapon camera that draws the first-person weapon over the world, and the roots the
// first-person arms and the third-person body go under.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class Camera;
class FieldReader;

class PlayerSettings : public Component {
public:
    Handle<Camera> PlayerCamera;
    Handle<Camera> WeaponCamera;
    Handle<GameObject> FirstPersonRoot;
    Handle<GameObject> ThirdPersonRoot;

    // Fields: "PlayerCamera", "WeaponCamera", "FirstPersonRoot", "ThirdPersonRoot" (paths).
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
