// A clip's WAV file as the mixer wants it, without SDL (the browser build has none): PCM of 8 or
// 16 bits, mono or stereo, at any rate, turned into stereo floats at the output's rate (linear
// resampling; the game's clips are short effects).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/zrgame/audio/AudioMixer.h"

namespace zr {

class WavFile {
public:
    // Nothing (and `error`) for a file that is not RIFF/WAVE PCM of 8 or 16 bits, 1 or 2 channels.
    static std::optional<ClipSamples> Decode(std::string_view bytes, int outputRate, std::string& error);
};

}  // namespace zr
