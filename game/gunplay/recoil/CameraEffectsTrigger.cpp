/*
 * Listens for shots while enabled and passes those of a zr_Gun to the controller as the start of
 * its RecoilEffect; the subscription lives in _fired, from OnEnable to OnDisable.
 */
#include "game/gunplay/recoil/CameraEffectsTrigger.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/recoil/CameraEffectsController.h"
#include "game/gunplay/recoil/RecoilEffect.h"
#include "game/match/zr_EventHandler.h"

namespace zr {

void CameraEffectsTrigger::Deserialize(const FieldReader& in) {
    in.Ref("controller", _controller);
}

void CameraEffectsTrigger::OnEnable() {
    if (!_controller) _controller = gameObject().GetComponentInParent<CameraEffectsController>();
    _fired = zr_EventHandler::Fired().Scoped([this](zr_GunBase* fired) {
        auto* gun = dynamic_cast<zr_Gun*>(fired);
        // The handle is read anew at each shot, since the controller may be gone by then.
        if (CameraEffectsController* controller = _controller.Get(); controller && gun)
            controller->StartEffect<RecoilEffect>(*gun);
    });
}

void CameraEffectsTrigger::OnDisable() {
    _fired.Reset();
}

}  // namespace zr
