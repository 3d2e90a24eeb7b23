// Pixels made at run time (a downloaded picture, a rendered preview) for a RawImage to show:
// width × height RGBA bytes, rows bottom first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zr {

struct UiTexture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width × height × 4

    bool valid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

}  // namespace zr
