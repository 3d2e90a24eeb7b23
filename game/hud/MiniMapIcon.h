// One icon on the mini-map: its place on the map, the picture that turns with its object's
// heading, and an optional label.
#pragma once

#include <glm/vec3.hpp>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class Label;
class RectTransform;

class MiniMapIcon : public Component {
public:
    Handle<zr::Image> Image;
    Handle<Label> Text;
    Handle<zr::RectTransform> RectTransform;      // the icon's place on the map
    Handle<zr::RectTransform> IconRectTransform;  // the turning picture inside it
    // The object's forward the picture was last turned to (none yet: never equal to one).
    glm::vec3 placedForward{std::numeric_limits<float>::quiet_NaN()};

    // Fields: "Image", "Text", "IconRectTransform" (paths); RectTransform is the icon's own.
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
};

}  // namespace zr
