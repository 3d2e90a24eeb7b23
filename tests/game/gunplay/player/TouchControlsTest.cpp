// Looking around with a finger, the weapon switch of phones, moving the on-screen controls, and
// how the controls look.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/config/GameSettings.h"
#include "game/gunplay/gun/zr_TouchHelper.h"
#include "game/gunplay/player/MobileButtonPositionSetting.h"
#include "game/gunplay/player/WindowMobileButtonSettings.h"
#include "game/gunplay/player/zr_TouchPad.h"
#include "game/match/zr_EventHandler.h"
#include "kit/controls/TouchButton.h"
#include "kit/controls/TouchJoystick.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Checks the on-screen controls from three sides. Scripted touches go to the look pad frame by
// frame, and the test reads the turn it gives. A settings window then puts a drag handler on a
// control, the test drags through that handler, and closing the window takes it off again. Last,
// the match prefab is loaded and the pictures on its controls are examined.
class TouchPadTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        // Set before the controls are created, so that they are on a mobile platform from their
        // first moment.
        GameSettings::Instance()->ForceMobilePlatform = true;
        GameObject* controls = GameObject::Create("MobileControls");
        controls->AddComponent<zr_TouchHelper>();
        pad = controls->AddComponent<zr_TouchPad>();
        // The driver is shared: the engine reads it each frame while the fixture keeps its own
        // pointer to script the touches.
        Input::AddDriver(input);
    }
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    zr_TouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, AFingerLooksByItsMovementOfTheFrameTimesSensitivityAndFrameTime) {
    EXPECT_EQ(zr_TouchPad::Instance(), pad);
    // The touch gets a frame of its own before it moves, so the pad has a position to measure the
    // next movement from.
    input->BeginTouch(0, {600, 300});
    Tick();
    input->MoveTouch(0, {620, 300});
    Tick();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 20);
    // 20 pixels times a sensitivity of 1 times a frame of 1/60 s gives about 0.333.
    EXPECT_NEAR(pad->GetInput(1).x, 20.0f / 60, 1e-5f);
    Tick();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 0) << "a finger resting on the screen does not turn";
    // The finger moves again so that the pad holds a look when the round ends. No frame follows
    // the event, so the zeros below come from the event and not from a resting finger.
    input->MoveTouch(0, {640, 310});
    Tick();
    zr_EventHandler::CallRoundEnd();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 0);
    EXPECT_FLOAT_EQ(pad->Vertical(), 0);
}

class ButtonSettingsTest : public test::EngineTest {};

TEST_F(ButtonSettingsTest, DraggingMovesAControlByThePointerOverTheCanvasScaleUntilTheWindowCloses) {
    RegisterGameTypes();
    GameObject* root = GameObject::Create("Controls");
    auto* canvas = root->AddComponent<Canvas>();
    // With a scale other than 1 the test can tell screen pixels from canvas units: the drag of
    // (40, -20) becomes (20, -10), which takes the control from (100, 100) to (120, 90).
    canvas->SetScaleFactor(2);
    GameObject* fire = GameObject::Create("Fire", &root->transform());
    auto* rect = fire->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({100, 100});
    auto* button = fire->AddComponent<TouchButton>();
    GameObject* window = GameObject::Create("ButtonSettings");
    auto* settings = window->AddComponent<WindowMobileButtonSettings>();
    // The window is told its elements before it is shown, because showing it is what puts the
    // handler on them.
    settings->SetElements(canvas, {fire});
    settings->ShowWindow();
    auto* handler = fire->GetComponent<MobileButtonPositionSetting>();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(button->enabled()) << "a control being moved does not fire";
    PointerEventData drag;
    drag.delta = {40, -20};
    handler->OnDrag(drag);
    // The end of the drag gets the same delta but must not apply it again, or the control would
    // land on (140, 80).
    handler->OnEndDrag(drag);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(120, 90));
    EXPECT_EQ(handler->elementPosition(), glm::vec2(120, 90));
    settings->HideWindow();
    // The handler is looked for a frame after the window closes, which leaves time for its
    // removal.
    Tick();
    EXPECT_EQ(fire->GetComponent<MobileButtonPositionSetting>(), nullptr);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(120, 90)) << "the control stays where it was put";
    EXPECT_TRUE(button->enabled());
}

class TouchControlsLookTest : public test::EngineTest {};

TEST_F(TouchControlsLookTest, EveryControlShowsAPictureOfWhatItDoes) {
    RegisterGameTypes();
    GameObject* match = Resources::Instantiate("Match/MatchObjects");
    ASSERT_NE(match, nullptr);
    Transform* controls = match->transform().Find("MobileControls");
    ASSERT_NE(controls, nullptr);
    std::vector<const Image*> images;
    // The argument true takes in inactive children as well, so a control that starts hidden is
    // checked too.
    for (const TouchButton* button : controls->gameObject().GetComponentsInChildren<TouchButton>(true))
        images.push_back(button->GetComponent<Image>());
    for (const TouchJoystick* stick : controls->gameObject().GetComponentsInChildren<TouchJoystick>(true))
        images.push_back(stick->GetComponent<Image>());
    // The buttons of the match's options say what they do in words instead.
    for (const Button* button : controls->gameObject().GetComponentsInChildren<Button>(true))
        if (!button->gameObject().GetComponentInChildren<Label>(true))
            images.push_back(button->GetComponent<Image>());
    std::vector<std::string> names;
    for (const Image* image : images) {
        // A control without an Image was collected as null, so this has to stop the test before
        // the name is read.
        ASSERT_NE(image, nullptr);
        const std::string& name = image->gameObject().name();
        names.push_back(name);
        ASSERT_FALSE(image->sprite().empty()) << name << " is a plain square";
        const auto picture = test::LoadPicture(image->sprite());
        ASSERT_TRUE(picture) << name << ": " << image->sprite();
        // A transparent top corner means the picture has a shape of its own instead of filling its
        // whole rectangle.
        EXPECT_EQ(test::AlphaAt(*picture, 0, 0), 0) << name << ": its corner shows the match";
        EXPECT_GT(image->color().a, 0.4f) << name << " is hard to see";
    }
    // The loop above would pass on an empty list, so the controls that must exist are asked for by
    // name.
    for (const char* control : {"Fire", "Aim", "Reload", "Jump", "Crouch", "Run", "Joystick", "Next", "Previous"})
        EXPECT_NE(std::find(names.begin(), names.end(), control), names.end()) << control;
}

}  // namespace
}  // namespace zr
