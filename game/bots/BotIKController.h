// Poses a bot's head, body and left hand in the animator's IK pass: the left hand holds the
// weapon's grip on two-handed weapons (hands layer), and head and body turn towards a visible
// target in front of the bot (body layer), fading in and out.
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/AnimatorIKReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class Animator;
class BotTargetController;
class BotWeapon;
class FieldReader;
struct zr_GunInfo;

class BotIKController : public Component, public AnimatorIKReceiver {
public:
    static constexpr int kBodyLayer = 0;
    static constexpr int kHandsLayer = 1;

    // The weapon held: its grip and whether it takes both hands (every type but a pistol).
    void Init(BotWeapon& weapon, const zr_GunInfo& weaponData);
    void Init(BotTargetController& targetController);
    void SetLookWeight(float value) { _weight = value; }
    bool isTwoHanded() const { return _twoHanded; }
    float currentWeight() const { return _currentWeight; }

    void OnAnimatorIK(int layer) override;

    // Fields: "_weight", "_bodyWeight", "_headWeight", "_minLookDot", "_weightChangeSpeed".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    void PinLeftHand(Animator& animator);
    void LookAtTarget(Animator& animator);

    float _weight = 1;
    float _bodyWeight = 0.3f;
    float _headWeight = 1;
    float _minLookDot = 0.3f;
    float _weightChangeSpeed = 4;
    BotTargetController* _targetController = nullptr;
    glm::vec3 _lookPosition{0.0f};
    float _currentWeight = 0;
    Handle<Animator> _animator;
    Handle<GameObject> _leftHandPoint;
    bool _twoHanded = false;
};

}  // namespace zr
