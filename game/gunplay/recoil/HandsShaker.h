// Pushes the first-person hands forward and back on a shot, along their local z: forward by the
// gun's offset (a smaller one while aiming) in 1/ForwardSpeed seconds, back to where they were in
// 1/BackwardSpeed seconds. A shot during a shake first snaps the hands back.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class zr_Gun;

class HandsShaker : public Component {
public:
    float _zPosition = 0;  // metres forward of where the hands rest
    bool _inProgress = false;

    void Shake(zr_Gun& weapon);

private:
    Routine ShakeRoutine(float offset, float forward, float backward);
    // Moves `distance` over `seconds` (one frame when 0 or less), exactly `distance` in all.
    Routine Move(float distance, float seconds);
    void Add(float distance);
};

}  // namespace zr
