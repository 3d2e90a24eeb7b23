// The mini-map's view of a map scene: how far the map reaches along world x and z, where its
// origin is (the component's own position), and its top-down picture. It hands itself to the
// match's mini-map when the scene starts.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class WorldMapData : public Component {
public:
    glm::vec2 size{100.0f};    // metres: width along world x, depth along world z
    glm::vec3 position{0.0f};  // the world point at the picture's centre
    std::string picture;       // sprite of the map seen from above, north (+z) up

    // Fields: "size", "picture".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace zr
