/*
 * Does the part of layout that does not depend on the arrangement. Arrange collects the children,
 * resizes the group if asked, then hands the inner area to the subclass's ArrangeChildren, which
 * positions children through Place. Subclasses work in offsets with y downwards, and Place
 * converts them to anchored positions with y upwards.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace zr {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        // Skipped children take no slot, so the rest close up.
        if (!object.activeSelf() || object.IsDestroying()) continue;
        if (auto* rt = object.GetComponent<RectTransform>()) children.push_back(rt);
    }
    return children;
}

glm::vec2 LayoutGroup::AlignmentFactor() const {
    const int a = static_cast<int>(childAlignment);
    // Relies on TextAnchor listing three per row from the top: MiddleRight is 5, so 5 % 3 = 2 and
    // 5 / 3 = 1 give (1, 0.5).
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const {
    const glm::vec2 topLeft{padding.left + offset.x, padding.top + offset.y};
    const glm::vec2 pivot = child.pivot();
    // With both anchors on the parent's top-left corner, the size delta is the size itself.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    // The anchored position locates the pivot: top-left (10, 20), size (100, 50) and pivot (0.5,
    // 0.5) give (60, -45).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1.0f - pivot.y))});
}

glm::vec2 LayoutGroup::preferredSize() const {
    const auto* own = GetComponent<RectTransform>();
    const glm::vec2 inner = own ? own->rect().size - glm::vec2(padding.horizontal(), padding.vertical()) : glm::vec2(0.0f);
    return ContentSize(LayoutChildren(), inner) + glm::vec2(padding.horizontal(), padding.vertical());
}

void LayoutGroup::Arrange() {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    const auto children = LayoutChildren();
    if (fitToContent) {
        const glm::bvec2 grow = GrowingAxes();
        const glm::vec2 wanted = preferredSize();
        if (grow.x) own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, wanted.x);
        if (grow.y) own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, wanted.y);
    }
    // Read after the resize, so the children are arranged in the new size.
    const glm::vec2 inner = own->rect().size - glm::vec2(padding.horizontal(), padding.vertical());
    // Padding larger than the rectangle would make the area negative; it becomes zero.
    ArrangeChildren(children, glm::max(inner, glm::vec2(0.0f)));
}

void LayoutGroup::ReadLayout(const FieldReader& in) {
    // [left, right, top, bottom], or one number for all four.
    if (in.Kind("padding") == JsonKind::Number) {
        float all = 0;
        in.Read("padding", all);
        padding = {all, all, all, all};
    } else if (std::vector<float> pad; in.Read("padding", pad)) {
        // A list of another length is reported and the padding stays as it was.
        if (pad.size() == 4) padding = {pad[0], pad[1], pad[2], pad[3]};
        else in.ReportWrongType("padding", "[left, right, top, bottom]");
    }
    in.ReadEnum("childAlignment", childAlignment,
                {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                 {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                 {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                 {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                 {"LowerRight", TextAnchor::LowerRight}});
    in.Read("fitToContent", fitToContent);
}

}  // namespace zr
