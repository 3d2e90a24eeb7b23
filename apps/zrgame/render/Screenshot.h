// Writes what was drawn to a PNG: the back buffer is read before the swap and turned top row
// first. Beside it, FILE.json lists the user-interface elements of that frame with their
// rectangles in the picture's pixels (top-left origin), so tests can look where a label is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace zr {

struct DrawnElement;

class Screenshot {
public:
    // False (and `error`) when the file cannot be written.
    static bool Write(const std::filesystem::path& file, glm::ivec2 size, const std::vector<DrawnElement>& drawn,
                      std::string& error);
};

}  // namespace zr
