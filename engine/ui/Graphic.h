// Base of everything the client draws on a canvas (labels, images, raw images): a colour and
// whether the element catches the pointer. The pointer hits the front-most raycast target and
// hands the event to the nearest handler at or above it.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace zr {

class FieldReader;
class RectTransform;

class Graphic : public Component {
public:
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* rectTransform() const;

protected:
    // Reads "color" and "raycastTarget".
    void ReadGraphic(const FieldReader& in);

private:
    glm::vec4 _color{1.0f};
    bool _raycastTarget = true;
};

}  // namespace zr
