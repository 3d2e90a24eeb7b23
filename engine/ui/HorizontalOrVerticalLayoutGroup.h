// Lays the children out in one row (horizontal) or one column (vertical), `spacing` apart, in
// the order of the hierarchy. A child keeps its own size unless the group controls that axis:
// then along the row every child gets an equal share, across it the full height (or width).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace zr {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    void Deserialize(const FieldReader& in);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void ArrangeChildren(const std::vector<RectTransform*>& children, glm::vec2 inner) override;
    glm::vec2 ContentSize(const std::vector<RectTransform*>& children, glm::vec2 inner) const override;
    glm::bvec2 GrowingAxes() const override { return {!_vertical, _vertical}; }

private:
    std::vector<glm::vec2> ChildSizes(const std::vector<RectTransform*>& children, glm::vec2 inner) const;

    bool _vertical;
};

}  // namespace zr
