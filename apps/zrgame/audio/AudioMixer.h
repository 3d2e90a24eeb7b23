// Mixes playing sounds into one stereo stream: each voice is a clip's samples (already at the
// output's rate, stereo) played at a rate (the pitch), with a gain per ear, once or looping,
// and may be paused. Not thread-safe: the audio output locks around every call.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zr {

struct ClipSamples {
    std::vector<float> stereo;  // left, right, left, right...
    std::size_t frames() const { return stereo.size() / 2; }
};

struct VoiceSettings {
    float left = 1, right = 1;  // gains, 0 to 1
    float rate = 1;             // playback speed, > 0 (the pitch)
    bool loop = false;
    bool paused = false;
};

class AudioMixer {
public:
    using VoiceId = std::uint64_t;

    // Starts `clip` at `startFrame` into it; 0 (nothing plays) for an empty clip.
    VoiceId Play(std::shared_ptr<const ClipSamples> clip, const VoiceSettings& settings, double startFrame = 0);
    void Set(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    bool Playing(VoiceId voice) const { return _voices.count(voice) > 0; }
    std::size_t voiceCount() const { return _voices.size(); }

    // Writes `frames` stereo frames (2 × frames floats) of everything playing, summed as it is
    // (the Limiter brings it down to the output's range); voices that reach the end of a clip
    // that does not loop are dropped.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const ClipSamples> clip;
        VoiceSettings settings;
        double position = 0;  // in frames
    };
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
};

}  // namespace zr
