/*
 * While enabled, listens for fired guns and hands each zr_Gun that uses hand shaking to a
 * HandsShaker.
 */
#include "game/weapons/recoil/HandsShakeTrigger.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "game/match/zr_EventHandler.h"
#include "game/weapons/gun/zr_Gun.h"
#include "game/weapons/recoil/HandsShaker.h"

namespace zr {

void HandsShakeTrigger::Deserialize(const FieldReader& in) {
    in.Ref("shaker", _shaker);
}

void HandsShakeTrigger::OnEnable() {
    _fired = zr_EventHandler::Fired().Scoped([this](zr_GunBase* fired) {
        auto* gun = dynamic_cast<zr_Gun*>(fired);
        if (!gun || !gun->useHandsShaker) return;
        HandsShaker* shaker = _shaker.Get();
        // With no shaker assigned, the gun's own hands supply one: added on the first shot, found
        // again on later ones.
        if (!shaker)
            if (GameObject* hands = gun->hands.Get()) {
                shaker = hands->GetComponent<HandsShaker>();
                if (!shaker) shaker = hands->AddComponent<HandsShaker>();
            }
        if (shaker) shaker->Shake(*gun);
    });
}

void HandsShakeTrigger::OnDisable() {
    // The handler captures this component, so the subscription must not outlast it.
    _fired.Reset();
}

}  // namespace zr
