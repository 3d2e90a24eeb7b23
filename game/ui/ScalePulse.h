// A gentle pulse of an element's scale drawing the eye to something to claim: one beat per
// `duration` seconds of game time; a duration of 0 holds the element still at its own scale.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class ScalePulse : public Component {
public:
    float amplitude = 0.08f;  // fraction of the scale added at the beat's peak

    void SetDuration(float seconds);
    float duration() const { return _duration; }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 _restScale{1.0f};
    float _duration = 0;
    float _phase = 0;
};

}  // namespace zr
