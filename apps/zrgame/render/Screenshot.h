// Writes what was drawn to a PNG: the back buffer is read before the swap and turned top row
// first. Beside it, FILE.json lists the user-interface elements of that frame in drawing order
// with their rectangles in the picture's pixels (top-left origin), so tests can look where a
// label is (and, for a label, the box its glyphs' pixels cover, line by line, with each line's
// text, how far it was shrunk and whether a word had to be cut; for an element inside a scroll
// view, the window it is seen through), and
// the things of the 3D scene it was asked to mark (the bots), so tests can look for them too,
// and whether the game held the mouse (captured for the look) in that frame.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"

namespace zr {

struct DrawnElement;

// Something of the 3D scene as the picture shows it.
struct MarkedObject {
    std::string name;
    UiRect rect;        // pixels from the top-left, y down, clipped to the picture
    glm::vec4 colour;   // what it is drawn in
    bool seen = false;  // nothing solid between the camera and it
    bool alive = true;
    glm::vec2 head{-1.0f};  // where its head is drawn, pixels from the top-left; negative when not
};

class Screenshot {
public:
    // False (and `error`) when the file cannot be written.
    static bool Write(const std::filesystem::path& file, glm::ivec2 size,
                      const std::vector<DrawnElement>& drawn, const std::vector<MarkedObject>& marked,
                      bool pointerHeld, std::string& error);
};

}  // namespace zr
