// The view kick of a shot: the view jumps by a random pitch and yaw of the gun's kick data (in
// minutes of arc), then, while there is time before the next shot, comes part of the way back,
// and after the last shot recentres on everything still kicked. The pitch stops climbing once
// the kick held exceeds the data's cap; aiming scales the kick. A look the player makes along
// the kick is taken off what is recentred.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "game/gunplay/recoil/CameraEffect.h"
#include "game/weapons/AnimationCurve.h"
#include "game/weapons/RecoilEffectData.h"

namespace zr {

class RecoilEffect : public CameraEffect {
public:
    enum class Direction : std::uint8_t { Recoil = 0, Return = 1, Compensation = 2 };
    static constexpr float MinutesInAngle = 60;

    // Progress over each phase (0 to 1 over the phase's time); straight lines unless the data
    // gives keys.
    AnimationCurve _recoilCurve, _returnCurve, _compensationCurve;
    float _recoilTimeFactor = 5;

    void StartEffect(zr_Gun& weapon) override;
    void UpdateEffect(TransformValues& values) override;

    Direction direction() const { return _direction; }
    // The kick held now (Euler degrees, x pitch, y yaw).
    const glm::vec3& rotation() const { return _rotation; }
    float duration() const { return _duration; }

    // Fields: "recoilCurve", "returnCurve", "compensationCurve" (keys), "recoilTimeFactor".
    void Deserialize(const FieldReader& in) override;

    RecoilEffect();

private:
    void Enter(Direction direction);
    void EnterRecoil();
    void EnterReturn();
    void EnterCompensation();
    void TakeOffPlayersLook();

    RecoilEffectData _effectData;
    Direction _direction = Direction::Recoil;
    glm::vec3 _directionRotation{0.0f};
    glm::vec3 _rotation{0.0f};
    glm::vec3 _kick{0.0f};
    float _kickDuration = 0;
    float _timer = 0, _duration = 0, _smoothTimer = 0;
    const AnimationCurve* _curve = nullptr;
};

}  // namespace zr
