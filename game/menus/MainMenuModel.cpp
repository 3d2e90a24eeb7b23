/*
 * Shows one weapon model at a time under a container and points the character's IK at it. Weapon
 * ids arrive from the equip event, from the primary slot when the component is enabled, or from a
 * direct ShowWeapon call, and each replaces the previous model. The equip handler captures this,
 * so its subscription is held in _equipped and dropped in OnDestroy.
 */
#include "game/menus/MainMenuModel.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/gunplay/player/IKController.h"
#include "game/menus/WeaponModel.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void MainMenuModel::Awake() {
    if (!_followEquipped) return;
    _equipped =
        InventorySystem::Instance().WeaponEquipped.Scoped([this](const InventorySystem::ItemPtr& item) {
            if (item) ShowWeapon(item->id);
        });
}

// Runs whatever _followEquipped says, so a stage that follows nothing also starts with the primary
// weapon; an empty slot leaves the model as it was.
void MainMenuModel::OnEnable() {
    if (auto primary = InventorySystem::Instance().GetItemInSlot(GunSlot::Primary)) ShowWeapon(primary->id);
}

void MainMenuModel::OnDestroy() {
    _equipped.Reset();
}

void MainMenuModel::ShowWeapon(int weaponId) {
    if (_weapon) Object::Destroy(_weapon.Get());
    _weapon.Reset();
    _weaponId = weaponId;
    Transform& container = _weaponContainer ? _weaponContainer->transform() : transform();
    const zr_GunInfo& info = WeaponData::Instance().GetWeapon(weaponId);
    _weapon = WeaponModel::Create(weaponId, container, info.mainMenuPosition, info.mainMenuRotation,
                                  info.mainMenuScale);
    if (IKController* ik = _ikController.Get()) {
        // Without a model or a left-hand point the target is null; Init is still called, because
        // the point given for the last weapon went with its destroyed model.
        Transform* fore = _weapon ? _weapon->transform().Find("Model/LeftHandPoint") : nullptr;
        ik->Init(fore ? &fore->gameObject() : nullptr, info.Type != GunType::Pistol);
    }
}

Camera* MainMenuModel::camera() const {
    return CameraPoint ? CameraPoint->GetComponentInChildren<Camera>() : nullptr;
}

MainMenuModel* MainMenuModel::Find(bool followingEquipped) {
    for (MainMenuModel* model : Engine::Current().FindObjectsOfType<MainMenuModel>())
        if (model->followsEquipped() == followingEquipped) return model;
    return nullptr;
}

GameObject* MainMenuModel::character() const {
    const IKController* ik = _ikController.Get();
    return ik ? &ik->gameObject() : nullptr;
}

void MainMenuModel::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 10 degrees a second
    // over a 0.02 s frame turns 0.2 degrees.
    if (GameObject* table = _turntable.Get(); table && _turnSpeed != 0)
        table->transform().Rotate(glm::vec3(0, _turnSpeed * Time::deltaTime(), 0));
}

void MainMenuModel::Deserialize(const FieldReader& in) {
    in.Ref("CameraPoint", CameraPoint);
    in.Ref("_weaponContainer", _weaponContainer);
    in.Ref("_ikController", _ikController);
    in.Ref("_turntable", _turntable);
    in.Read("_turnSpeed", _turnSpeed);
    in.Read("_followEquipped", _followEquipped);
}

}  // namespace zr
