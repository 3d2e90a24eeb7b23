/*
 * Lets the active effects add to one shared rotation each frame and passes the result to the look
 * as signed Euler degrees. Awake copies the effects first and then runs Init, so it is the copies
 * that get to know this controller. An effect can call back through Look() during its own update,
 * as RecoilEffect does to read the player's input.
 */
#include "game/gunplay/recoil/CameraEffectsController.h"

#include "engine/assets/DataAssets.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "game/gunplay/recoil/EulerAngles.h"
#include "game/gunplay/recoil/RecoilEffect.h"
#include "kit/controller/FirstPersonController.h"
#include "kit/controller/FirstPersonLook.h"

namespace zr {

void CameraEffectsController::Deserialize(const FieldReader& in) {
    DataAssets::Read(in, "effects", effects);
    in.Ref("FirstPersonController", FirstPersonController);
}

void CameraEffectsController::Awake() {
    // Effects keep the state of their run: each controller works on copies of its own.
    for (auto& effect : effects) effect = DataAssets::Clone(effect);
    if (effects.empty()) effects.push_back(std::make_shared<RecoilEffect>());
    Init(FirstPersonController ? FirstPersonController.Get()
                               : transform().root()->gameObject().GetComponent<zr::FirstPersonController>());
}

void CameraEffectsController::Init(zr::FirstPersonController* controller) {
    FirstPersonController = controller;
    for (auto& effect : effects)
        if (effect) effect->Init(*this);
}

FirstPersonLook* CameraEffectsController::Look() const {
    const zr::FirstPersonController* controller = FirstPersonController.Get();
    const GameObject& from = controller ? controller->gameObject() : transform().root()->gameObject();
    return from.GetComponentInChildren<FirstPersonLook>();
}

void CameraEffectsController::Update() {
    TransformValues values;
    bool any = false;
    for (auto& effect : effects)
        if (effect && effect->IsActive) {
            // Effects run in list order on the same values, and rotations do not commute, so the
            // order can matter once several are active.
            effect->UpdateEffect(values);
            any = true;
        }
    if (!any) return;
    // Signed angles make a kick of 1 degree up arrive as -1 rather than 359.
    if (FirstPersonLook* look = Look()) look->AddRotation(SignedEulerAngles(values.Rotation));
}

}  // namespace zr
