/*
 * Drives toggles, a dropdown, sliders and rich text labels on the fixture's 800 x 600 canvas,
 * where (400, 300) is the middle. Input goes through scripted touches, and handlers collect the
 * changes so that their order and number can be compared. Values set from code are checked beside
 * values set by touch.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace zr {
namespace {

using UiControlsTest = test::UiTest;

TEST_F(UiControlsTest, ToggleGroupKeepsExactlyOneChoiceOn) {
    auto* group = root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rt = Element("T" + std::to_string(i), root, {-200.0f + 200 * i, 0}, {100, 100});
        rt->gameObject().AddComponent<Image>();
        auto* t = rt->gameObject().AddComponent<Toggle>();
        // The starting choice is made silently, and the handler is added only after the group is
        // joined, so the list below holds only what the taps cause.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // The index is captured by value because the loop variable changes and ends before the
        // handlers run.
        t->onValueChanged.Subscribe([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Tap({400, 300});  // the middle one
    // The toggle losing its place reports before the one taking it.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    Tap({400, 300});
    EXPECT_TRUE(toggles[1]->isOn()) << "the last one on stays on";
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    group->SetAllowSwitchOff(true);
    Tap({400, 300});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiControlsTest, DropdownClampsItsValueAndShowsTheChoice) {
    RectTransform* rt = Element("Language", root, {0, 0}, {200, 40});
    auto* caption = rt->gameObject().AddComponent<Label>();
    auto* dropdown = rt->gameObject().AddComponent<Dropdown>();
    dropdown->captionText = caption;
    dropdown->AddOptions(std::vector<std::string>{"English", "Russian", "Arabic"});
    std::vector<int> changes;
    dropdown->onValueChanged.Subscribe([&](int v) { changes.push_back(v); });
    EXPECT_EQ(caption->text(), "English");
    // The value is clamped to the last index, 2, and reported as 2. Setting 2 afterwards changes
    // nothing and is not reported, and the silent call updates only the caption, so the list holds
    // one entry.
    dropdown->SetValue(7);
    dropdown->SetValue(2);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(caption->text(), "Russian");
    Tap({400, 300});
    EXPECT_TRUE(dropdown->isExpanded());
}

TEST_F(UiControlsTest, SliderFollowsThePointerAlongItsRect) {
    RectTransform* rt = Element("Volume", root, {0, 0}, {400, 20});  // 200..600
    rt->gameObject().AddComponent<Image>();
    auto* slider = rt->gameObject().AddComponent<Slider>();
    slider->SetMaxValue(0.3f);
    // The touch is queued over three frames. The first Tick plays the press, and the later two
    // play the move and the release.
    script->BeginTouch(0, {300, 300}).NextFrame().MoveTouch(0, {500, 300}).NextFrame().EndTouch(0);
    Tick();
    // The press at 300 is a quarter of the way from 200 to 600, so 0.3 × 0.25 = 0.075. The move to
    // 500 makes it three quarters, and the release leaves the value there.
    EXPECT_NEAR(slider->value(), 0.075f, 1e-6f);
    Tick(2);
    EXPECT_NEAR(slider->value(), 0.225f, 1e-6f);
    slider->SetWholeNumbers(true);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValue(0.7f);
    // With whole numbers on, 0.7 is rounded to the nearest step, not cut down to 0.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(UiControlsTest, ASlidersFillRectangleEndsAtItsValue) {
    RectTransform* bar = Element("Bar", root, {0, 0}, {200, 20});  // 300..500
    RectTransform* fill = Element("Fill", &bar->gameObject(), {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {1, 1});
    auto* slider = bar->gameObject().AddComponent<Slider>();
    slider->SetMaxValue(80);
    slider->SetValue(60);
    slider->SetFillRect(fill);
    // 60 of 80 is three quarters of the 200 wide bar, so the fill is 150 wide from the left edge.
    // With a maximum of 120 the same value covers half.
    EXPECT_EQ(fill->canvasRect(), (UiRect{{300, 290}, {150, 20}}));
    slider->SetMaxValue(120);
    EXPECT_EQ(fill->canvasRect().width(), 100) << "a new range moves the fill under the same value";
}

TEST_F(UiControlsTest, RichTextLabelShowsTextWithoutItsMarkup) {
    auto* label = root->AddComponent<Label>();
    label->SetText("<b>+50</b> <color=#FF0000>coins</color> <unknown>");
    EXPECT_EQ(label->visibleText(), label->text()) << "markup is shown as written while rich text is off";
    label->SetRichText(true);
    // Known tags disappear, while an unknown one stays as plain text.
    EXPECT_EQ(label->visibleText(), "+50 coins <unknown>");
    auto runs = RichText::Parse("a<size=30><i>b</i></size>", glm::vec4(1.0f), 20);
    // The text before the tags and the text inside them make one run each. The nested closing tags
    // add no empty runs, and the inner run has both the size and the italics.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].italic);
    EXPECT_FLOAT_EQ(runs[1].size, 30.0f);
    EXPECT_EQ(RichText::Parse("<color=red>x</color>", glm::vec4(1.0f), 0)[0].color, glm::vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace zr
