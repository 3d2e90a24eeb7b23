// Starts the view kick of the camera effects controller on every shot of the player's gun.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class CameraEffectsController;
class FieldReader;

class CameraEffectsTrigger : public Component {
public:
    Handle<CameraEffectsController> _controller;

    // Fields: "controller" (path; the controller on this object or above it by default).
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _fired;
};

}  // namespace zr
