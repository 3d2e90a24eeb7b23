/*
 * Connects the look, body and guns of one player object. Start finds them, sets the look's
 * sensitivities and input source, and subscribes to weapon changes and the round end. After that
 * Update keeps the horizontal sensitivity in step with aiming, while HoldGun passes each new gun's
 * grip to the IK controllers. A part that is absent is skipped.
 */
#include "game/gunplay/player/zr_PlayerRig.h"

#include "engine/core/GameObject.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameOptions.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/player/IKController.h"
#include "game/gunplay/player/zr_TouchPad.h"
#include "game/match/zr_EventHandler.h"
#include "kit/controller/FirstPersonController.h"
#include "kit/controller/FirstPersonLook.h"

namespace zr {

bool zr_PlayerRig::IsTwoHanded(int gunType) {
    const auto type = static_cast<GunType>(gunType);
    return type != GunType::Pistol && type != GunType::Knife && type != GunType::Grenade;
}

void zr_PlayerRig::Start() {
    _look = GetComponent<FirstPersonLook>();
    _controller = GetComponent<FirstPersonController>();
    _guns = gameObject().GetComponentInChildren<zr_GunManager>();
    if (FirstPersonLook* look = _look.Get()) {
        look->sensitivityX = GameOptions::XSensitivity();
        look->sensitivityY = GameOptions::YSensitivity();
        if (DefineHelper::IsMobilePlatform())
            look->SetInputSource([](float sensitivity) {
                // The pad is looked up on each read, so one that appears later or goes away is
                // handled; without it the view gets no movement.
                zr_TouchPad* pad = zr_TouchPad::Instance();
                return pad ? pad->GetInput(sensitivity) : glm::vec2(0.0f);
            });
    }
    if (zr_GunManager* guns = _guns.Get()) {
        _weaponChanged = guns->WeaponChanged.Scoped([this](int index) { HoldGun(index); });
        // A manager that is ready already may have made its first choice before the subscription,
        // so the current gun is taken up here.
        if (guns->isReady()) HoldGun(guns->CurrentIndex());
    }
    _roundEnd = zr_EventHandler::OnRoundEnd().Scoped([this] {
        if (FirstPersonController* body = _controller.Get()) body->controlsEnabled = false;
    });
}

void zr_PlayerRig::OnDisable() {
    _weaponChanged.Reset();
    _roundEnd.Reset();
}

void zr_PlayerRig::Update() {
    FirstPersonLook* look = _look.Get();
    const zr_GunManager* guns = _guns.Get();
    const zr_Gun* gun = guns ? guns->CurrentGun() : nullptr;
    if (look) look->sensitivityX = gun && gun->isAiming() ? GameOptions::AimSensitivity() : GameOptions::XSensitivity();
}

void zr_PlayerRig::HoldGun(int index) {
    const zr_GunManager* guns = _guns.Get();
    // With three guns, indices 0 to 2 pass; a negative or larger one leaves the hands as they are.
    if (!guns || index < 0 || index >= static_cast<int>(guns->Guns().size())) return;
    const zr_Gun* gun = guns->Guns()[static_cast<std::size_t>(index)].Get();
    if (!gun) return;
    // A gun without Info is held one-handed.
    for (IKController* hands : gameObject().GetComponentsInChildren<IKController>(true))
        hands->Init(gun->leftHandPoint.Get(), gun->Info && IsTwoHanded(static_cast<int>(gun->Info->Type)));
}

}  // namespace zr
