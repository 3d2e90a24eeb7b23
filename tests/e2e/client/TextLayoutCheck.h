// Checks every text of a screenshot's element list (FILE.json beside a client screenshot): its
// glyphs stay inside its rectangle, no word was cut and its lines break only between words, its
// glyphs overlap no other text's, and no opaque picture drawn after it lies over them. A text
// behind a window's shade (a see-through picture over the whole screen, drawn after it) or
// scrolled out of its list's window is out of sight and not checked. New texts and screens are
// checked by being in a screenshot.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zr::test {

// What is wrong, one line per fault, naming the texts by path and text; empty when all is well.
// `screen`: the picture's size in pixels.
std::vector<std::string> TextLayoutProblems(const nlohmann::json& elements, glm::vec2 screen);

}  // namespace zr::test
