/*
 * Decodes PNG resources and samples their alpha by relative position, so checks do not depend on
 * picture size.
 */
#include "tests/support/Pictures.h"

#include <algorithm>
#include <span>

#include "engine/assets/Resources.h"

namespace zr::test {

std::optional<Texture2D> LoadPicture(const std::string& path) {
    const auto bytes = Resources::LoadBytes(path, ".png");
    if (!bytes) return std::nullopt;
    Texture2D picture;
    if (!picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())))
        return std::nullopt;
    return picture;
}

std::uint8_t AlphaAt(const Texture2D& picture, float x, float y) {
    // Clamping keeps 1.0 inside the picture: at width 64 it gives 64, which becomes column 63.
    const int px = std::clamp(static_cast<int>(x * static_cast<float>(picture.width)), 0, picture.width - 1);
    const int py = std::clamp(static_cast<int>(y * static_cast<float>(picture.height)), 0, picture.height - 1);
    // Four bytes per pixel, alpha last: width 64, column 32, row 1 reads byte (64 + 32) * 4 + 3 =
    // 387.
    return picture.pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(picture.width) +
                           static_cast<std::size_t>(px)) * 4 + 3];
}

}  // namespace zr::test
