// The menu's sounds, one for the whole process (made from the resource "AudioController" on
// first use and kept across scenes): the background music, which fades in to the player's
// background volume and fades down when a match is about to start, the interface click, and the
// bank of named menu sounds.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gunplay/audio/zr_AudioBank.h"

namespace zr {

class AudioSource;
class FieldReader;

class zr_AudioController : public Component {
public:
    static constexpr float kFadeUpPerSecond = 0.05f;
    static constexpr float kFadeDownPerSecond = 0.5f;

    // The live controller, made from the resource "AudioController" when there is none; null
    // (logged) when the resource cannot be made.
    static zr_AudioController* Instance();

    std::shared_ptr<zr_AudioBank> AudioBank;
    std::shared_ptr<const AudioClip> BackgroundClip;
    Handle<AudioSource> backgroundSource;
    Handle<AudioSource> uiSource;
    std::string TemplateName = "AudioController";
    float MaxBackgroundVolume = 0.3f;

    const zr_AudioBank::AudioInfo* GetAudioInfo(const std::string& name) const;
    const zr_AudioBank::AudioInfo* GetAudioInfo(int index) const;

    // Starts the music from silence and fades it up to the player's background volume.
    void PlayBackground();
    // Fades the music down to silence (it keeps playing, unheard).
    void StopBackground();
    // The music's volume now (the options' slider).
    void SetBackgroundVolume(float volume);
    void Play2DClick();

    // Fields: "AudioBank" (resource path), "BackgroundClip" (clip name), "uiSource" (path).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine Fade(bool up, float target);
    RoutineHandle _fade;
};

}  // namespace zr
