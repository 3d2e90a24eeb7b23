// The recoil controller of the rig: the climb it gives while the gun fires, the return after
// firing, and the accumulated mode in which the view stays where the recoil left it.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/recoil/EulerAngles.h"
#include "game/gunplay/recoil/zr_Recoil.h"
#include "game/weapons/RecoilPresent.h"
#include "kit/controller/FirstPersonLook.h"
#include "kit/room/RoomMenu.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Fires a real gun with a scripted mouse button and measures where the recoil goes. The fixture
// builds a small player from JSON, waits until the gun is drawn and then reads two pitches: that
// of the eyes, which is the look, and that of the pivot above the rig. In the ordinary mode only
// the pivot moves and comes back; in the accumulated mode the eyes keep the climb. The last test
// calls the controller directly to check its limits.
class RecoilControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        RoomMenu::SetCursorLocked(true);
        Input::AddDriver(script);
        // The loadout must be set before the prefab is instantiated, because the gun manager
        // inside it makes its guns from it.
        zr_GunManager::SetNextLoadout({8});
        // The recoil sits between the eyes and the gun's holder, so it can tilt the gun while the
        // eyes stay level.
        const nlohmann::json rig = {
            {"name", "Player"},
            {"components", {{{"type", "FirstPersonLook"}, {"cameraRoot", "Eyes"}}}},
            {"children",
             {{{"name", "Eyes"},
               {"position", {0, 1.6, 0}},
               {"children",
                {{{"name", "Rig"},
                  {"components", {{{"type", "zr_Recoil"}, {"MaxRecoil", 5}}}},
                  {"children", {{{"name", "Holder"}, {"components", {{{"type", "zr_GunManager"}}}}}}}}}}}}}};
        Prefab("Rig", std::make_shared<nlohmann::json>(rig)).Instantiate();
        recoil = engine->FindObjectOfType<zr_Recoil>();
        look = engine->FindObjectOfType<FirstPersonLook>();
        Run(1.0f);  // the rifle is drawn
        gun = engine->FindObjectOfType<zr_GunManager>()->CurrentGun();
    }
    // Signed angles keep a small climb small: one degree up reads -1 and not 359, so the tests can
    // compare with less and greater. Up is negative.
    float ViewPitch() const { return SignedEulerAngles(look->transform().Find("Eyes")->localRotation()).x; }
    float PivotPitch() const { return SignedEulerAngles(recoil->m_Transform->transform().localRotation()).x; }
    // The extra frame after the release lets the gun see the button up before the caller goes on.
    void Burst(float seconds) {
        script->PressMouseButton(0);
        Run(seconds);
        script->ReleaseMouseButton(0);
        Tick();
    }
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    zr_Recoil* recoil = nullptr;
    FirstPersonLook* look = nullptr;
    zr_Gun* gun = nullptr;
};

TEST_F(RecoilControllerTest, TheRigClimbsWhileFiringAndComesBackAfterwards) {
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(gun->recoilPresent && gun->recoilPresent->automaticallyComeBack);
    // The JSON puts the rig directly under the eyes, so this parent was inserted at run time.
    EXPECT_EQ(recoil->transform().parent()->gameObject().name(), "Recoil") << "a pivot above the rig";
    Burst(0.4f);
    EXPECT_LT(PivotPitch(), -0.5f) << "the rig climbed";
    Run(3);
    EXPECT_NEAR(PivotPitch(), 0, 0.05f);
    EXPECT_NEAR(ViewPitch(), 0, 1e-3f) << "the look is not touched";
}

TEST_F(RecoilControllerTest, InTheAccumulatedModeTheViewStaysWhereTheKicksTookIt) {
    // The preset is held by a shared pointer, so the test changes a copy and leaves the original
    // for its other holders.
    auto accumulated = std::make_shared<RecoilPresent>(*gun->recoilPresent);
    accumulated->automaticallyComeBack = false;
    gun->recoilPresent = accumulated;
    Burst(0.5f);
    const float climbed = ViewPitch();
    EXPECT_LT(climbed, -1) << "the kicks raised the look";
    EXPECT_GE(climbed, -recoil->MaxRecoil - 1e-3f) << "never past the cap";
    Run(3);
    EXPECT_NEAR(ViewPitch(), climbed, 1e-3f);
    // The climb has passed into the look, so neither the recoil value nor the pivot has anything
    // left to bring back.
    EXPECT_EQ(recoil->Recoil, 0);
    EXPECT_NEAR(PivotPitch(), 0, 1e-3f);
}

TEST_F(RecoilControllerTest, AKickNeverTakesTheRecoilBelowZeroOrAboveItsCap) {
    // Amounts add up and are then clamped: 3 + 3 is cut to the rig's cap of 5, and 5 - 20 is
    // raised to 0. The speed is replaced by each call, so it stays 4.
    recoil->SetRecoil(3, 4);
    recoil->SetRecoil(3, 4);
    EXPECT_EQ(recoil->Recoil, 5);
    EXPECT_EQ(recoil->RecoilSpeed, 4);
    recoil->SetRecoil(-20, 4);
    EXPECT_EQ(recoil->Recoil, 0);
}

}  // namespace
}  // namespace zr
