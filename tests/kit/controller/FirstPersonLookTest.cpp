// Where the player looks: the mouse or an installed source times the sensitivities, the pitch
// limits, and what others add to the view.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "kit/controller/FirstPersonLook.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// A player with a head is given a look component, and each test feeds it mouse motion, an
// installed source or direct additions, then reads yaw, pitch and recoil. Most input takes effect
// in the next frame, so a Tick stands between giving it and checking it. Looking up is positive in
// the input and negative in the pitch.
class FirstPersonLookTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* player = GameObject::Create("Player");
        GameObject* eyes = GameObject::Create("Head", &player->transform());
        look = player->AddComponent<FirstPersonLook>();
        look->SetCameraRoot(eyes);
        // The two sensitivities differ, so an axis multiplied by the wrong one would show.
        look->sensitivityX = 2;
        look->sensitivityY = 1;
        Input::AddDriver(script);
        Tick();
    }
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    FirstPersonLook* look = nullptr;
};

TEST_F(FirstPersonLookTest, TheMouseTurnsByItsMotionTimesTheSensitivities) {
    script->MoveMouseBy({10, 20});
    Tick();
    // The mouse motion is scaled by 0.1 and then by the sensitivity: 10 gives a yaw of 2, and 20
    // gives a pitch of -2.
    EXPECT_NEAR(look->Yaw(), 10 * 0.1f * 2, 1e-4f);
    EXPECT_NEAR(look->Pitch(), -20 * 0.1f * 1, 1e-4f) << "mouse up looks up";
    EXPECT_NEAR(look->InputValue().y, 2, 1e-4f);
    look->invertY = true;
    // The same motion with the axis inverted adds 2 to the pitch of -2 and so returns it to level.
    script->MoveMouseBy({0, 20});
    Tick();
    EXPECT_NEAR(look->Pitch(), 0, 1e-4f);
    // Inversion is still on, so moving the mouse down looks up, which is why the lower limit
    // minPitch is the one reached.
    script->MoveMouseBy({0, -5000});
    Tick();
    EXPECT_FLOAT_EQ(look->Pitch(), look->minPitch) << "the pitch stops at its limit";
}

TEST_F(FirstPersonLookTest, AnInstalledSourceAndCorrectionReplaceTheMouse) {
    look->SetInputSource([](float sensitivity) { return glm::vec2(sensitivity * 3, 0); });
    look->SetInputCorrection([](glm::vec2 in) { return in + glm::vec2(1, 0); });
    // The mouse must be ignored: the source gives 2 * 3 = 6 and the correction adds 1, while this
    // motion would have added 20.
    script->MoveMouseBy({100, 0});
    Tick();
    EXPECT_NEAR(look->Yaw(), 2 * 3 + 1, 1e-4f);
}

TEST_F(FirstPersonLookTest, RotationsOffsetsAndRecoilAddToTheView) {
    look->AddRotation({-3, 5, 0});
    Tick();
    EXPECT_NEAR(look->Pitch(), -3, 1e-4f);
    EXPECT_NEAR(look->Yaw(), 5, 1e-4f);
    // A second frame without a new call shows that the rotation was used up by the first.
    Tick();
    EXPECT_NEAR(look->Yaw(), 5, 1e-4f) << "an added rotation counts once";
    look->SetVerticalOffset(-4);
    // Combining adds the offset to the pitch at once, without a frame: -3 - 4 = -7.
    look->CombineVerticalOffset();
    EXPECT_NEAR(look->Pitch(), -7, 1e-4f);
    // The recoil adds up within 0 and maxRecoil, so 20 stops at the cap and -50 at zero. The last
    // kick of 4 therefore starts from zero and has one second to die away.
    look->SetRecoil(20, 2);
    EXPECT_FLOAT_EQ(look->Recoil(), look->maxRecoil);
    look->SetRecoil(-50, 2);
    EXPECT_FLOAT_EQ(look->Recoil(), 0);
    look->SetRecoil(4, 5);
    Run(1);
    EXPECT_LT(look->Recoil(), 0.05f) << "the kick eases back";
}

}  // namespace
}  // namespace zr
