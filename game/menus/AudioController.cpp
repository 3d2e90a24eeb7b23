/*
 * Holds the current menu music controller in one shared handle and drives its looping audio
 * source. Awake makes the newest controller current and, if no source was assigned, takes one from
 * the same object.
 */
#include "game/menus/AudioController.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticState.h"
#include "game/config/GameOptions.h"

namespace zr {
namespace {

Handle<AudioController>& Current() {
    static Handle<AudioController>* slot = [] {
        auto* s = new Handle<AudioController>();
        // The reset empties the handle but keeps its allocation, so Current stays usable
        // afterwards.
        StaticState::Register([] { Current().Reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

AudioController* AudioController::Instance() {
    return Current().Get();
}

void AudioController::Awake() {
    Current() = this;
    if (!_music) _music = GetComponent<AudioSource>();
}

void AudioController::OnDestroy() {
    // An older controller destroyed after a newer one's Awake must not clear the newer one's
    // handle.
    if (Current().Get() == this) Current().Reset();
}

void AudioController::PlayMusic() {
    if (!_music) return;
    _music->SetLoop(true);
    _music->SetVolume(GameOptions::BackgroundVolume());
    if (!_music->isPlaying()) _music->Play();
}

void AudioController::SetMusicVolume(float volume) {
    if (_music) _music->SetVolume(volume);
}

void AudioController::Deserialize(const FieldReader& in) {
    in.Ref("_music", _music);
}

}  // namespace zr
