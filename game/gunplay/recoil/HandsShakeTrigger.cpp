/*
 * Turns shots of guns that have useHandsShaker set into HandsShaker::Shake calls while the
 * component is enabled. A shaker given in the data serves whichever gun fires; without one,
 * ShakerOf finds or creates the shaker of the gun that fired.
 */
#include "game/gunplay/recoil/HandsShakeTrigger.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/recoil/HandsShaker.h"
#include "game/match/zr_EventHandler.h"

namespace zr {

void HandsShakeTrigger::Deserialize(const FieldReader& in) {
    in.Ref("shaker", _shaker);
}

void HandsShakeTrigger::OnEnable() {
    _fired = zr_EventHandler::Fired().Scoped([this](zr_GunBase* fired) {
        auto* gun = dynamic_cast<zr_Gun*>(fired);
        if (!gun || !gun->useHandsShaker) return;
        if (HandsShaker* shaker = _shaker ? _shaker.Get() : ShakerOf(*gun)) shaker->Shake(*gun);
    });
}

void HandsShakeTrigger::OnDisable() {
    _fired.Reset();
}

HandsShaker* HandsShakeTrigger::ShakerOf(zr_Gun& gun) {
    // The hands hold the gun in the model: moving the model moves both.
    Transform& root = gun.transform();
    // The first child counts as the model; a gun without children falls back to its hands object,
    // and with neither there is no shake.
    GameObject* moved = root.childCount() > 0 ? &root.GetChild(0)->gameObject() : gun.hands.Get();
    if (!moved) return nullptr;
    auto* shaker = moved->GetComponent<HandsShaker>();
    // The shaker added on a gun's first shot is found again by GetComponent on later ones.
    return shaker ? shaker : moved->AddComponent<HandsShaker>();
}

}  // namespace zr
