// A picture in memory: width × height RGBA8 pixels, rows from the top. Filled from downloaded or
// cached PNG/JPEG bytes and encoded back to PNG for caching.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zr {

struct Texture2D {
    // Bigger pictures are refused before decoding, so a hostile file cannot claim gigabytes.
    static constexpr std::int64_t kMaxPixels = 4096 * 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Texture2D() = default;
    // A transparent black picture; sizes below 0 count as 0.
    Texture2D(int w, int h);

    // Replaces the picture with decoded PNG or JPEG bytes (its own size wins). On failure the
    // picture is left as it was, false is returned and `error` (when given) says why.
    bool LoadImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // PNG bytes of the picture; empty for an empty picture.
    std::vector<std::uint8_t> EncodeToPNG() const;
};

}  // namespace zr
