// How each kind of gun fires: the automatic cadence, one bullet per trigger pull of a
// shotgun, bursts, the knife, thrown grenades, launched rounds and the fire-mode key.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/input/KeyCode.h"
#include "game/gunplay/sight/SightController.h"
#include "game/weapons/WeaponData.h"
#include "kit/network/PlayerNetworkView.h"
#include "kit/projectile/Projectile.h"
#include "tests/game/gunplay/gun/GunFixture.h"

namespace zr {
namespace {

// Weapons of the shipped catalogue these tests lean on.
constexpr int kRifle = 8;       // automatic, 0.1 s between shots, 30 rounds
constexpr int kShotgun = 3;     // ten pellets a pull
constexpr int kBurstRifle = 5;  // three-round bursts
constexpr int kKnife = 1;
constexpr int kGrenade = 10;
constexpr int kLauncher = 11;
constexpr int kPistol = 0;

class GunFireTest : public test::GunTest {};

TEST_F(GunFireTest, AnAutomaticFiresAtMostOncePerFrameAndNeverMakesUpForAPause) {
    Arm({kRifle});
    zr_Gun& rifle = Gun();
    ASSERT_FLOAT_EQ(rifle.Info->FireRate, 0.1f);
    // A frame is a third of the firing interval, so a correct cadence leaves about two frames
    // without a shot between any two shots.
    const float frame = 1.0f / 30;
    input->PressMouseButton(0);
    // The magazine is compared before and after every single frame. The total alone would not show
    // two rounds leaving in one frame followed by a longer gap.
    int shots = 0, most = 0;
    for (int i = 0; i < 30; ++i) {
        const int before = rifle.bulletsLeft();
        Tick(1, frame);
        most = std::max(most, before - rifle.bulletsLeft());
        shots += before - rifle.bulletsLeft();
    }
    EXPECT_EQ(most, 1);
    EXPECT_NEAR(shots, 10, 1) << "a second at 30 frames per second";
    input->ReleaseMouseButton(0);
    // The trigger rests for a second, which is ten intervals. A gun that saved up the elapsed time
    // would spend several rounds on the next press.
    Tick(30, frame);
    input->PressMouseButton(0);
    const int before = rifle.bulletsLeft();
    Tick(1, frame);
    EXPECT_EQ(before - rifle.bulletsLeft(), 1) << "the pause is not fired off at once";
}

TEST_F(GunFireTest, AShotgunPullFiresAllItsPelletsForOneRound) {
    Arm({kShotgun});
    zr_Gun& shotgun = Gun();
    ASSERT_EQ(shotgun.pelletsPerShot, 10);
    const int before = shotgun.bulletsLeft();
    Click();
    Tick(2);
    EXPECT_EQ(shotgun.bulletsLeft(), before - 1);
    // The counter follows spawned bullets and the magazine follows rounds, so together they tell
    // ten pellets for one round from ten rounds fired.
    EXPECT_EQ(bulletsSpawned, 10);
}

TEST_F(GunFireTest, ABurstFiresItsRoundsPerPressSpacedByTheLag) {
    Arm({kBurstRifle});
    zr_Gun& burst = Gun();
    const int before = burst.bulletsLeft();
    // The button is already released when the frame runs, so the burst has to finish by itself
    // once it has started.
    Click();
    // Three lags cover the gaps between the rounds, and the extra 0.1 s leaves room for the frame
    // that starts the burst and the one that ends it.
    Run(burst.lagBetweenShots * 3 + 0.1f);
    EXPECT_EQ(before - burst.bulletsLeft(), burst.roundsPerBurst);
    EXPECT_FALSE(burst.isBursting);
    Run(1);
    EXPECT_EQ(before - burst.bulletsLeft(), burst.roundsPerBurst) << "one burst per press";
}

TEST_F(GunFireTest, TheKnifeAttacksAtItsCadenceAgainAndAgainWithoutSpendingRounds) {
    auto* sight = GameObject::Create("Sight")->AddComponent<SightController>();
    Arm({kKnife});
    zr_Gun& knife = Gun();
    auto* view = player->GetComponent<PlayerNetworkView>();
    for (int i = 0; i < 3; ++i) {
        Click();
        Tick(2);
        // Waits out the knife's interval, so the next press of the loop, and the first one after
        // it, count as new attacks.
        Run(knife.Info->FireRate);
    }
    EXPECT_EQ(view->fireCount(), 3);
    EXPECT_EQ(sight->shotsTold(), 3) << "the sight hears of each attack once";
    EXPECT_EQ(knife.bulletsLeft(), 1);
    // This press lands after the interval and raises the count from 3 to 4. The next comes only
    // two frames later and must leave it at 4.
    Click();
    Tick(2);
    Click();
    Tick(2);
    EXPECT_EQ(view->fireCount(), 4) << "a second press within the cadence does not attack";
}

TEST_F(GunFireTest, AGrenadeIsThrownReloadedAndTheGunGoesBackWhenNoneAreLeft) {
    Arm({kPistol, kGrenade});
    Draw(1);
    zr_Gun& grenade = Gun();
    int explosions = 0;
    auto counted = Projectile::onExploded().Scoped([&](const Projectile&, const glm::vec3&, GameObject*) { ++explosions; });
    // One grenade in hand plus the reserve. It is read before the first throw, since the reserve
    // goes down as the grenade is reloaded.
    const int throws = 1 + grenade.Ammo.numberOfClips;
    for (int i = 0; i < throws; ++i) {
        // Both conditions have to hold before the click. A press while the gun is still reloading
        // or within its interval would be lost, and the explosions would no longer match the
        // throws.
        ASSERT_TRUE(RunUntil([&] { return grenade.m_CanFire() && grenade.FireRatePassed(); }, 10)) << "throw " << i;
        Click();
        Tick(2);
        ASSERT_TRUE(RunUntil([&] { return !grenade.grenadeFired; }, 5));
    }
    EXPECT_TRUE(RunUntil([&] { return guns->CurrentIndex() == 0 && !guns->isSwitching(); }, 10))
        << "with nothing left to throw the player gets the previous weapon back";
    // The switch back can come before the last grenade goes off, so its explosion is given time
    // before the count.
    Run(4);
    EXPECT_EQ(explosions, throws);
}

TEST_F(GunFireTest, ALauncherFiresThroughItsBindingWithoutAnUnknownType) {
    Arm({kLauncher});
    zr_Gun& launcher = Gun();
    // The capture opens after Arm, so the search covers the messages of the shot and not those of
    // making the player.
    LogCapture log;
    Click();
    ASSERT_TRUE(RunUntil([&] { return launcher.bulletsLeft() == 0; }, 2));
    EXPECT_FALSE(log.Contains("Unknown gun type"));
    EXPECT_EQ(player->GetComponent<PlayerNetworkView>()->grenadeCount(), 1);
    EXPECT_TRUE(RunUntil([&] { return launcher.bulletsLeft() == 1; }, 10)) << "and reloads by itself";
}

TEST_F(GunFireTest, TheFireModeKeyCyclesTheModesTheGunAllows) {
    Arm({kRifle});
    zr_Gun& rifle = Gun();
    // The key changes the type inside Info, so the first value is kept here and written back at
    // the end.
    const GunType original = rifle.Info->Type;
    std::vector<GunType> modes;
    for (int i = 0; i < 3; ++i) {
        input->TapKey(KeyCode::B);
        Tick(3);
        modes.push_back(rifle.Info->Type);
    }
    // Three presses come full circle to automatic. That is also the starting point of the next
    // press, which skips the burst once CanSemi is off.
    EXPECT_EQ(modes, (std::vector<GunType>{GunType::Burst, GunType::Pistol, GunType::Machinegun}));
    rifle.CanSemi = false;
    input->TapKey(KeyCode::B);
    Tick(3);
    EXPECT_EQ(rifle.Info->Type, GunType::Pistol) << "an automatic without bursts goes to single shots";
    rifle.Info->Type = original;
}

TEST_F(GunFireTest, AnEmptyMagazineClicksAndFiresNothing) {
    Arm({kPistol});
    zr_Gun& pistol = Gun();
    // With automatic reloading on, the magazine could fill again during the two ticks and hide
    // whether the click fired anything.
    pistol.AutoReload = false;
    pistol.Ammo.bulletsLeft = 0;
    Click();
    Tick(2);
    EXPECT_EQ(pistol.bulletsLeft(), 0);
    EXPECT_EQ(bulletsSpawned, 0);
}

}  // namespace
}  // namespace zr
