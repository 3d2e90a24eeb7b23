/*
 * Plays scripted touches and mouse presses through whole engine frames and checks which UI
 * elements react. A test builds its elements on the fixture's canvas, queues input, ticks the
 * engine, and then reads click counters, a recorder's event list or a scroll position. Queued
 * input takes effect as frames run, so a script with two NextFrame calls needs three ticks before
 * its outcome can be read. Offsets count from the parent's centre with y pointing up, which puts
 * an element at {0, 0} on the root at {400, 300} on the screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPointer.h"
#include "tests/engine/ui/UiFixture.h"

namespace zr {
namespace {

// Writes down every pointer event it gets, with the position and motion it was given.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // In order of arrival, so comparing the whole list also checks the sequence and that nothing
    // extra came in.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData& d) override { Add("Down", d); }
    void OnPointerUp(PointerEventData& d) override { Add("Up", d); }
    void OnPointerClick(PointerEventData& d) override { Add("Click", d); }
    void OnBeginDrag(PointerEventData& d) override { Add("BeginDrag", d); }
    void OnDrag(PointerEventData& d) override { Add("Drag", d); }
    void OnEndDrag(PointerEventData& d) override { Add("EndDrag", d); }

private:
    // Keeps x alone, cut to a whole number: position 320 with a delta of 15 becomes "BeginDrag 320
    // 15". Vertical motion leaves no trace here, so tests using this recorder have to drag
    // sideways.
    void Add(const char* what, const PointerEventData& d) {
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(d.position.x)) + " " +
                         std::to_string(static_cast<int>(d.delta.x)));
    }
};

using UiPointerTest = test::UiTest;

TEST_F(UiPointerTest, TapOnAButtonClicksItOnlyWhileInteractable) {
    int clicks = 0;
    Button* button = MakeButton("Play", root, {0, 0}, {200, 100}, &clicks);  // 300..500 × 250..350
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1) << "a tap beside the button";
    button->SetInteractable(false);
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
    // Click() called from code obeys the same flag as a tap and reports the refusal by returning
    // false.
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    // The button's own flag is back on, so the group on the canvas root is all that can stop the
    // next tap.
    auto* group = root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({400, 300});
    EXPECT_EQ(clicks, 1) << "a canvas group above that is not interactable";
    button->gameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    Tap({400, 300});
    EXPECT_EQ(clicks, 2) << "a group that ignores its parents";
}

TEST_F(UiPointerTest, FrontElementsTakeTheTapUnlessTheirGroupLetsItThrough) {
    int back = 0, front = 0;
    MakeButton("Back", root, {0, 0}, {200, 100}, &back);
    // Covers the whole canvas and is made after the button, so it is the later sibling and takes
    // the tap.
    RectTransform* overlay = Element("Overlay", root, {0, 0}, {800, 600});
    overlay->gameObject().AddComponent<Image>();
    Tap({400, 300});
    EXPECT_EQ(back, 0) << "a later sibling is drawn over the button";
    auto* group = overlay->gameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Tap({400, 300});
    EXPECT_EQ(back, 1);

    // A canvas with a higher order lies in front, whenever it was made.
    GameObject* popup = GameObject::Create("Popup");
    popup->AddComponent<Canvas>()->SetSortingOrder(5);
    MakeButton("Ok", popup, {0, 0}, {100, 100}, &front);
    // Set after the popup exists: 5 still beats 1, so the order decides and not the time of
    // creation.
    canvas->SetSortingOrder(1);
    Tap({400, 300});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 1);
    // With the popup's canvas off, the tap falls to the first canvas, where the overlay still lets
    // it through to the back button.
    popup->GetComponent<Canvas>()->SetEnabled(false);
    Tap({400, 300});
    EXPECT_EQ(back, 2);
    // At {10, 10} there is just the overlay, since the back button spans 300..500 × 250..350. Its
    // group does not block raycasts, so the point counts as free of UI.
    EXPECT_FALSE(engine->Service<UiPointer>().IsPointerOverUi({10, 10}));
}

TEST_F(UiPointerTest, ClickNeedsTheReleaseOnThePressedObject) {
    int a = 0, b = 0;
    // A covers x 150..250 and B covers 550..650, both around y 300, so the finger goes down inside
    // A and comes up inside B.
    MakeButton("A", root, {-200, 0}, {100, 100}, &a);
    MakeButton("B", root, {200, 0}, {100, 100}, &b);
    script->BeginTouch(1, {200, 300}).NextFrame().MoveTouch(1, {600, 300}).NextFrame().EndTouch(1);
    Tick(3);
    EXPECT_EQ(a + b, 0);
    // The desktop's mouse takes the same path.
    script->MoveMouseTo({600, 300}).PressMouseButton(0).NextFrame().ReleaseMouseButton(0);
    Tick(2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
}

TEST_F(UiPointerTest, DragSendsBeginMoveAndEndAndCancelsTheClick) {
    RectTransform* pad = Element("Pad", root, {0, 0}, {400, 400});
    pad->gameObject().AddComponent<Image>();
    auto* recorder = pad->gameObject().AddComponent<PointerRecorder>();
    // Five steps, one for each tick below. The moves are 5, 15 and 30 pixels, and the deltas in
    // the expected list are these steps from frame to frame, not the distance from the press.
    script->BeginTouch(0, {300, 300})
        .NextFrame().MoveTouch(0, {305, 300})   // under the threshold
        .NextFrame().MoveTouch(0, {320, 300})   // past it: the drag begins
        .NextFrame().MoveTouch(0, {350, 300})
        .NextFrame().EndTouch(0);
    Tick(5);
    // The 5 pixel move leaves no entry. BeginDrag and the first Drag share one frame and the same
    // values, Up comes before EndDrag, and no Click follows even though the finger lifts over the
    // pad.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"Down 300 0", "BeginDrag 320 15", "Drag 320 15", "Drag 350 30",
                                                          "Up 350 0", "EndDrag 350 0"}));
}

TEST_F(UiPointerTest, DraggingAScrollListMovesItsContentAndNotItsButtons) {
    RectTransform* view = Element("View", root, {0, 0}, {200, 200});  // 300..500 × 200..400
    view->gameObject().AddComponent<Image>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = Element("Content", &view->gameObject(), {0, 0}, {200, 600});
    // Anchor and pivot both sit at the top centre, so an anchored y of 0 lines up the top edges of
    // list and view, and a growing y moves the list up.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    scroll->content = content;
    scroll->horizontal = false;
    int clicks = 0;
    MakeButton("Row", &content->gameObject(), {0, 200}, {200, 100}, &clicks);  // 250..350 on screen
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the top is showing";

    // The press lands on the row's button and then moves up 100 pixels. The list takes over the
    // drag, so the button must not count a click.
    script->BeginTouch(0, {400, 300}).NextFrame().MoveTouch(0, {400, 400}).NextFrame().EndTouch(0);
    Tick(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
    // 600 of content in a view of 200 leaves 400 to scroll. Having moved 100, the position is 1 -
    // 100 / 400 = 0.75.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    scroll->Scroll({0, 1000});  // never past the bottom edge
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    // With the list back at the top, the row lies under {400, 300} again and a plain tap reaches
    // it.
    Tap({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, WhatAListScrolledOutOfItsViewTakesNoTap) {
    RectTransform* view = Element("View", root, {0, 0}, {200, 200});  // 300..500 × 200..400
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = Element("Content", &view->gameObject(), {0, 0}, {200, 600});
    scroll->content = content;
    int clicks = 0;
    MakeButton("Row", &content->gameObject(), {0, -100}, {200, 100}, &clicks);  // 150..250 on screen
    // Inside the row's 150..250 but under the view's lower edge at 200, so the hit must be
    // refused. The next tap at 230 lies in both.
    Tap({400, 180});
    EXPECT_EQ(clicks, 0) << "below the view, hidden";
    Tap({400, 230});
    EXPECT_EQ(clicks, 1) << "the part in the view";
}

}  // namespace
}  // namespace zr
