// Implemented by components that want the animation events of the animator on their object.
// Every receiver on the object gets every event; each picks the function names it knows.
#pragma once

#include "engine/anim/AnimationEvent.h"

namespace zr {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace zr
