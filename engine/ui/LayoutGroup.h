// Base of the components that place their children: the active children with a RectTransform
// are arranged inside this element's rectangle less the padding, as a block aligned by
// childAlignment. Each child is anchored to the top-left corner and keeps its pivot. Arranging
// runs every LateUpdate and on Arrange(); with fitToContent the group also resizes itself to
// what its children need along its growing axis.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace zr {

class FieldReader;
class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitToContent = false;

    // Places the children now.
    void Arrange();
    // The size, in canvas units, that the children need with the padding.
    glm::vec2 preferredSize() const;

protected:
    void LateUpdate() override { Arrange(); }

    // Lays the children out in a space of `inner` size; offsets are measured from the top-left
    // corner of that space, y downwards.
    virtual void ArrangeChildren(const std::vector<RectTransform*>& children, glm::vec2 inner) = 0;
    // The children's block, without padding.
    virtual glm::vec2 ContentSize(const std::vector<RectTransform*>& children, glm::vec2 inner) const = 0;
    // Which axes fitToContent resizes (x, y).
    virtual glm::bvec2 GrowingAxes() const = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    // Puts `child`'s top-left corner at `offset` from the padded area's top-left, with `size`.
    void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const;
    // 0, 0.5 or 1 per axis: where spare room goes (x: left to right, y: top to bottom).
    glm::vec2 AlignmentFactor() const;
    void ReadLayout(const FieldReader& in);
};

}  // namespace zr
