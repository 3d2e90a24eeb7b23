// What a renderer's surface looks like, as data the desktop client draws from: a material name
// (looked up by the client), a tint colour and an optional texture resource path.
#pragma once

#include <glm/vec4.hpp>
#include <string>

namespace zr {

namespace Colors {
inline constexpr glm::vec4 White{1, 1, 1, 1};
inline constexpr glm::vec4 Black{0, 0, 0, 1};
inline constexpr glm::vec4 Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr glm::vec4 Red{1, 0, 0, 1};
inline constexpr glm::vec4 Green{0, 1, 0, 1};
inline constexpr glm::vec4 Blue{0, 0, 1, 1};
inline constexpr glm::vec4 Yellow{1, 0.92f, 0.016f, 1};
inline constexpr glm::vec4 Clear{0, 0, 0, 0};
}  // namespace Colors

struct Material {
    std::string name = "Default";
    glm::vec4 color = Colors::White;  // linear RGBA, 0..1
    std::string mainTexture;          // resource path, empty for none

    bool operator==(const Material&) const = default;
};

}  // namespace zr
