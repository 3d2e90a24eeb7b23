#include "apps/zrgame/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace zr {

Limiter::Limiter(int sampleRate)
    : _release(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void Limiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const float peak = std::max(std::abs(left), std::abs(right)) * kHeadroom;
        // Down at once, so no sample passes the ceiling; back up slowly, so the level does not pump.
        const float wanted = peak * _gain > kCeiling ? kCeiling / peak : 1.0f;
        _gain = wanted < _gain ? wanted : _gain + (wanted - _gain) * _release;
        const float scale = kHeadroom * _gain;
        left = std::clamp(left * scale, -kCeiling, kCeiling);
        right = std::clamp(right * scale, -kCeiling, kCeiling);
    }
}

}  // namespace zr
