/*
 * Steps a kick through Recoil, Return and Compensation. Each Enter method sets up its phase by
 * filling _directionRotation, _duration and _curve; UpdateEffect plays these out frame by frame
 * and enters the next phase when the time is up, or stops the effect after the last. _rotation is
 * the kick still held and outlives a restart, so the kicks of rapid shots add up.
 */
#include "game/gunplay/recoil/RecoilEffect.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/recoil/CameraEffectsController.h"
#include "game/gunplay/recoil/EulerAngles.h"
#include "kit/controller/FirstPersonLook.h"

namespace zr {
namespace {

const AnimationCurve& Linear() {
    static const AnimationCurve curve({{0, 0}, {1, 1}});
    return curve;
}

float SqrLength(const glm::vec3& v) {
    return glm::dot(v, v);
}

}  // namespace

RecoilEffect::RecoilEffect() : _recoilCurve(Linear()), _returnCurve(Linear()), _compensationCurve(Linear()) {}

void RecoilEffect::Deserialize(const FieldReader& in) {
    _recoilCurve.Deserialize(in, "recoilCurve");
    _returnCurve.Deserialize(in, "returnCurve");
    _compensationCurve.Deserialize(in, "compensationCurve");
    in.Read("recoilTimeFactor", _recoilTimeFactor);
}

void RecoilEffect::StartEffect(zr_Gun& weapon) {
    CameraEffect::StartEffect(weapon);
    _effectData = weapon.Info ? weapon.Info->RecoilEffectData : RecoilEffectData();
    Enter(Direction::Recoil);
}

void RecoilEffect::Enter(Direction direction) {
    _direction = direction;
    _timer = _smoothTimer = 0;
    switch (direction) {
        case Direction::Recoil:
            EnterRecoil();
            break;
        case Direction::Return:
            EnterReturn();
            break;
        case Direction::Compensation:
            EnterCompensation();
            break;
    }
    // UpdateEffect divides by _duration, so a phase with no time of its own, such as recentring on
    // nothing, still lasts one fixed step.
    _duration = std::max(_duration, Time::fixedDeltaTime());
}

void RecoilEffect::EnterRecoil() {
    const RecoilEffectData& d = _effectData;
    const float pitch = Random::Range(d.ViewKickMinPitch, d.ViewKickMaxPitch);
    const float yaw = Random::Range(d.ViewKickMinYaw, d.ViewKickMaxYaw);
    // The data is in minutes and up is negative: a pitch of 90 becomes -1.5 degrees.
    _directionRotation = glm::vec3(-pitch / MinutesInAngle, yaw / MinutesInAngle, 0);
    // Past the cap the view stops climbing and only sways.
    if (pitch > 0 && SqrLength(_rotation) > d.ViewKickMaxSqrMagnitude) _directionRotation.x = 0;
    if (const zr_Gun* gun = Weapon.Get(); gun && gun->isAiming()) _directionRotation *= d.ScopeFactor;
    _curve = &_recoilCurve;
    _duration = d.ViewKickTime;
    // Kept apart because EnterReturn needs the kick after _directionRotation has been given a new
    // use.
    _kick = _directionRotation;
}

void RecoilEffect::EnterReturn() {
    const zr_Gun* gun = Weapon.Get();
    const float fireRate = gun && gun->Info ? gun->Info->FireRate : 0.0f;
    _kickDuration = _duration;
    // The next shot is due before the kick has played out, so there is no room for a partial
    // return. Enter has already set Return, hence the direction is corrected here.
    if (fireRate <= _kickDuration) {
        EnterCompensation();
        _direction = Direction::Compensation;
        return;
    }
    const float speed = _effectData.CenterSpeedBetweenFireRate;
    const float rest = fireRate - _kickDuration;
    // With a fire rate of 0.15 s, a kick of 0.05 s, speed 20 and time factor 5, rest is 0.1 s and
    // back is 0.4 degrees. A 1 degree kick then returns 0.4 over the whole rest, while a 0.3
    // degree kick returns fully in 0.075 s.
    const float back = rest * speed / _recoilTimeFactor;
    const float kick = glm::length(_kick);
    if (back * back > kick * kick || kick <= 0) {
        _directionRotation = -_kick;
        _duration = speed > 0 ? kick / speed * _recoilTimeFactor : rest;
    } else {
        _directionRotation = -_kick / kick * back;
        _duration = rest;
    }
    _curve = &_returnCurve;
}

void RecoilEffect::EnterCompensation() {
    _directionRotation = -_rotation;
    const float speed = _effectData.CenterSpeedAfterFireRate;
    _duration = speed > 0 ? glm::length(_rotation) / speed * _recoilTimeFactor : 0.0f;
    _curve = &_compensationCurve;
}

void RecoilEffect::TakeOffPlayersLook() {
    const FirstPersonLook* look = EffectsController ? EffectsController->Look() : nullptr;
    if (!look) return;
    glm::vec3 input = look->InputValue();
    if (glm::dot(_rotation, input) <= 0) return;
    const float held = glm::length(_rotation), moved = glm::length(input);
    // A look longer than the kick held is scaled down to its length, so at most that much comes
    // off: held 2 and moved 3 scales the input by 2/3.
    if (moved > held) input *= held / moved;
    _rotation -= input;
}

void RecoilEffect::UpdateEffect(TransformValues& values) {
    TakeOffPlayersLook();
    _timer = std::clamp(_timer + Time::deltaTime(), 0.0f, _duration);
    const float c = (_curve ? _curve : &Linear())->Evaluate(_timer / _duration);
    // Only the curve's progress since the last frame is applied, so the steps of a phase add up to
    // its curve's end value whatever the frame rate.
    const float delta = c - _smoothTimer;
    _smoothTimer = c;
    _rotation += _directionRotation * delta;
    values.Rotation = values.Rotation * EulerRotation(_directionRotation * delta);
    // At most one phase ends per frame, and Enter restarts the timer, so time left over from a
    // long frame is not carried on.
    if (_timer < _duration) return;
    switch (_direction) {
        case Direction::Recoil:
            Enter(Direction::Return);
            break;
        case Direction::Return:
            Enter(Direction::Compensation);
            break;
        case Direction::Compensation:
            StopEffect();
            break;
    }
}

}  // namespace zr
