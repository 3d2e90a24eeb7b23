// Makes a weapon's display model from its template ("Weapons/Weapon_<id>"): the first child's
// "hands" hidden, its animator off, placed by the given local position, Euler angles (degrees)
// and uniform scale. Used by the arsenal and the main menu.
#pragma once

#include <glm/vec3.hpp>

namespace zr {

class GameObject;
class Transform;

class WeaponModel {
public:
    // Null, with a warning, when the weapon has no template.
    static GameObject* Create(int weaponId, Transform& parent, const glm::vec3& position, const glm::vec3& rotation,
                              float scale);
};

}  // namespace zr
