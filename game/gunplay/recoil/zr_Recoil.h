// The recoil of the current gun, on the object that carries the first-person rig. At set-up it
// slips a pivot named "Recoil" above that object. While the gun fires it turns the pivot by the
// gun's recoil preset (towards a fixed climb, or along the preset's curve of aim points one key
// per recoilSpeed seconds) and brings it back afterwards; in the accumulated mode it raises the
// look instead by the kicks the gun gives it, and the view stays where that left it.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/weapons/AnimationCurve.h"
#include "kit/controller/IRecoilController.h"

namespace zr {

class FieldReader;
class FirstPersonController;
class FirstPersonLook;
class zr_GunManager;

class zr_Recoil : public Component, public IRecoilController {
public:
    float MaxRecoil = 5;
    bool _automaticallyComeBack = true;
    float RecoilSpeed = 2;
    float Recoil = 0;
    float lerpRecoil = 0;
    glm::vec3 RecoilRot{0.0f};
    bool wasFiring = false;
    float _horizontalRecoil = 0, _verticalRecoil = 0, _recoilSpeed = 0;
    AnimationCurve _recoilCurve;
    bool _isCurve = false;
    int _curveIndex = 0;
    Handle<GameObject> m_Transform;  // the pivot
    Handle<zr_GunManager> GunManager;
    Handle<FirstPersonController> fpController;

    // A kick: `amount` degrees more of accumulated climb (kept within 0..MaxRecoil), and the
    // speed the accumulated mode follows it at.
    void SetRecoil(float amount, float speed) override;

    // Fields: "MaxRecoil", "automaticallyComeBack", "RecoilSpeed".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void MakePivot();
    void ReadPreset();
    void WhileFiring();
    void AfterFiring();
    void ReturnToRest();
    Routine CurvePattern();
    RoutineHandle _curveRoutine;
    Handle<FirstPersonLook> _look;
};

}  // namespace zr
