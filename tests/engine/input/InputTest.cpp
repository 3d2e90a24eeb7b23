/*
 * Checks how keys, mouse, touches and axes look to game code from frame to frame. A scripted
 * driver queues input steps, each Tick plays the ones that are due, and the tests then read the
 * state through Input. Changes that fall into one frame are spread over several where game code
 * would otherwise miss a press or a touch. Axes are either eased from keys, taken from mouse
 * motion or held at a scripted value.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class InputTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script = std::make_shared<ScriptedInput>();
        // The fixture keeps its own pointer to the driver, so a test can queue more steps between
        // ticks.
        Input::AddDriver(script);
    }
    std::shared_ptr<ScriptedInput> script;
};

struct KeyFrame {
    bool held, down, up;
};

void ExpectKey(KeyCode key, KeyFrame expected, int frame) {
    EXPECT_EQ(Input::GetKey(key), expected.held) << "frame " << frame;
    EXPECT_EQ(Input::GetKeyDown(key), expected.down) << "frame " << frame;
    EXPECT_EQ(Input::GetKeyUp(key), expected.up) << "frame " << frame;
}

TEST_F(InputTest, KeyDownAndUpAreTrueForExactlyOneFrame) {
    // Wait(2) puts the release two frames after the press: down in frame 0, held in frame 1, up in
    // frame 2, and nothing in frame 3.
    script->PressKey(KeyCode::Escape).Wait(2).ReleaseKey(KeyCode::Escape);
    const KeyFrame frames[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (int i = 0; i < 4; ++i) {
        Tick();
        ExpectKey(KeyCode::Escape, frames[i], i);
    }
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillShowTheHeldFrame) {
    // Both steps are due in the same frame. The release shows one frame later, or a reader polling
    // GetKey would never see the key held.
    script->PressKey(KeyCode::R).ReleaseKey(KeyCode::R);
    Tick();
    ExpectKey(KeyCode::R, {true, true, false}, 0);
    Tick();
    ExpectKey(KeyCode::R, {false, false, true}, 1);
    EXPECT_TRUE(script->idle());
}

TEST_F(InputTest, MouseButtonsAreKeysAndDriveFireButtons) {
    script->MoveMouseTo({100, 50}).PressMouseButton(0);
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    // Mouse button 0 also drives the button named Fire1, so one press shows up through three
    // queries.
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 50));
    script->ReleaseMouseButton(0);
    Tick();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_FALSE(Input::GetButton("Fire1"));
}

TEST_F(InputTest, TouchGoesThroughBeganMovedStationaryEnded) {
    // One NextFrame separates the move from the start, and two separate the end from the move. The
    // frame between them has no step and must report Stationary.
    script->BeginTouch(3, {10, 10}).NextFrame().MoveTouch(3, {30, 15}).NextFrame().NextFrame().EndTouch(3);
    struct Expected {
        TouchPhase phase;
        glm::vec2 position, delta;
    };
    // Delta is the motion since the previous frame: from (10, 10) to (30, 15) is (20, 5). It
    // returns to zero once the finger rests.
    const Expected frames[] = {{TouchPhase::Began, {10, 10}, {0, 0}},
                               {TouchPhase::Moved, {30, 15}, {20, 5}},
                               {TouchPhase::Stationary, {30, 15}, {0, 0}},
                               {TouchPhase::Ended, {30, 15}, {0, 0}}};
    for (int i = 0; i < 4; ++i) {
        Tick();
        ASSERT_EQ(Input::touchCount(), 1) << "frame " << i;
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, frames[i].phase) << "frame " << i;
        EXPECT_EQ(t.position, frames[i].position) << "frame " << i;
        EXPECT_EQ(t.deltaPosition, frames[i].delta) << "frame " << i;
    }
    Tick();
    // The Ended touch is listed for one frame and then dropped.
    EXPECT_EQ(Input::touchCount(), 0);
    LogCapture log;
    // An index past the end gives a touch with finger id 0 and logs an error instead of failing.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Input::GetTouch] Index out of bounds"));
}

TEST_F(InputTest, QuickTapsStillShowEachBeganAndEnded) {
    // A tap within one frame, then the same finger id again in the frame it ends.
    script->BeginTouch(0, {5, 5}).EndTouch(0).NextFrame().BeginTouch(0, {50, 50});
    // The end of the first tap moves to frame 1, where the second touch is also due. That one
    // moves on to frame 2, so the two taps never merge although they share a finger id.
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began};
    for (int i = 0; i < 3; ++i) {
        Tick();
        ASSERT_EQ(Input::touchCount(), 1) << "frame " << i;
        EXPECT_EQ(Input::GetTouch(0).phase, phases[i]) << "frame " << i;
    }
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(50, 50));
}

TEST_F(InputTest, KeyAxesEaseAndRawAxesJump) {
    script->PressKey(KeyCode::D);
    Tick(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The eased value rises by 3 per second, so 0.1 s gives 0.3, while the raw axis is at 1 at
    // once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    Tick(5, 0.1f);
    // Five more steps would reach 1.8, but the value stops at 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Reversing snaps through zero, then eases the other way.
    script->ReleaseKey(KeyCode::D).PressKey(KeyCode::LeftArrow);
    Tick(1, 0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    script->ReleaseKey(KeyCode::LeftArrow);
    Tick(1, 0.05f);
    // Without a key the value falls back at the same rate: 3 * 0.05 = 0.15, from -0.3 to -0.15.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, MouseAxesFollowMotionAndOverridesHoldUntilCleared) {
    script->MoveMouseBy({20, -10});
    Tick();
    // Motion is scaled by 0.1, so 20 units become 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    script->SetAxis("Vertical", 0.5f).SetAxis("Look", -1);
    // Several frames pass without a new step, which shows that the set value is held and not used
    // up like mouse motion.
    Tick(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Look"), -1.0f);
    script->ClearAxis("Vertical");
    Tick();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);

    LogCapture log;
    Input::GetAxis("Strafe");
    Input::GetAxis("Strafe");
    // Two reads of the unknown axis leave a single error, so polling it every frame does not flood
    // the log.
    EXPECT_EQ(log.Count(LogLevel::Error, "Input Axis Strafe is not setup."), 1);
}

}  // namespace
}  // namespace zr
