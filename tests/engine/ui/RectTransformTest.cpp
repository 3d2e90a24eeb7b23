/*
 * Checks where interface elements end up on an 800 x 600 canvas, first from their own anchors,
 * pivots and scales, then from layout groups that place them. Rectangles are written as lower-left
 * corner and size, with y pointing up. Elements made by the fixture start anchored and pivoted at
 * their parent's centre. Layout groups overwrite child positions when a frame runs or Arrange is
 * called, so results are read only after one of these.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace zr {
namespace {

using RectTransformTest = test::UiTest;

struct AnchorCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    UiRect expected;
};

TEST_F(RectTransformTest, RectFollowsAnchorsPivotAndOffsetsInTheParent) {
    // In the first case the pivot lands at (400 + 10, 300 + 20), and taking off half of 100 x 50
    // gives (360, 295). In the second the anchors span the whole parent, so the size delta is
    // added to 800 x 600 and leaves 780 x 560.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {{360, 295}, {100, 50}}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{10, 20}, {780, 560}}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {{5, 545}, {50, 50}}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, {{0, 10}, {800, 80}}},
    };
    for (const AnchorCase& c : cases) {
        RectTransform* rt = Element(c.what, root, {0, 0}, {0, 0});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rt->canvasRect(), c.expected) << c.what;
        EXPECT_EQ(rt->rect().size, c.expected.size) << c.what;
        // The element's own rectangle is measured from its pivot, so its lower corner is minus the
        // size times the pivot. With a centred pivot and 100 x 50 that is (-50, -25).
        EXPECT_EQ(rt->rect().position, -c.expected.size * c.pivot) << c.what;
    }
}

TEST_F(RectTransformTest, ChildIsLaidOutInItsParentsRect) {
    RectTransform* panel = Element("Panel", root, {0, 0}, {-20, -40});
    panel->SetAnchors({0, 0}, {1, 1});
    RectTransform* corner = Element("Corner", &panel->gameObject(), {0, 0}, {100, 100});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    // The panel covers 780 x 560 from (10, 20), so its top-right corner is (790, 580). The child's
    // own top-right corner is pinned there.
    EXPECT_EQ(corner->canvasRect(), (UiRect{{690, 480}, {100, 100}}));
    // The given point is where the pivot goes. With a pivot of (1, 1) the element extends left and
    // down from it.
    corner->SetScreenPosition({400, 300});
    EXPECT_EQ(corner->canvasRect(), (UiRect{{300, 200}, {100, 100}}));
}

TEST_F(RectTransformTest, ALocalScaleScalesTheElementAboutItsPivotAndItsChildrenWithIt) {
    // 800 x 600 canvas: a 200 x 100 panel in the middle, twice as big, its corner child inside.
    RectTransform* panel = Element("Panel", root, {0, 0}, {200, 100});
    panel->transform().SetLocalScale({2, 2, 1});
    RectTransform* child = Element("Child", &panel->gameObject(), {50, 0}, {20, 10});
    EXPECT_EQ(panel->canvasRect(), (UiRect{{200, 200}, {400, 200}}));
    EXPECT_EQ(panel->rect().size, glm::vec2(200, 100)) << "its own units stay unscaled";
    // The offset of 50 becomes 100, which puts the child's centre at (500, 300). Half of 40 x 20
    // is then taken off.
    EXPECT_EQ(child->canvasRect(), (UiRect{{480, 290}, {40, 20}})) << "offset and size doubled";
    child->SetScreenPosition({400, 300});
    EXPECT_EQ(child->anchoredPosition(), glm::vec2(0, 0)) << "placed in the parent's own units";
}

TEST_F(RectTransformTest, ReferenceResolutionScalesCanvasToTheScreen) {
    // The screen is twice the reference size on both axes, so the canvas has 400 x 300 units of
    // two pixels each.
    canvas->SetReferenceResolution({400, 300});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->size(), glm::vec2(400, 300));
    RectTransform* rt = Element("Icon", root, {0, 0}, {100, 100});
    // The canvas centre is now (200, 150). Screen rectangles are the canvas ones times the scale
    // factor.
    EXPECT_EQ(rt->canvasRect(), (UiRect{{150, 100}, {100, 100}}));
    EXPECT_EQ(rt->screenRect(), (UiRect{{300, 200}, {200, 200}}));

    // The two axes now disagree: width gives 800 / 800 = 1 and height 600 / 800 = 0.75. A match of
    // 1 takes the height ratio and 0 the width ratio.
    canvas->SetReferenceResolution({800, 800});
    canvas->SetMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.75f);
    canvas->SetMatchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

class LayoutTest : public test::UiTest {
protected:
    // A 400 × 100 panel in the middle of the canvas (its top-left corner at 200, 350).
    template <class Group>
    Group* Panel(int children, glm::vec2 childSize) {
        panel = Element("Panel", root, {0, 0}, {400, 100});
        // The children all start in the same spot, so any spread comes from the group. Their index
        // in items is also their order under the panel.
        for (int i = 0; i < children; ++i) items.push_back(Element("Item" + std::to_string(i), &panel->gameObject(), {0, 0}, childSize));
        return panel->gameObject().AddComponent<Group>();
    }
    // Null until Panel has been called, which each test does first.
    RectTransform* panel = nullptr;
    std::vector<RectTransform*> items;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInARowWithPaddingSpacingAndAlignment) {
    auto* row = Panel<HorizontalLayoutGroup>(3, {50, 20});
    row->padding = {10, 0, 5, 0};
    row->spacing = 5;
    items[1]->SetPivot({0, 0});  // a child's pivot does not move it
    // Here the frame itself arranges the row. Later steps call Arrange directly to see a change at
    // once.
    Tick();
    // The left padding gives 200 + 10 = 210 and each item adds 50 + 5. Downwards, 350 - 5 - 20 =
    // 325.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->canvasRect(), (UiRect{{210.0f + 55 * i, 325}, {50, 20}})) << i;

    row->childAlignment = TextAnchor::MiddleCenter;
    items[2]->gameObject().SetActive(false);  // inactive children take no room
    row->Arrange();
    // Two items and one gap take 105 of the 390 left inside the padding, so the row starts at 210
    // + 142.5. In height, (95 - 20) / 2 = 37.5 above the panel's bottom at 250.
    EXPECT_EQ(items[0]->canvasRect(), (UiRect{{352.5f, 287.5f}, {50, 20}}));
    EXPECT_EQ(items[1]->canvasRect(), (UiRect{{407.5f, 287.5f}, {50, 20}}));
}

TEST_F(LayoutTest, VerticalGroupCanControlChildSizesAndFitItsContent) {
    auto* column = Panel<VerticalLayoutGroup>(3, {50, 30});
    column->spacing = 10;
    column->childControlWidth = true;
    column->fitToContent = true;
    column->Arrange();
    // Three items of 30 and two gaps of 10.
    EXPECT_FLOAT_EQ(panel->rect().height(), 110.0f);
    for (int i = 0; i < 3; ++i) {
        UiRect r = items[i]->canvasRect();
        EXPECT_EQ(r.size, glm::vec2(400, 30)) << i;
        // The top edge is read again because fitting the content has changed the panel's height
        // and moved that edge.
        EXPECT_FLOAT_EQ(r.max().y, panel->canvasRect().max().y - 40.0f * i) << i;
    }
}

TEST_F(LayoutTest, GridFillsRowsByWidthOrByFixedColumns) {
    auto* grid = Panel<GridLayoutGroup>(5, {10, 10});
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->fitToContent = true;
    grid->Arrange();
    // Three cells and two gaps need 320 of the 400 width, and a fourth would need 430. Five items
    // therefore fill two rows.
    EXPECT_EQ(grid->GridSize(5, {400, 100}), glm::ivec2(3, 2));
    EXPECT_FLOAT_EQ(panel->rect().height(), 110.0f);
    const float top = panel->canvasRect().max().y;
    // The fourth item opens the second row, so its lower edge lies two cells and one gap below the
    // top.
    EXPECT_EQ(items[3]->canvasRect(), (UiRect{{200, top - 110}, {100, 50}}));
    EXPECT_EQ(items[2]->canvasRect(), (UiRect{{420, top - 50}, {100, 50}}));

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->Arrange();
    EXPECT_EQ(grid->GridSize(5, {400, 100}), glm::ivec2(2, 3));
    // The grid is now three rows or 170 high, so the earlier top value no longer holds and the
    // panel is asked again.
    EXPECT_EQ(items[4]->canvasRect().position, glm::vec2(200, panel->canvasRect().max().y - 170));
}

}  // namespace
}  // namespace zr
