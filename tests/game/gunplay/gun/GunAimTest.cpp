// Aiming and spread: the aimed range, crouching, the zoom of both cameras, the state the gun
// reports, and the phones' input path.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/config/GameSettings.h"
#include "game/gunplay/gun/zr_TouchHelper.h"
#include "kit/controller/PlayerSettings.h"
#include "kit/controls/TouchButton.h"
#include "kit/events/KitEvents.h"
#include "kit/network/PlayerNetworkView.h"
#include "kit/weapons/Crosshair.h"
#include "tests/game/gunplay/gun/GunFixture.h"

namespace zr {
namespace {

constexpr int kRifle = 8;
constexpr int kPistol = 0;

class GunAimTest : public test::GunTest {};

// The scaling is written into the preset itself, so the test has to cover both directions: both
// ends multiplied while the right button is down, and the old range back after release. The zoom
// takes time to ease in, hence a full second on each side and a tolerance of half a degree.
TEST_F(GunAimTest, AimingNarrowsBothEndsOfTheSpreadAndZoomsTheCameras) {
    Arm({kRifle});
    zr_Gun& rifle = Gun();
    // Taken by value, because aiming changes spreadMinMax in place. A reference would compare the
    // aimed range with itself.
    const glm::vec2 range = rifle.spreadPresent->spreadMinMax;
    const float multiplier = rifle.spreadPresent->spreadAimMultiplier;
    Camera* eyes = player->GetComponent<PlayerSettings>()->PlayerCamera.Get();
    input->PressMouseButton(1);
    Run(1);
    EXPECT_TRUE(rifle.isAiming());
    EXPECT_FLOAT_EQ(rifle.spreadPresent->spreadMinMax.x, range.x * multiplier);
    EXPECT_FLOAT_EQ(rifle.spreadPresent->spreadMinMax.y, range.y * multiplier);
    EXPECT_NEAR(eyes->fieldOfView(), rifle.aimZoom, 0.5f);
    EXPECT_EQ(player->GetComponent<PlayerNetworkView>()->FPState(), static_cast<int>(PlayerFPState::Aiming));
    input->ReleaseMouseButton(1);
    Run(1);
    EXPECT_EQ(rifle.spreadPresent->spreadMinMax, range) << "the shared preset holds the unaimed range again";
    EXPECT_NEAR(eyes->fieldOfView(), rifle.defaultZoom, 0.5f);
}

TEST_F(GunAimTest, FiringWidensTheSpreadHalfAsFastCrouchedFromHalfTheBase) {
    Arm({kRifle});
    zr_Gun& rifle = Gun();
    // The expectations below read this value as the growth of one frame: four ticks with the
    // trigger held add four times it when standing.
    const float perFrame = rifle.spreadPresent->spreadPerSecond;
    // Measures one hold of the trigger and returns the spread it started from and how much it grew
    // in four ticks. The leading second also lets the spread of an earlier call die down, and the
    // button is up again on return, so the calls can follow each other.
    auto growth = [&] {
        Run(1);  // settled at the base
        const float base = rifle.spread;
        EXPECT_FLOAT_EQ(base, rifle.BaseSpread());
        input->PressMouseButton(0);
        Tick(4);
        const float grown = rifle.spread - base;
        input->ReleaseMouseButton(0);
        return std::pair{base, grown};
    };
    const auto [standingBase, standing] = growth();
    // The stance comes in through the event alone, with no key pressed, so the second measurement
    // differs from the first only in being crouched.
    KitEvents::CallLocalPlayerStateChanged(PlayerState::Crouching);
    const auto [crouchedBase, crouched] = growth();
    EXPECT_FLOAT_EQ(crouchedBase, standingBase * 0.5f);
    EXPECT_NEAR(standing, 4 * perFrame, 1e-4f);
    // Half the growth of the same four frames: 4 × 0.5 = 2 times the value for one frame.
    EXPECT_NEAR(crouched, 2 * perFrame, 1e-4f);
}

TEST_F(GunAimTest, ReloadingIsTheStateReportedOverFiring) {
    Arm({kPistol});
    auto* view = player->GetComponent<PlayerNetworkView>();
    Gun().Reload(0);
    Tick(3);
    EXPECT_EQ(view->FPState(), static_cast<int>(PlayerFPState::Reloading));
}

TEST_F(GunAimTest, NothingFiresBeforeTheMatchHasStarted) {
    Arm({kPistol});
    // Switched off after Arm, which has already waited for the gun to be able to fire, so an
    // undrawn gun cannot be the reason that nothing happens.
    guns->SetGameStarted(false);
    Click();
    Tick(3);
    // The direct call goes round the mouse, so both ways in have to leave all 8 rounds in the
    // magazine.
    Gun().OnFire();
    EXPECT_EQ(Gun().bulletsLeft(), 8);
}

class MobileGunTest : public test::GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        // Set here, before a test calls Arm, so the guns are made with the mobile platform already
        // forced.
        GameSettings::Instance()->ForceMobilePlatform = true;
        GameObject* controls = GameObject::Create("MobileControls");
        fire = GameObject::Create("Fire", &controls->transform())->AddComponent<TouchButton>();
        aim = GameObject::Create("Aim", &controls->transform())->AddComponent<TouchButton>();
        engine->BeginBatch();
        auto* helper = controls->AddComponent<zr_TouchHelper>();
        // The helper gets its buttons before the batch closes. The middle button stays null; these
        // tests press only fire and aim.
        helper->SetButtons(fire, nullptr, aim);
        engine->EndBatch();
    }
    TouchButton* fire = nullptr;
    TouchButton* aim = nullptr;
};

TEST_F(MobileGunTest, TheFireButtonsTapFiresASingleShotAndHoldingFiresAnAutomatic) {
    Arm({kPistol, kRifle});
    ASSERT_TRUE(Gun().isMobileInput());
    fire->Press();
    Tick(3);
    // The button was down for three frames, yet a single-shot gun may spend only one round: 8
    // becomes 7.
    fire->Release();
    EXPECT_EQ(Gun().bulletsLeft(), 7) << "one shot per tap";
    zr_Gun& rifle = Draw(1);
    fire->Press();
    Run(0.5f);
    fire->Release();
    // Half a second at 0.1 s between shots gives five rounds, with one either way for where the
    // frames fall. Draw has waited until the rifle can fire, so the whole half second counts.
    EXPECT_NEAR(30 - rifle.bulletsLeft(), 5, 1);
    // Pressed and released before the next tick, so aiming seen two frames later cannot come from
    // a button still held.
    aim->Press();
    aim->Release();
    Tick(2);
    EXPECT_TRUE(rifle.isAiming()) << "the aim button toggles";
}

}  // namespace
}  // namespace zr
