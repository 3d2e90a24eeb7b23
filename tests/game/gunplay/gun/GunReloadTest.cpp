// Reloads in both ways the game data counts a reserve, an empty reserve, a press during a
// reload, and a reload broken off by a weapon switch.
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/Label.h"
#include "game/match/zr_GameData.h"
#include "tests/game/gunplay/gun/GunFixture.h"

namespace zr {
namespace {

constexpr int kRifle = 8;   // 30 rounds, four magazines in reserve
constexpr int kPistol = 0;  // 8 rounds

class GunReloadTest : public test::GunTest {
protected:
    void Reload() {
        input->TapKey(KeyCode::R);
        // Gives the key two frames to start the reload. Without the check that it has begun, the
        // wait below would end at once on a gun that never reloaded.
        Tick(2);
        ASSERT_TRUE(Gun().isReloading);
        ASSERT_TRUE(RunUntil([&] { return !Gun().isReloading; }, 10));
    }
    void FireRounds(int rounds) {
        // The goal is fixed before the trigger goes down. The wait stops in the frame that reaches
        // it, and as an automatic spends at most one round a frame, 20 rounds from 30 leave
        // exactly 10.
        const int target = Gun().bulletsLeft() - rounds;
        input->PressMouseButton(0);
        ASSERT_TRUE(RunUntil([&] { return Gun().bulletsLeft() <= target; }, 10));
        input->ReleaseMouseButton(0);
        Tick(2);
    }
};

TEST_F(GunReloadTest, CountingMagazinesAReloadTakesAWholeMagazineWhateverWasLeft) {
    // Chosen before Arm, because a gun converts its reserve when it is set up. Counted in bullets,
    // these four magazines would have become 120.
    zr_GameData::Instance()->AmmoType = AmmunitionType::Clips;
    Arm({kRifle});
    ASSERT_EQ(Gun().Ammo.numberOfClips, 4);
    FireRounds(20);
    ASSERT_EQ(Gun().bulletsLeft(), 10);
    Reload();
    // The 10 rounds still in the magazine are given up: it holds 30 afterwards, not 40, and the
    // reserve drops from 4 to 3.
    EXPECT_EQ(Gun().bulletsLeft(), 30);
    EXPECT_EQ(Gun().Ammo.numberOfClips, 3);
    EXPECT_EQ(reserve->text(), "3");
}

TEST_F(GunReloadTest, CountingBulletsAReloadMovesOnlyWhatTheReserveHas) {
    Arm({kRifle});
    zr_Gun& rifle = Gun();
    FireRounds(20);
    // Replaced after the firing, so the magazine has room for 20 but the reserve holds only 5: 10
    // + 5 = 15.
    rifle.Ammo.numberOfClips = 5;
    Reload();
    EXPECT_EQ(rifle.bulletsLeft(), 15);
    EXPECT_EQ(rifle.Ammo.numberOfClips, 0);
    EXPECT_EQ(magazine->text(), "15");
}

TEST_F(GunReloadTest, WithNothingLeftAReloadOnlyLetsTheGunAimAndFireAgain) {
    Arm({kPistol});
    zr_Gun& pistol = Gun();
    pistol.Ammo.bulletsLeft = 0;
    pistol.Ammo.numberOfClips = 0;
    // Both flags are forced down, so finding them up again shows that the reload call raised them
    // even though it had nothing to load.
    pistol.CanFire = pistol._canAim = false;
    pistol.Reload(0);
    Tick();
    EXPECT_FALSE(pistol.isReloading);
    EXPECT_TRUE(pistol.CanFire);
    EXPECT_TRUE(pistol._canAim);
    EXPECT_EQ(pistol.bulletsLeft(), 0);
}

TEST_F(GunReloadTest, APressDuringAReloadCancelsItAndFiresWhenRoundsAreLeft) {
    Arm({kPistol});
    zr_Gun& pistol = Gun();
    // One round is spent so that the magazine has room for a reload, and the 7 left are what allow
    // the later press to break it off.
    Click();
    Tick(2);
    ASSERT_EQ(pistol.bulletsLeft(), 7);
    input->TapKey(KeyCode::R);
    Tick(20);
    ASSERT_TRUE(pistol.isReloading);
    Run(0.3f);
    Click();
    Tick(2);
    EXPECT_FALSE(pistol.isReloading) << "the reload is called off";
    // 7 - 1 = 6, so the cancelled reload has added nothing to the magazine before the shot.
    EXPECT_EQ(pistol.bulletsLeft(), 6) << "and the shot goes";
}

TEST_F(GunReloadTest, APressDuringAReloadOfAnEmptyMagazineDoesNotCancelIt) {
    Arm({kPistol});
    zr_Gun& pistol = Gun();
    // With no round to fire, the press has nothing to gain from cancelling, so the reload runs on
    // and fills all 8.
    pistol.Ammo.bulletsLeft = 0;
    pistol.Reload(0);
    Tick(5);
    ASSERT_TRUE(pistol.isReloading);
    Click();
    Tick(2);
    EXPECT_TRUE(pistol.isReloading);
    ASSERT_TRUE(RunUntil([&] { return !pistol.isReloading; }));
    EXPECT_EQ(pistol.bulletsLeft(), 8);
}

TEST_F(GunReloadTest, AReloadBrokenOffByASwitchGoesOnWithoutASecondMagazine) {
    zr_GameData::Instance()->AmmoType = AmmunitionType::Clips;
    Arm({kRifle, kPistol});
    zr_Gun& rifle = Gun();
    FireRounds(5);
    input->TapKey(KeyCode::R);
    // Lands about halfway through the reload, when a magazine has left the reserve but is not
    // loaded yet. Much earlier or later, the switch would not interrupt that stage.
    Run(0.2f + rifle.CurrentUpgrade.ReloadTime * 0.5f);
    ASSERT_TRUE(rifle.isReloading);
    // Read in mid-reload, so the magazine in hand is already taken off. An equal count at the end
    // means that no second one was taken.
    const int reserveBefore = rifle.Ammo.numberOfClips;
    Draw(1);
    EXPECT_TRUE(rifle.inReloadMode);
    Draw(0);
    // No key is pressed after the gun is drawn again: the reload has to resume by itself. The
    // round count is part of the condition because the flag alone could be down before it does.
    ASSERT_TRUE(RunUntil([&] { return !rifle.isReloading && rifle.bulletsLeft() == 30; }, 10));
    EXPECT_EQ(rifle.Ammo.numberOfClips, reserveBefore) << "the magazine taken before the switch is the one loaded";
    EXPECT_FALSE(rifle.inReloadMode);
}

}  // namespace
}  // namespace zr
