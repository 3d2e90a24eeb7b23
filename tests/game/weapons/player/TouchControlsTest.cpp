// Looking around with a finger, the weapon switch of phones, and moving the on-screen controls.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/config/GameSettings.h"
#include "game/match/zr_EventHandler.h"
#include "game/weapons/gun/zr_TouchHelper.h"
#include "game/weapons/player/MobileButtonPositionSetting.h"
#include "game/weapons/player/WindowMobileButtonSettings.h"
#include "game/weapons/player/zr_TouchPad.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Puts the touch controls on one object and moves scripted fingers over them, frame by frame.
class TouchPadTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        // Set before the components are added, so that they find a mobile platform from the moment
        // they are created.
        GameSettings::Instance()->ForceMobilePlatform = true;
        GameObject* controls = GameObject::Create("MobileControls");
        controls->AddComponent<zr_TouchHelper>();
        pad = controls->AddComponent<zr_TouchPad>();
        Input::AddDriver(input);
    }
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    zr_TouchPad* pad = nullptr;
};

// Horizontal is the finger's movement during the last frame: 620 - 600 = 20. GetInput multiplies
// it by the sensitivity and the frame time, so a sensitivity of 1 and a frame of 1/60 s give 20 /
// 60.
TEST_F(TouchPadTest, AFingerLooksByItsMovementOfTheFrameTimesSensitivityAndFrameTime) {
    EXPECT_EQ(zr_TouchPad::Instance(), pad);
    input->BeginTouch(0, {600, 300});
    Tick();
    input->MoveTouch(0, {620, 300});
    Tick();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 20);
    EXPECT_NEAR(pad->GetInput(1).x, 20.0f / 60, 1e-5f);
    Tick();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 0) << "a finger resting on the screen does not turn";
    // Moves the finger again so that there is something to clear: the end of the round must set
    // both axes to 0 without a further frame.
    input->MoveTouch(0, {640, 310});
    Tick();
    zr_EventHandler::CallRoundEnd();
    EXPECT_FLOAT_EQ(pad->Horizontal(), 0);
    EXPECT_FLOAT_EQ(pad->Vertical(), 0);
}

class ButtonSettingsTest : public test::EngineTest {};

// The drag is divided by the canvas scale of 2, so (40, -20) becomes (20, -10) and the control
// goes from (100, 100) to (120, 90).
TEST_F(ButtonSettingsTest, DraggingMovesAControlByThePointerOverTheCanvasScaleUntilTheWindowCloses) {
    RegisterGameTypes();
    GameObject* root = GameObject::Create("Controls");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleFactor(2);
    GameObject* fire = GameObject::Create("Fire", &root->transform());
    auto* rect = fire->AddComponent<RectTransform>();
    rect->SetAnchoredPosition({100, 100});
    GameObject* window = GameObject::Create("ButtonSettings");
    auto* settings = window->AddComponent<WindowMobileButtonSettings>();
    settings->SetElements(canvas, {fire});
    settings->ShowWindow();
    // The control was created without this component; the settings window attaches it, and it
    // takes the drag.
    auto* handler = fire->GetComponent<MobileButtonPositionSetting>();
    ASSERT_NE(handler, nullptr);
    PointerEventData drag;
    drag.delta = {40, -20};
    handler->OnDrag(drag);
    // Receives the same delta as OnDrag but must not apply it a second time.
    handler->OnEndDrag(drag);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(120, 90));
    EXPECT_EQ(handler->elementPosition(), glm::vec2(120, 90));
    settings->HideWindow();
    Tick();
    EXPECT_EQ(fire->GetComponent<MobileButtonPositionSetting>(), nullptr);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(120, 90)) << "the control stays where it was put";
}

}  // namespace
}  // namespace zr
