// Lets the first-person weapons lag behind the view: turning moves the rig against the turn by
// `amount` per degree (at most maxAmount metres), and it drifts back at `smoothing`. Aiming
// narrows the amount and stiffens the return; ResetSettings goes back to the tuned values.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class FirstPersonLook;

class WeaponSway : public Component {
public:
    float smoothing = 4;      // 1/seconds
    float amount = 0.02f;     // metres per degree of turn
    float maxAmount = 0.06f;  // metres
    // The tuned amount (what ResetSettings restores).
    float DefaultAmount() const { return _defaultAmount; }
    void ResetSettings() { amount = _defaultAmount; }

    const glm::vec3& offset() const { return _offset; }

    // Fields: "smoothing", "amount", "maxAmount".
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Handle<FirstPersonLook> _look;
    glm::vec3 _rest{0.0f};
    glm::vec3 _offset{0.0f};
    float _defaultAmount = 0.02f;
};

}  // namespace zr
