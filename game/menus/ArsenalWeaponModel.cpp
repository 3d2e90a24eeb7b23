#include "game/menus/ArsenalWeaponModel.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/menus/MainMenuModel.h"
#include "game/menus/WeaponModel.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void ArsenalWeaponModel::FillInfo(int weaponId) {
    if (_item) Object::Destroy(_item.Get());
    _item.Reset();
    _dragged.Reset();
    MainMenuModel* stage = MainMenuModel::Find(false);
    Camera* camera = stage ? stage->camera() : nullptr;
    const bool live = camera && _view;
    // Passing null detaches the view from a camera set by an earlier live call, and the picture is
    // active exactly when the view is not live.
    if (_view) _view->SetCamera(live ? camera : nullptr);
    if (_picture) _picture->gameObject().SetActive(!live);
    if (live) {
        stage->ShowWeapon(weaponId);
        _dragged = stage->CameraPoint.Get();
        return;
    }
    const zr_GunInfo& weapon = WeaponData::Instance().GetWeapon(weaponId);
    Transform& place = parent ? parent->transform() : transform();
    _item = WeaponModel::Create(weaponId, place, weapon.shopPosition, weapon.shopRotation, weapon.shopScale);
    _dragged = parent ? parent.Get() : &gameObject();
    if (_picture) _picture->SetSprite(weapon.GunIcon);
}

Transform* ArsenalWeaponModel::dragged() const {
    GameObject* object = _dragged.Get();
    return object ? &object->transform() : nullptr;
}

void ArsenalWeaponModel::Deserialize(const FieldReader& in) {
    in.Ref("parent", parent);
    in.Ref("_picture", _picture);
    in.Ref("_view", _view);
}

}  // namespace zr
