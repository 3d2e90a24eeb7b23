// The client's input path: window events and scripts go through ClientInput into the engine's
// input, the user interface's pointer sees them, and the mobile path turns the mouse into a
// finger.
#include <memory>

#include <gtest/gtest.h>

#include "apps/zrgame/input/ClientInput.h"
#include "apps/zrgame/script/InputScript.h"
#include "engine/input/Input.h"
#include "tests/engine/ui/UiFixture.h"

namespace zr {
namespace {

class ClientInputTest : public test::UiTest {
protected:
    // Creates a ClientInput and registers it with the engine's Input. Both share ownership, so the
    // test can go on feeding events to the driver the engine reads.
    std::shared_ptr<ClientInput> Driver(bool mobile) {
        auto driver = std::make_shared<ClientInput>(mobile);
        Input::AddDriver(driver);
        return driver;
    }
};

TEST_F(ClientInputTest, AScriptedClickOnANamedButtonClicksItThroughThePointer) {
    auto input = Driver(false);
    int clicks = 0;
    GameObject* panel = &Element("Panel", root, {0, 0}, {400, 300})->gameObject();
    MakeButton("Play", panel, {100, -50}, {120, 60}, &clicks);
    std::string error;
    auto steps = InputScript::Parse(R"({"steps": [{"waitObject": "Panel/Play"}, {"click": "Panel/Play"}, {"quit": true}]})",
                                     error);
    ASSERT_TRUE(steps) << error;
    bool quit = false;
    // The limit of five frames makes a script stuck on its wait fail the quit check instead of
    // looping forever.
    for (int frame = 0; frame < 5 && !quit; ++frame) {
        // Advance runs before Tick so that the events it feeds in are there when the engine
        // processes the frame.
        quit = steps->Advance(*engine, *input).quit;
        Tick();
    }
    EXPECT_TRUE(quit);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClientInputTest, OnTheMobilePathTheMouseIsAFingerAndTheClientCanKeepAPress) {
    auto input = Driver(true);
    input->MouseMoveTo({50, 60});
    input->MouseButton(0, true);
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, ClientInput::kMouseFinger);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 60));
    // The press arrives as a touch only; if it also counted as a mouse button, the game would see
    // it twice.
    EXPECT_FALSE(Input::GetMouseButton(0));
    input->MouseButton(0, false);
    // Two frames, because a lifted finger is still reported for one frame with the phase Ended
    // before it disappears.
    Tick(2);
    EXPECT_EQ(Input::touchCount(), 0);

    // Returning true claims the press for the client, whatever its position.
    input->pressFilter = [](glm::vec2) { return true; };
    input->MouseButton(0, true);
    Tick();
    EXPECT_EQ(Input::touchCount(), 0) << "a press the client used never reaches the game";
}

TEST_F(ClientInputTest, ReleasingEverythingLiftsHeldKeysButtonsAndFingers) {
    auto input = Driver(false);
    input->Key(KeyCode::W, true);
    // A repeated press without a release between them must still be undone by a single ReleaseAll.
    input->Key(KeyCode::W, true);  // the window's key repeat
    input->MouseButton(1, true);
    // The device's own id, 77, is deliberately far from the number the game is expected to see.
    input->FingerDown(77, {10, 10});
    Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButton(1));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "device fingers are numbered from 1";

    input->ReleaseAll();
    Tick();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // Reading touch 0 is still valid here: the finger stays listed for this one frame so that the
    // game can notice it being lifted.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(ClientInputTest, AScreenshotShowsTheFrameTheStepsBeforeItLeftAndLaterStepsWaitForTheNext) {
    auto input = Driver(false);
    std::string error;
    auto steps = InputScript::Parse(
        R"({"steps": [{"key": "W", "action": "press"}, {"screenshot": "a.png"}, {"key": "W", "action": "release"}]})",
        error);
    ASSERT_TRUE(steps) << error;
    // The first Advance plays the press and stops at the screenshot, although no wait follows it.
    // The release is left to the second Advance, so the Tick between them runs with W held.
    EXPECT_EQ(steps->Advance(*engine, *input).screenshots.size(), 1u);
    Tick();
    EXPECT_TRUE(Input::GetKey(KeyCode::W)) << "the picture is of W held";
    EXPECT_TRUE(steps->Advance(*engine, *input).screenshots.empty());
    Tick();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(steps->finished());
}

// Each script has one fault, and the error must contain the given fragment. Steps count from 1: in
// the third case the first step is valid, so the message has to name step 2.
TEST(InputScript, RejectsStepsItCannotPlayWithTheStepNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {Case{"[]", "a script is"}, Case{R"({"steps": [{"wait": -1}]})", "step 1 \"wait\" takes"},
                          Case{R"({"steps": [{"quit": true}, {"key": "W"}]})", "step 2 needs an action"},
                          Case{R"({"steps": [{"touch": 1, "action": "begin"}]})", "step 1 needs \"at\""},
                          Case{R"({"steps": [{"dance": 1}]})", "step 1 does nothing"}}) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        // Matching a fragment leaves the rest of the message free to be reworded.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
}  // namespace zr
