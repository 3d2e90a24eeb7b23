/*
 * Sums the playing voices into one stereo buffer, each read from its clip at a fractional
 * position. Play hands out the id that Set and Stop take, and both ignore an id already gone,
 * since Mix drops ended voices itself. A voice shares ownership of its samples, so they live as
 * long as it plays.
 */
#include "apps/zrgame/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace zr {

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const ClipSamples> clip, const VoiceSettings& settings,
                                     double startFrame) {
    // Mix blends a frame with the next one, so a clip needs at least two. Ids count from 1, which
    // leaves 0 free to mean no voice.
    if (!clip || clip->frames() < 2) return 0;
    const double start = std::clamp(startFrame, 0.0, static_cast<double>(clip->frames() - 1));
    const VoiceId id = _next++;
    _voices[id] = {std::move(clip), settings, start};
    return id;
}

void AudioMixer::Set(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.settings = settings;
}

void AudioMixer::Stop(VoiceId voice) { _voices.erase(voice); }

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        bool ended = false;
        if (!v.settings.paused) {
            const auto& s = v.clip->stereo;
            const double last = static_cast<double>(v.clip->frames() - 1);
            const double rate = std::max(v.settings.rate, 0.01f);
            for (int i = 0; i < frames; ++i) {
                if (v.position >= last) {
                    if (!v.settings.loop) {
                        ended = true;
                        break;
                    }
                    // Keeps the overshoot, so the loop has no jump in time: with last = 10,
                    // position 10.5 becomes 0.5.
                    v.position = std::fmod(v.position, last);
                }
                // Linear interpolation between neighbouring frames carries the pitch.
                const auto k = static_cast<std::size_t>(v.position);
                // Position is below last here, so frame k + 1 exists. At 2.25, k is 2 and the
                // sample lies a quarter of the way from frame 2 to frame 3.
                const float t = static_cast<float>(v.position - static_cast<double>(k));
                const float l = s[2 * k] + (s[2 * k + 2] - s[2 * k]) * t;
                const float r = s[2 * k + 1] + (s[2 * k + 3] - s[2 * k + 1]) * t;
                out[2 * i] += l * v.settings.left;
                out[2 * i + 1] += r * v.settings.right;
                v.position += rate;
            }
        }
        it = ended ? _voices.erase(it) : std::next(it);
    }
}

}  // namespace zr
