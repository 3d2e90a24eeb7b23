/*
 * Shows recoil in one of three ways, chosen by the gun's preset: a routine that follows a curve, a
 * steady pull of the pivot towards one rotation, or an offset on the look fed by SetRecoil. Awake
 * builds the pivot first, because the pivot modes and the return turn it. Update reads the preset
 * and then calls WhileFiring or AfterFiring; wasFiring lets the latter notice the end of a burst.
 */
#include "game/gunplay/recoil/zr_Recoil.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/recoil/EulerAngles.h"
#include "game/weapons/RecoilPresent.h"
#include "kit/controller/FirstPersonController.h"
#include "kit/controller/FirstPersonLook.h"

namespace zr {

void zr_Recoil::Deserialize(const FieldReader& in) {
    in.Read("MaxRecoil", MaxRecoil);
    in.Read("automaticallyComeBack", _automaticallyComeBack);
    in.Read("RecoilSpeed", RecoilSpeed);
}

void zr_Recoil::Awake() {
    MakePivot();
}

void zr_Recoil::MakePivot() {
    Transform& self = transform();
    Transform* formerParent = self.parent();
    GameObject* pivot = GameObject::Create("Recoil", formerParent);
    pivot->transform().SetLocalPosition(self.localPosition());
    pivot->transform().SetLocalRotation(self.localRotation());
    pivot->transform().SetLocalScale(self.localScale());
    // The pivot has taken over the local position and rotation, so this object is reset to none
    // under it and stays where it was.
    self.SetParent(&pivot->transform(), false);
    self.SetLocalPosition(glm::vec3(0.0f));
    self.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    m_Transform = pivot;
    RecoilRot = SignedEulerAngles(pivot->transform().localRotation());
}

void zr_Recoil::Start() {
    GunManager = gameObject().GetComponentInChildren<zr_GunManager>(true);
    fpController = transform().root()->gameObject().GetComponent<FirstPersonController>();
    _look = transform().root()->gameObject().GetComponentInChildren<FirstPersonLook>();
}

void zr_Recoil::OnDisable() {
    StopRoutine(_curveRoutine);
}

void zr_Recoil::SetRecoil(float amount, float speed) {
    // ReturnToRest uses RecoilSpeed too, so the last kick's speed also sets how fast the pivot
    // swings back.
    RecoilSpeed = speed;
    Recoil = std::clamp(Recoil + amount, 0.0f, MaxRecoil);
}

void zr_Recoil::Update() {
    const zr_GunManager* manager = GunManager.Get();
    if (!manager) return;
    const zr_Gun* gun = manager->CurrentGun();
    if (!gun) {
        ReturnToRest();
        return;
    }
    ReadPreset();
    if (gun->isFiring())
        WhileFiring();
    else
        AfterFiring();
}

void zr_Recoil::ReadPreset() {
    const zr_Gun* gun = GunManager->CurrentGun();
    const RecoilPresent* preset = gun->recoilPresent.get();
    // Without a preset the values read last stay in force, at first those from the data. Update
    // has already made sure of the manager and the gun.
    if (!preset) return;
    _horizontalRecoil = preset->horizontalRecoil;
    _verticalRecoil = preset->verticalRecoil;
    _recoilSpeed = preset->recoilSpeed;
    _recoilCurve = preset->recoilCurve;
    _automaticallyComeBack = preset->automaticallyComeBack;
    _isCurve = preset->isCurve;
}

void zr_Recoil::WhileFiring() {
    Transform& pivot = m_Transform->transform();
    if (_automaticallyComeBack && _isCurve) {
        // The handle check keeps one routine running through a burst instead of starting another
        // each frame.
        if (!_curveRoutine) _curveRoutine = StartRoutine(CurvePattern());
    } else if (_automaticallyComeBack) {
        const glm::quat climb = EulerRotation({-_verticalRecoil, _horizontalRecoil, 0});
        // The share is of the way still to go: at 0.02 s and _recoilSpeed 5 the pivot covers a
        // tenth of it, so the climb slows as it nears its end. The cap at 1 stops a long frame
        // from overshooting.
        pivot.SetLocalRotation(
            glm::slerp(pivot.localRotation(), climb, std::min(Time::deltaTime() * _recoilSpeed, 1.0f)));
    } else {
        lerpRecoil += (Recoil - lerpRecoil) * std::clamp(Time::deltaTime() * RecoilSpeed, 0.0f, 1.0f);
        if (FirstPersonLook* look = _look.Get()) look->SetVerticalOffset(-lerpRecoil);
    }
    wasFiring = true;
}

void zr_Recoil::AfterFiring() {
    StopRoutine(_curveRoutine);
    // The next burst begins at the curve's first key again.
    _curveIndex = 0;
    if (!_automaticallyComeBack) {
        // The view stays where the climb left it.
        if (wasFiring) {
            // Runs once per burst, as wasFiring is cleared below; zeroing both values lets the
            // next burst climb from nothing.
            Recoil = lerpRecoil = 0;
            if (FirstPersonLook* look = _look.Get()) look->CombineVerticalOffset();
        }
    } else {
        ReturnToRest();
    }
    wasFiring = false;
}

void zr_Recoil::ReturnToRest() {
    GameObject* pivotObject = m_Transform.Get();
    if (!pivotObject) return;
    Transform& pivot = pivotObject->transform();
    pivot.SetLocalRotation(glm::slerp(pivot.localRotation(), EulerRotation(RecoilRot),
                                      std::clamp(Time::deltaTime() * RecoilSpeed, 0.0f, 1.0f)));
    Recoil = SignedEulerAngles(pivot.localRotation()).x;
}

Routine zr_Recoil::CurvePattern() {
    float sinceStep = 0;
    while (true) {
        // Waiting at the head of the loop means an empty curve still gives up the frame before
        // trying again.
        co_await EndOfFrame{};
        const auto& keys = _recoilCurve.keys();
        if (keys.empty()) continue;
        // ReadPreset may have swapped in a shorter curve since the last pass, so the index is
        // bounded here and the keys are fetched anew.
        const AnimationCurve::Key& key = keys[std::min<std::size_t>(_curveIndex, keys.size() - 1)];
        Transform& pivot = m_Transform->transform();
        // A key is an aim point, not a moment: its value is the climb and its time the yaw, so
        // value 2 at time 0.5 aims at pitch -2, yaw 0.5. Here _recoilSpeed is the share of the gap
        // closed per frame.
        pivot.SetLocalRotation(glm::slerp(pivot.localRotation(), EulerRotation({-key.value, key.time, 0}),
                                          std::clamp(_recoilSpeed, 0.0f, 1.0f)));
        sinceStep += Time::deltaTime();
        if (_recoilSpeed > 0 && sinceStep >= _recoilSpeed) {
            // The remainder counts towards the next key: 0.12 s against a step of 0.1 leaves 0.02.
            // The last key is held until the routine is stopped.
            sinceStep -= _recoilSpeed;
            _curveIndex = std::min(_curveIndex + 1, static_cast<int>(keys.size()) - 1);
        }
    }
}

}  // namespace zr
