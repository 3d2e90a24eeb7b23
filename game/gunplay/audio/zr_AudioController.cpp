/*
 * Keeps a single live controller and runs the background music through one fade routine.
 * Instance() returns the controller held in the Live() slot or instantiates the resource, whose
 * Awake fills that slot. PlayBackground and StopBackground both replace the routine kept in _fade,
 * while SetBackgroundVolume writes to the source directly.
 */
#include "game/gunplay/audio/zr_AudioController.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/config/GameOptions.h"

namespace zr {
namespace {

// The handle is allocated once and not freed, so it has no destructor to run at process exit. The
// callback given to StaticState only empties it, and the slot itself stays usable.
Handle<zr_AudioController>& Live() {
    static Handle<zr_AudioController>* slot = [] {
        auto* s = new Handle<zr_AudioController>();
        StaticState::Register([] { Live().Reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

zr_AudioController* zr_AudioController::Instance() {
    if (zr_AudioController* live = Live().Get()) return live;
    GameObject* made = Resources::Instantiate("AudioController");
    auto* controller = made ? made->GetComponent<zr_AudioController>() : nullptr;
    if (!controller) {
        Log::Error(
            "[zr_AudioController::Instance] The resource \"AudioController\" has no zr_AudioController");
        if (made) Object::Destroy(made);
        return nullptr;
    }
    return controller;
}

void zr_AudioController::Deserialize(const FieldReader& in) {
    std::string bank;
    if (in.Read("AudioBank", bank) && !bank.empty()) AudioBank = Resources::Load<zr_AudioBank>(bank);
    std::string clip;
    if (in.Read("BackgroundClip", clip) && !clip.empty()) BackgroundClip = AudioClip::Load(clip);
    in.Ref("uiSource", uiSource);
    in.Read("MaxBackgroundVolume", MaxBackgroundVolume);
}

void zr_AudioController::Awake() {
    // A second controller destroys its own object and leaves the slot to the first one.
    if (Live() && Live().Get() != this) {
        Object::Destroy(&gameObject());
        return;
    }
    Live() = this;
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
}

void zr_AudioController::OnDestroy() {
    // A rejected duplicate also ends up here, and without this test it would clear the slot of the
    // controller still in use.
    if (Live().Get() == this) Live().Reset();
}

const zr_AudioBank::AudioInfo* zr_AudioController::GetAudioInfo(const std::string& name) const {
    return AudioBank ? AudioBank->GetAudioInfo(name) : nullptr;
}

const zr_AudioBank::AudioInfo* zr_AudioController::GetAudioInfo(int index) const {
    return AudioBank ? AudioBank->GetAudioInfo(index) : nullptr;
}

void zr_AudioController::PlayBackground() {
    if (!BackgroundClip) return;
    // The source is added on the first play and reused afterwards, so repeated calls do not stack
    // up sources.
    if (!backgroundSource) backgroundSource = gameObject().AddComponent<AudioSource>();
    AudioSource& source = *backgroundSource;
    source.SetClip(BackgroundClip);
    // Fade climbs from whatever volume the source has, so it must be zeroed before the routine
    // starts.
    source.SetVolume(0);
    source.SetPlayOnAwake(false);
    source.SetLoop(true);
    // Two fades running together would both write the volume each frame, so the earlier one is
    // stopped first.
    StopRoutine(_fade);
    // The player's volume is read once, here, and stays the target for the whole of this fade.
    _fade = StartRoutine(Fade(true, GameOptions::BackgroundVolume()));
}

void zr_AudioController::StopBackground() {
    if (!backgroundSource) return;
    StopRoutine(_fade);
    _fade = StartRoutine(Fade(false, 0));
}

void zr_AudioController::SetBackgroundVolume(float volume) {
    if (AudioSource* source = backgroundSource.Get()) source->SetVolume(volume);
}

void zr_AudioController::Play2DClick() {
    if (AudioSource* source = uiSource.Get()) source->Play();
}

Routine zr_AudioController::Fade(bool up, float target) {
    AudioSource* source = backgroundSource.Get();
    if (!source) co_return;
    if (up) {
        source->Play();
        // At 0.05 per second a target of 0.3 takes about 6 seconds. A target of 0 skips the loop,
        // leaving the clip playing silently.
        while (backgroundSource && backgroundSource->volume() < target) {
            co_await EndOfFrame{};
            // The source may have been destroyed during the wait, so the handle is tested again
            // before it is used.
            if (!backgroundSource) co_return;
            backgroundSource->SetVolume(backgroundSource->volume() + kFadeUpPerSecond * Time::deltaTime());
        }
    } else {
        // Falling is ten times faster than rising: from 0.3 at 0.5 per second, silence comes after
        // about 0.6 seconds.
        while (backgroundSource && backgroundSource->volume() > 0) {
            co_await EndOfFrame{};
            if (!backgroundSource) co_return;
            backgroundSource->SetVolume(backgroundSource->volume() - kFadeDownPerSecond * Time::deltaTime());
        }
    }
}

}  // namespace zr
