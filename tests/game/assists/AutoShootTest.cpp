// Auto-shoot: when it fires, its charge bar, the moment of grace after a shot and the fire button
// it hides.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/assists/zr_AutoWeaponFire.h"
#include "game/config/GameOptions.h"
#include "game/weapons/WeaponData.h"
#include "tests/game/assists/AssistFixture.h"

namespace zr {
namespace {

constexpr int kKnife = 1;
constexpr int kGrenade = 10;
constexpr int kRifle = 4;

// Aims a rifle at one enemy 10 m ahead. Tests pick the waiting time with Wield, turn the eyes,
// then call Fire once after each Tick, since the charge grows from frame to frame.
class AutoShootTest : public test::AssistFixture {
protected:
    void SetUp() override {
        AssistFixture::SetUp();
        GameOptions::SetAutoShoot(true);
        MakePlayer(kRifle);
        bar = GameObject::Create("Bar");
        fill = GameObject::Create("Fill", &bar->transform())->AddComponent<Image>();
        button = GameObject::Create("Fire");
        autoFire = GameObject::Create("AutoFire")->AddComponent<zr_AutoWeaponFire>();
        autoFire->BarUI = bar;
        autoFire->BarImage = fill;
        autoFire->fireButton = button;
        // Starts hidden, so a visible bar in a test was switched on by the auto-fire.
        bar->SetActive(false);
        enemy = &MakeBot(1, {0, 0, 10});
    }
    // A weapon like the rifle that waits `seconds` on a target.
    void Wield(float seconds, int id = kRifle) {
        // Changes the shared weapon table, so the time stays until the next Wield of that id.
        // OnChangeWeapon follows so that the new value is in place when the weapon is taken up.
        WeaponData::Instance().GetWeapon(id).WaitToFireTime = seconds;
        autoFire->OnChangeWeapon(id);
    }
    void AimAtEnemy() { LookAt({0, 1.2f, 10}); }
    void AimAway() { LookAt({10, 1.6f, 10}); }
    // Frames until the first shot (at most `limit`); -1 when none came.
    int FramesToShot(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            if (autoFire->Fire()) return frame;
        }
        return -1;
    }
    bool FireNextFrame() {
        Tick();
        return autoFire->Fire();
    }

    GameObject* bar = nullptr;
    GameObject* button = nullptr;
    Image* fill = nullptr;
    zr_AutoWeaponFire* autoFire = nullptr;
    BotController* enemy = nullptr;
};

// One frame of a one-second wait fills 1/60 of the bar. That frame is already spent when
// FramesToShot starts counting, hence 60 give or take one.
TEST_F(AutoShootTest, ALongWaitFillsTheBarOverOneSecondAndAShortOneShowsNone) {
    Wield(1.0f);
    AimAtEnemy();
    Tick();
    autoFire->Fire();
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_NEAR(fill->fillAmount(), 1.0f / 60, 1e-4f);
    EXPECT_NEAR(FramesToShot(70), 60, 1) << "the first shot comes once a second has been charged";
    EXPECT_FALSE(bar->activeSelf()) << "the bar goes when it fires";

    AimAway();
    // Half a second away outlasts the grace after a shot, so the following Fire drops the old
    // charge before the short wait is tried.
    Run(0.5f);
    autoFire->Fire();
    Wield(0.3f);
    AimAtEnemy();
    // 25 frames are about 0.42 s, enough to cover the whole 0.3 s wait and the shots after it.
    for (int frame = 0; frame < 25; ++frame) {
        FireNextFrame();
        EXPECT_FALSE(bar->activeSelf()) << "frame " << frame;
    }
}

TEST_F(AutoShootTest, AGlanceAwayRightAfterAShotKeepsTheChargeButOneWhileChargingLosesIt) {
    Wield(0.5f);
    AimAtEnemy();
    // Half a second is 30 frames of charging, and the shot comes on the one after.
    ASSERT_EQ(FramesToShot(40), 31);
    AimAway();
    for (int frame = 0; frame < 6; ++frame) EXPECT_FALSE(FireNextFrame());  // 0.1 s away
    AimAtEnemy();
    // This is the seventh frame since the shot, about 0.12 s, so it fires without charging again.
    EXPECT_TRUE(FireNextFrame()) << "within 0.22 s of the last shot the charge is kept";
    EXPECT_EQ(autoFire->pulls(), 2) << "firing again after a pause is a pull of its own";

    AimAway();
    Run(0.3f);
    autoFire->Fire();
    AimAtEnemy();
    // 15 frames charge 0.25 s, above the 0.2 checked below but short of the 0.5 needed to fire.
    for (int frame = 0; frame < 15; ++frame) FireNextFrame();
    EXPECT_GT(autoFire->waitTime(), 0.2f);
    AimAway();
    FireNextFrame();
    EXPECT_EQ(autoFire->waitTime(), 0) << "no shot lately: looking away loses the charge at once";
    EXPECT_EQ(fill->fillAmount(), 0);
}

// With no wait, being on target is enough to fire at once. Each refusal changes one condition and
// puts it back, so the earlier cases don't mask the later ones.
TEST_F(AutoShootTest, OnlyALivingEnemyWithinReachIsShotAt) {
    Wield(0);
    AimAtEnemy();
    EXPECT_TRUE(FireNextFrame());
    enemy->RoomMember->IsPlayerAlly = true;
    EXPECT_FALSE(FireNextFrame()) << "an ally";
    enemy->RoomMember->IsPlayerAlly = false;
    enemy->RoomMember->IsAlive = false;
    EXPECT_FALSE(FireNextFrame()) << "a dead bot";
    enemy->RoomMember->IsAlive = true;
    Wield(0, kKnife);
    EXPECT_FALSE(FireNextFrame()) << "10 m is beyond a knife's 3 m";
    MoveBot(*enemy, {0, 0, 2.5f});
    LookAt({0, 1.2f, 2.5f});
    EXPECT_TRUE(FireNextFrame());
    Wield(0, kGrenade);
    EXPECT_FALSE(FireNextFrame()) << "grenades are never thrown by themselves";
    // Back to the rifle, which may fire here, so only the option can hold the shot back.
    Wield(0);
    GameOptions::SetAutoShoot(false);
    EXPECT_FALSE(FireNextFrame()) << "the option is off";
}

TEST_F(AutoShootTest, TheFireButtonShowsExactlyWhileAutoShootIsOff) {
    Tick();
    EXPECT_FALSE(button->activeSelf());
    GameOptions::SetAutoShoot(false);
    // The button follows the option on a frame, not inside SetAutoShoot, so a Tick is needed
    // before the check.
    Tick();
    EXPECT_TRUE(button->activeSelf());
}

}  // namespace
}  // namespace zr
