// Lays the children out in a grid of equal cells, starting at the upper-left corner and filling
// rows first (startAxis Horizontal) or columns first. The number of columns follows the width
// unless a fixed column or row count is asked for. fitToContent grows the height (rows first)
// or the width (columns first).
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace zr {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // >= 1

    // Columns and rows the children fill for an area of `inner` size.
    glm::ivec2 GridSize(std::size_t count, glm::vec2 inner) const;

    void Deserialize(const FieldReader& in);

protected:
    void ArrangeChildren(const std::vector<RectTransform*>& children, glm::vec2 inner) override;
    glm::vec2 ContentSize(const std::vector<RectTransform*>& children, glm::vec2 inner) const override;
    glm::bvec2 GrowingAxes() const override {
        return {startAxis == Axis::Vertical, startAxis == Axis::Horizontal};
    }
};

}  // namespace zr
