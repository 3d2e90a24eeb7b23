// The recording seam: what a driver reports reaches the game rounded to raw events, and the
// listener is told exactly what the game got, so playing the events back gives the same frame.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class InputRecorderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        script = std::make_shared<ScriptedInput>();
        Input::AddDriver(
            std::make_shared<InputRecorder>(script, [this](const InputEvent& e) { heard.push_back(e); }));
    }
    std::shared_ptr<ScriptedInput> script;
    std::vector<InputEvent> heard;
};

TEST_F(InputRecorderTest, TheGameGetsWhatTheRecordingKeepsRounded) {
    script->MoveMouseBy({2.6f, -0.4f})
        .SetAxis("Horizontal", 0.333f)
        .BeginTouch(2, {10.4f, 20.6f})
        .PressKey(KeyCode::R);
    Tick();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.33f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(3, 0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 21));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    using Kind = InputEvent::Kind;
    const std::vector<InputEvent> expected{{.kind = Kind::MouseMoveBy, .x = 3, .y = 0},
                                           {.kind = Kind::SetAxis, .x = 33, .axis = "Horizontal"},
                                           {.kind = Kind::TouchBegan, .code = 2, .x = 10, .y = 21},
                                           {.kind = Kind::KeyDown, .code = static_cast<int>(KeyCode::R)}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace zr
