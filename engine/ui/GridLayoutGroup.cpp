/*
 * Turns a child count and the free area into a grid, then places equal cells in it. GridSize
 * decides columns and rows; ContentSize and ArrangeChildren both start from it, so the measured
 * block and the placed cells agree. It gives 0 by 0 for no children, which both test for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace zr {
namespace {

// 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// n cells have only n - 1 gaps, so one gap is added to the space: 320 wide with cells of 100 and
// gaps of 10 gives 330 / 110 = 3. The result is at least 1, so GridSize can divide by it.
int CellsThatFit(float space, float cell, float gap) {
    // A small tolerance keeps an exact fit from losing a cell to rounding.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / std::max(cell + gap, 0.001f))));
}

}  // namespace

glm::ivec2 GridLayoutGroup::GridSize(std::size_t count, glm::vec2 inner) const {
    const int n = static_cast<int>(count);
    if (n == 0) return {0, 0};
    const int fixed = std::max(constraintCount, 1);
    int columns = 0, rows = 0;
    switch (constraint) {
        // With fewer children than the fixed count the grid shrinks: 3 children in 5 columns give
        // 3 by 1.
        case Constraint::FixedColumnCount: columns = std::min(fixed, n); rows = CeilDiv(n, fixed); break;
        case Constraint::FixedRowCount: rows = std::min(fixed, n); columns = CeilDiv(n, fixed); break;
        case Constraint::Flexible:
            if (startAxis == Axis::Horizontal) {
                columns = std::min(CellsThatFit(inner.x, cellSize.x, spacing.x), n);
                rows = CeilDiv(n, columns);
            } else {
                rows = std::min(CellsThatFit(inner.y, cellSize.y, spacing.y), n);
                columns = CeilDiv(n, rows);
            }
            break;
    }
    return {columns, rows};
}

glm::vec2 GridLayoutGroup::ContentSize(const std::vector<RectTransform*>& children, glm::vec2 inner) const {
    const glm::ivec2 grid = GridSize(children.size(), inner);
    if (grid.x == 0) return glm::vec2(0.0f);
    return glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing;
}

void GridLayoutGroup::ArrangeChildren(const std::vector<RectTransform*>& children, glm::vec2 inner) {
    const glm::ivec2 grid = GridSize(children.size(), inner);
    if (grid.x == 0) return;
    const glm::vec2 start = (inner - ContentSize(children, inner)) * AlignmentFactor();
    for (std::size_t k = 0; k < children.size(); ++k) {
        const int i = static_cast<int>(k);
        // In 3 columns and 2 rows, child 4 lands in column 1, row 1 when rows fill first,
        // otherwise in column 2, row 0.
        const glm::ivec2 cell = startAxis == Axis::Horizontal ? glm::ivec2(i % grid.x, i / grid.x)
                                                              : glm::ivec2(i / grid.y, i % grid.y);
        Place(*children[k], start + glm::vec2(cell) * (cellSize + spacing), cellSize);
    }
}

void GridLayoutGroup::Deserialize(const FieldReader& in) {
    ReadLayout(in);
    in.Read("cellSize", cellSize);
    in.Read("spacing", spacing);
    in.ReadEnum("startAxis", startAxis, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    in.ReadEnum("constraint", constraint,
                {{"Flexible", Constraint::Flexible}, {"FixedColumnCount", Constraint::FixedColumnCount},
                 {"FixedRowCount", Constraint::FixedRowCount}});
    in.Read("constraintCount", constraintCount);
    constraintCount = std::max(constraintCount, 1);
}

}  // namespace zr
