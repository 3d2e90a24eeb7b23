/*
 * Swaps the displayed model: the previous object is destroyed, then the new weapon's is created
 * with its own shop position, rotation and scale, and the flat icon follows.
 */
#include "game/menus/ArsenalWeaponModel.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/menus/WeaponModel.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void ArsenalWeaponModel::FillInfo(int weaponId) {
    if (_item) Object::Destroy(_item.Get());
    _item.Reset();
    const zr_GunInfo& weapon = WeaponData::Instance().GetWeapon(weaponId);
    // Without an assigned parent the model hangs from this component's own transform.
    Transform& place = parent ? parent->transform() : transform();
    _item = WeaponModel::Create(weaponId, place, weapon.shopPosition, weapon.shopRotation, weapon.shopScale);
    if (_picture) _picture->SetSprite(weapon.GunIcon);
}

void ArsenalWeaponModel::Deserialize(const FieldReader& in) {
    in.Ref("parent", parent);
    in.Ref("_picture", _picture);
}

}  // namespace zr
