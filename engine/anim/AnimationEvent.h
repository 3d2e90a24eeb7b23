// A call placed at a time on an animation clip: the receivers on the animator's object get it
// when playback crosses that time.
#pragma once

#include <string>

namespace zr {

class AnimationClip;

struct AnimationEvent {
    float time = 0;  // seconds from the clip's start, within [0, length]
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    // Set when the event is delivered; valid for the duration of the call.
    const AnimationClip* clip = nullptr;
    int layer = 0;
};

}  // namespace zr
