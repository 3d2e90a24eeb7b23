// The last stage of the sound on its way out: the mix is lowered by a fixed headroom, so several
// loud sounds at once stay clean, and a peak limiter turns the level down at once when a sum
// would still pass the ceiling, letting it back up over a fifth of a second. Nothing is clipped.
#pragma once

namespace zr {

class Limiter {
public:
    static constexpr float kHeadroom = 0.5f;  // -6 dB
    static constexpr float kCeiling = 0.95f;  // the loudest sample let out
    static constexpr float kReleaseSeconds = 0.2f;

    // `sampleRate`: frames per second, > 0.
    explicit Limiter(int sampleRate = 48000);

    // Processes `frames` stereo frames (2 × frames floats: left, right) in place.
    void Process(float* stereo, int frames);
    float gain() const { return _gain; }

private:
    float _gain = 1;     // the limiter's own, on top of the headroom
    float _release = 0;  // share of the way back to 1 per frame
};

}  // namespace zr
