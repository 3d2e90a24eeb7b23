// The game's pictures as tests read them: a PNG under assets/ by resource path, and the alpha
// of one of its pixels, for checks of what a picture shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/web/Texture2D.h"

namespace zr::test {

// The picture at `path` (no ".png"), or nothing when it is missing or does not decode.
std::optional<Texture2D> LoadPicture(const std::string& path);

// Alpha at (x, y), rows from the top; (0.5, 0.5) is the middle.
std::uint8_t AlphaAt(const Texture2D& picture, float x, float y);

}  // namespace zr::test
