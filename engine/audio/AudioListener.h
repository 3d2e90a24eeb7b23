// The ear of the scene. Its static volume scales every source (0 to 1) and its pause flag holds
// every source that does not ignore it. Both reset when the engine goes away.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to [0, 1]
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace zr
