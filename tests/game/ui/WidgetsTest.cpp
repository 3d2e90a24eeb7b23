/*
 * Runs UI components much as the game does: a prefab is written as JSON, instantiated, and then
 * driven by method calls, pointer events and passing frames. The checks mostly read the sliders,
 * images, labels and transforms that a component changes, along with the events it raises. The
 * popup test also loads a scene and builds a window manager, since a popup depends on both.
 * Prefabs and texts come from the temporary resource root that UiTest prepares, so its set-up has
 * to run first.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiPointer.h"
#include "game/localization/LocalizationController.h"
#include "game/ui/ColorChanger.h"
#include "game/ui/RewardPopup.h"
#include "game/ui/Rotator.h"
#include "game/ui/SlowSlider.h"
#include "game/ui/ToggleSlider.h"
#include "tests/game/ui/UiTestFixture.h"

namespace zr::test {
namespace {

class WidgetsTest : public UiTest {
protected:
    // Writes the prefab under path, instantiates it and returns the component from the root
    // object, not from a child. T must be on that root, since the pointer is dereferenced at once.
    // Prefabs are cached by path, so a second call within one test needs a path of its own.
    template <class T>
    T& Make(const std::string& path, const std::string& json) {
        WriteFile(path, json);
        GameObject* object = Resources::Instantiate(path);
        return *object->GetComponent<T>();
    }
};

// With a delay of 0.5 s the slow bar is still at 100 after 0.4 s, on its way after 0.6 s and at 40
// after 2.6 s, while the instant bar shows 40 straight away.
TEST_F(WidgetsTest, TheSlowBarSlidesDownAfterItsDelayAndJumpsUp) {
    auto& bar = Make<SlowSlider>("Bar", R"({"name": "Bar",
        "components": [{"type": "SlowSlider", "_slow": "Slow", "_instant": "Instant", "_delay": 0.5, "_changeSpeed": 4}],
        "children": [{"name": "Slow", "components": [{"type": "Slider"}]},
                     {"name": "Instant", "components": [{"type": "Slider"}]}]})");
    auto* slow = bar.gameObject().transform().Find("Slow")->gameObject().GetComponent<Slider>();
    auto* instant = bar.gameObject().transform().Find("Instant")->gameObject().GetComponent<Slider>();
    // Counted to show that Changed fires once for a new value and not in every frame of the slide.
    int changed = 0;
    bar.Changed.Subscribe([&] { ++changed; });
    Tick();
    bar.Init(100);
    EXPECT_EQ(slow->maxValue(), 100);

    bar.UpdateValue(40);
    EXPECT_EQ(instant->value(), 40);
    Run(0.4f);
    EXPECT_EQ(slow->value(), 100) << "waits for its delay";
    // Ends 0.1 s past the delay, early enough to catch the bar between 100 and 40.
    Run(0.2f);
    EXPECT_LT(slow->value(), 100);
    EXPECT_GT(slow->value(), 41) << "slides rather than jumps";
    Run(2.0f);
    EXPECT_EQ(slow->value(), 40);
    EXPECT_EQ(changed, 1);

    bar.UpdateValue(100);
    // Again 0.1 s past the delay. A falling bar was still above 41 at this point, whereas a rising
    // one has already arrived.
    Run(0.6f);
    EXPECT_EQ(slow->value(), 100) << "a rise is followed at once when the delay is over";
    EXPECT_EQ(changed, 2);
}

// One state drives the handle's colour, the text and the event, so each change is checked on all
// three.
TEST_F(WidgetsTest, TheSwitchShowsAndReportsItsState) {
    auto& toggle = Make<ToggleSlider>("Switch", R"({"name": "Switch",
        "components": [{"type": "ToggleSlider", "_slider": "", "_handle": "Handle", "_text": "Text",
                        "_onHandleColor": [0, 1, 0, 1], "_offHandleColor": [1, 0, 0, 1],
                        "_onKeyText": "ui.on", "_offKeyText": "ui.off"},
                       {"type": "Slider"}],
        "children": [{"name": "Handle", "components": [{"type": "Image"}]},
                     {"name": "Text", "components": [{"type": "Label"}]}]})");
    std::vector<bool> reported;
    toggle.StateChanged.Subscribe([&](bool on) { reported.push_back(on); });
    auto* handle = toggle.gameObject().transform().Find("Handle")->gameObject().GetComponent<Image>();
    auto* text = toggle.gameObject().transform().Find("Text")->gameObject().GetComponent<Label>();

    toggle.SetState(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(handle->color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(text->text(), LocalizationController::Get("ui.on"));
    toggle.SetState(false);
    EXPECT_EQ(handle->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(text->text(), LocalizationController::Get("ui.off"));
    // Off and on again without a change of state: enabling reports the current state once more,
    // which is the third entry in the list.
    toggle.gameObject().SetActive(false);
    toggle.gameObject().SetActive(true);
    EXPECT_EQ(reported, (std::vector<bool>{true, false, false})) << "every change, and the state when enabled";

    LocalizationController::Language().SetValue("Japanese");
    EXPECT_EQ(text->text(), LocalizationController::Get("ui.off")) << "the new language at once";
    // Backs up the check before it, which would also pass if the lookup went on giving the old
    // text on both sides.
    EXPECT_NE(text->text(), "Off");
    EXPECT_EQ(reported.size(), 3u) << "a new language is no change of state";
}

// The first argument picks a colour by its index in each entry's list, and true picks index 1. The
// second names entries to leave alone by their index in _colorData, so {1} keeps B as it was.
TEST_F(WidgetsTest, TheColourSwitcherSkipsExcludedEntries) {
    auto& changer = Make<ColorChanger>("Colours", R"({"name": "Colours",
        "components": [{"type": "ColorChanger", "_colorData": [
            {"Object": "A", "Colors": [[1, 1, 1, 1], [1, 0.5, 0, 1]]},
            {"Object": "B", "Colors": [[0, 0, 0], [0, 0, 1]]}]}],
        "children": [{"name": "A", "components": [{"type": "Image"}]},
                     {"name": "B", "components": [{"type": "Label"}]}]})");
    auto* a = changer.gameObject().transform().Find("A")->gameObject().GetComponent<Image>();
    auto* b = changer.gameObject().transform().Find("B")->gameObject().GetComponent<Label>();
    changer.Change(true);
    EXPECT_EQ(a->color(), glm::vec4(1, 0.5f, 0, 1));
    // The prefab gives B's colours as three numbers; alpha is then 1.
    EXPECT_EQ(b->color(), glm::vec4(0, 0, 1, 1));
    changer.Change(0, {1});
    EXPECT_EQ(a->color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(b->color(), glm::vec4(0, 0, 1, 1)) << "excluded";
    changer.Change(5);  // no such colour: nothing changes
    EXPECT_EQ(a->color(), glm::vec4(1, 1, 1, 1));
}

// The turn is the pointer's movement times the sensitivity, against the direction of the drag: 40
// * 0.5 = 20 degrees, so the y angle goes from 30 to 10.
TEST_F(WidgetsTest, DraggingOnTheViewTurnsTheObjectsAboutTheirOwnAxis) {
    auto& rotator = Make<Rotator>("View", R"({"name": "View", "layer": 5,
        "components": [{"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       {"type": "Image", "color": [0, 0, 0, 0]},
                       {"type": "Rotator", "_objects": ["Model"], "_sensitivity": [0.5], "_defaultRotation": [0, 30, 0]}],
        "children": [{"name": "Model"}]})");
    Transform& model = *rotator.gameObject().transform().Find("Model");
    Tick();
    EXPECT_NEAR(model.localEulerAngles().y, 30, 1e-3) << "the default angles when enabled";

    auto& pointer = engine->Service<UiPointer>();
    pointer.PointerDown(0, {600, 300});
    pointer.PointerMove(0, {640, 300});
    Tick();
    EXPECT_TRUE(rotator.isRotating());
    EXPECT_NEAR(model.localEulerAngles().y, 10, 1e-3) << "40 px to the right turn it back 20 degrees";
    pointer.PointerUp(0, {640, 300});
    // A press and release on one spot, with no movement between them, must not leave the objects
    // rotating.
    pointer.PointerDown(0, {640, 300});
    pointer.PointerUp(0, {640, 300});
    Tick();
    EXPECT_FALSE(rotator.isRotating());
    // Goes back to the angles of _defaultRotation at once, without waiting for a frame.
    rotator.ResetToDefault();
    EXPECT_NEAR(model.localEulerAngles().y, 30, 1e-3);
}

TEST_F(WidgetsTest, RewardPopupsShowOnlyInTheMenuScene) {
    EXPECT_FALSE(RewardPopup::TryShowWindow("Icons/Coins", 250)) << "the test scene is not the menu";
    // The scene needs no objects of its own. The popup comes from the manager built below, which
    // gets the popup's prefab as its template.
    WriteFile("Scenes/MainMenu", R"({"objects": []})");
    ASSERT_TRUE(engine->scenes().LoadSceneNow("MainMenu"));
    auto& manager = MakeManager({"GUI/Windows/RewardPopup"});
    auto* popup = manager.GetWindowByType<RewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RewardPopup::TryShowWindow("Icons/Coins", 250));
    auto* count = popup->transform().Find("Content/Panel/Reward/Count")->gameObject().GetComponent<Label>();
    EXPECT_EQ(count->text(), "+250");
    // Hidden first, so that the next call shows the popup afresh and has to replace the count of
    // 250.
    popup->Hide();
    ASSERT_TRUE(RewardPopup::TryShowWindow("Icons/Coins", 0));
    EXPECT_FALSE(count->gameObject().activeSelf()) << "no count for a count of 0";
}

}  // namespace
}  // namespace zr::test
