/*
 * Turns the bytes of a WAV file into interleaved stereo floats. Decode walks the chunks,
 * remembering the format and a view of the sample data, checks the format once the walk is over,
 * and then resamples through Sample. The byte readers do no bounds checks, so Decode has to prove
 * each range first.
 */
#include "apps/zrweb/audio/WavFile.h"

#include <cstdint>
#include <vector>

namespace zr {
namespace {

// Little-endian: 44 AC 00 00 (hex) gives 44100. The casts through uint8_t stop a signed char from
// spreading its sign bit over the upper bytes.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

struct Format {
    int channels = 0, rate = 0, bits = 0;
};

// One sample of the data chunk as -1..1.
float Sample(std::string_view data, std::size_t index, int bits) {
    // 8-bit samples are unsigned around 128, so 0 gives -1 and 128 gives 0; 16-bit ones are
    // signed. The index counts samples, not bytes.
    if (bits == 8) return (static_cast<float>(std::uint8_t(data[index])) - 128.0f) / 128.0f;
    return static_cast<float>(static_cast<std::int16_t>(Read16(data, index * 2))) / 32768.0f;
}

}  // namespace

std::optional<ClipSamples> WavFile::Decode(std::string_view bytes, int outputRate, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format format;
    std::string_view data;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction because body + size could wrap where size_t has 32 bits; the
        // loop condition keeps body within the file.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            if (Read16(bytes, body) != 1) {
                error = "not PCM";
                return std::nullopt;
            }
            format = {Read16(bytes, body + 2), static_cast<int>(Read32(bytes, body + 4)),
                      Read16(bytes, body + 14)};
        } else if (id == "data") {
            data = bytes.substr(body, size);
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    // Also catches a file without a "fmt " chunk, whose fields are still 0, and a rate too big for
    // int, which turns negative.
    if ((format.bits != 8 && format.bits != 16) || (format.channels != 1 && format.channels != 2) ||
        format.rate <= 0) {
        error = "unsupported format (" + std::to_string(format.bits) + " bits, " +
                std::to_string(format.channels) + " channels)";
        return std::nullopt;
    }
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames. No
    // data at all gives an empty clip, not an error.
    const std::size_t frames = data.size() / static_cast<std::size_t>(format.bits / 8 * format.channels);
    ClipSamples clip;
    if (frames == 0) return clip;
    // Source frames per output frame, so outputRate must not be 0. From 22050 to 44100 Hz the step
    // is 0.5, and 100 frames become 200.
    const double step = static_cast<double>(format.rate) / static_cast<double>(outputRate);
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    clip.stereo.reserve(outFrames * 2);
    auto channel = [&](std::size_t frame, int c) {
        return Sample(data, frame * format.channels + (format.channels == 2 ? c : 0), format.bits);
    };
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        const auto left = static_cast<std::size_t>(position);
        // The last frame has no successor and blends with itself. At step 0.5, output frame 3 sits
        // at 1.5, halfway between frames 1 and 2.
        const std::size_t right = left + 1 < frames ? left + 1 : left;
        const auto t = static_cast<float>(position - static_cast<double>(left));
        for (int c = 0; c < 2; ++c) clip.stereo.push_back(channel(left, c) * (1 - t) + channel(right, c) * t);
    }
    return clip;
}

}  // namespace zr
