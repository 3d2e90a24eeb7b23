// The markup labels understand when rich text is on: <b>, <i>, <color=#RRGGBB[AA]> or a colour
// name, and <size=N>, each closed by its end tag and nestable. Anything else that looks like a
// tag stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace zr {

class RichText {
public:
    struct Run {
        std::string text;
        glm::vec4 color{1.0f};
        float size = 0;
        bool bold = false;
        bool italic = false;
        bool operator==(const Run&) const = default;
    };

    // The text split into runs of one style, starting from `color` and `size`.
    static std::vector<Run> Parse(std::string_view text, const glm::vec4& color, float size);
    // The text without its markup.
    static std::string Strip(std::string_view text);
};

}  // namespace zr
