// A news picture as it arrives (a PNG or anything else) and as it comes back from the cache (the
// same bytes in base64): it decodes within the pixel cap or is refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/web/Texture2D.h"
#include "game/backend/Base64.h"
#include "game/backend/TextureHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zr::Texture2D picture(2, 2);
    std::string error;
    if (picture.LoadImage(std::span<const std::uint8_t>(data, size), &error)) {
        const auto pixels = static_cast<std::int64_t>(picture.width) * picture.height;
        if (pixels > zr::Texture2D::kMaxPixels ||
            picture.pixels.size() != static_cast<std::size_t>(pixels) * 4)
            std::abort();
    }
    // The cache keeps pictures as base64 text.
    const std::string cached = zr::Base64::Encode(std::span<const std::uint8_t>(data, size));
    zr::TextureHelper::ConvertStringToTexture(cached, 2, 2);
    zr::TextureHelper::ConvertStringToTexture(std::string(reinterpret_cast<const char*>(data), size), 2, 2);
    return 0;
}
