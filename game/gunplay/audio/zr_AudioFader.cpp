/*
 * OnEnable looks up the audio source and starts FadeIn, which mutes it, waits out the delay, plays
 * it and then steps its volume once a frame.
 */
#include "game/gunplay/audio/zr_AudioFader.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace zr {

void zr_AudioFader::Deserialize(const FieldReader& in) {
    in.Read("TargetVolume", TargetVolume);
    in.Read("Delay", Delay);
    in.Read("FadeInOnStart", FadeInOnStart);
    in.Read("FadeDutation", FadeDutation);
    FadeInCurve.Deserialize(in, "FadeInCurve");
}

void zr_AudioFader::OnEnable() {
    ASource = GetComponent<AudioSource>();
    if (FadeInOnStart && ASource) StartRoutine(FadeIn());
}

Routine zr_AudioFader::FadeIn() {
    ASource->SetVolume(0);
    if (Delay > 0) co_await Seconds{Delay};
    // The source can disappear during the delay, so it is checked again before playing.
    if (!ASource) co_return;
    ASource->Play();
    // The curve shapes the rise to the target; a target of 0 or less stays silent.
    const float target = std::max(TargetVolume, 0.0f);
    float t = 0;
    while (t < 1) {
        // With a duration of 2 and frames of 0.5 seconds, t goes 0.25, 0.5, 0.75, 1. A duration of
        // 0 or less jumps straight to 1, which avoids the division.
        t = FadeDutation > 0 ? std::min(t + Time::deltaTime() / FadeDutation, 1.0f) : 1.0f;
        if (AudioSource* source = ASource.Get())
            source->SetVolume(target * std::clamp(FadeInCurve.Evaluate(t), 0.0f, 1.0f));
        if (t < 1) co_await Frame{};
    }
}

}  // namespace zr
