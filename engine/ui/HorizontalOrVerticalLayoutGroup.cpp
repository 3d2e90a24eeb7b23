/*
 * Serves rows and columns with the same code by indexing vectors with `along` (the stacking axis)
 * and `across`. ChildSizes settles each child's size, ContentSize adds them up with the gaps, and
 * ArrangeChildren uses both to move a cursor from child to child. Sizes are taken before the first
 * child is placed, because placing changes the rectangles they are read from.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace zr {

std::vector<glm::vec2> HorizontalOrVerticalLayoutGroup::ChildSizes(const std::vector<RectTransform*>& children,
                                                                    glm::vec2 inner) const {
    const int along = _vertical ? 1 : 0, across = 1 - along;
    const glm::bvec2 control{childControlWidth, childControlHeight};
    const float n = static_cast<float>(children.size());
    std::vector<glm::vec2> sizes;
    for (RectTransform* child : children) {
        glm::vec2 size = child->rect().size;
        // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each; if the gaps alone
        // exceed the room, the share is 0. With no children the loop does not run, so there is no
        // division by zero.
        if (control[along]) size[along] = std::max(0.0f, (inner[along] - spacing * (n - 1)) / n);
        if (control[across]) size[across] = inner[across];
        sizes.push_back(size);
    }
    return sizes;
}

glm::vec2 HorizontalOrVerticalLayoutGroup::ContentSize(const std::vector<RectTransform*>& children,
                                                       glm::vec2 inner) const {
    const int along = _vertical ? 1 : 0, across = 1 - along;
    glm::vec2 total{0.0f};
    for (const glm::vec2& size : ChildSizes(children, inner)) {
        total[along] += size[along];
        total[across] = std::max(total[across], size[across]);
    }
    // The check keeps the unsigned size() - 1 from wrapping round on an empty list.
    if (!children.empty()) total[along] += spacing * static_cast<float>(children.size() - 1);
    return total;
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(const std::vector<RectTransform*>& children, glm::vec2 inner) {
    const int along = _vertical ? 1 : 0, across = 1 - along;
    const auto sizes = ChildSizes(children, inner);
    const glm::vec2 content = ContentSize(children, inner);
    const glm::vec2 align = AlignmentFactor();
    float cursor = (inner[along] - content[along]) * align[along];
    for (std::size_t k = 0; k < children.size(); ++k) {
        const std::size_t i = reverseArrangement ? children.size() - 1 - k : k;
        glm::vec2 offset;
        offset[along] = cursor;
        // Across the row each child is aligned by its own size, not as part of the block.
        offset[across] = (inner[across] - sizes[i][across]) * align[across];
        Place(*children[i], offset, sizes[i]);
        cursor += sizes[i][along] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Deserialize(const FieldReader& in) {
    ReadLayout(in);
    in.Read("spacing", spacing);
    in.Read("childControlWidth", childControlWidth);
    in.Read("childControlHeight", childControlHeight);
    in.Read("reverseArrangement", reverseArrangement);
}

}  // namespace zr
