/*
 * Keeps one volume and one pause flag for the whole process, created on first use, which
 * AudioSource reads when it updates and works out its loudness.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct ListenerState {
    float volume = 1;
    bool pause = false;
};

ListenerState& State() {
    static ListenerState* state = [] {
        auto* s = new ListenerState();
        // Resetting in place keeps the pointer held by State() valid.
        StaticState::Register([s] { *s = {}; });
        return s;
    }();
    return *state;
}

}  // namespace

float AudioListener::volume() { return State().volume; }
void AudioListener::SetVolume(float volume) { State().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return State().pause; }
void AudioListener::SetPause(bool paused) { State().pause = paused; }

}  // namespace zr
