// The moves of a gun's rounds, in both ways of counting the reserve.
#include <gtest/gtest.h>

#include "game/gunplay/gun/GunAmmunition.h"

namespace zr {
namespace {

// Builds the state field by field without calling Setup, so the reserve is taken exactly as given.
// Under Bullets it therefore means magazines to a test that calls Setup next, and loose bullets to
// one that does not.
GunAmmunition Rounds(AmmunitionType type, int left, int magazine, int reserve, int cap = 10) {
    GunAmmunition a;
    a.AmmoType = type;
    a.bulletsLeft = left;
    a.bulletsPerClip = magazine;
    a.numberOfClips = reserve;
    a.maxNumberOfClips = cap;
    return a;
}

TEST(GunAmmunitionTest, SetUpFillsTheMagazineAndTurnsABulletReserveIntoBullets) {
    GunAmmunition bullets = Rounds(AmmunitionType::Bullets, 0, 30, 4);
    // Four magazines of 30 become 120 bullets, and the compact count divides them back to 4. Under
    // Clips the reserve stays at 4.
    bullets.Setup(false);
    EXPECT_EQ(bullets.bulletsLeft, 30);
    EXPECT_EQ(bullets.numberOfClips, 120);
    EXPECT_EQ(bullets.GetCompactClips(), 4);
    GunAmmunition clips = Rounds(AmmunitionType::Clips, 0, 30, 4);
    clips.Setup(false);
    EXPECT_EQ(clips.numberOfClips, 4);
}

TEST(GunAmmunitionTest, PickUpsFollowTheWayTheReserveIsCounted) {
    // Each row gives the reserve before, the three amounts picked up, then the reserve after and
    // the returned count. In the third row 5 + 7 + 2 × 30 = 72, of which 67 are new. The Clips
    // rows return 0 even when the reserve rises from 9 to 10.
    struct Case {
        AmmunitionType type;
        int reserve, bullets, clips, projectiles;
        bool grenade;
        int expected, added;
    };
    const Case cases[] = {
        {AmmunitionType::Clips, 9, 0, 3, 0, false, 10, 0},     // capped
        {AmmunitionType::Clips, 10, 0, 3, 0, false, 10, 0},    // already at the cap
        {AmmunitionType::Bullets, 5, 7, 2, 0, false, 72, 67},  // loose bullets and whole magazines, no cap
        {AmmunitionType::Bullets, 1, 7, 2, 3, true, 4, 3},     // grenades count projectiles
    };
    for (const Case& c : cases) {
        GunAmmunition a = Rounds(c.type, 0, 30, c.reserve);
        EXPECT_EQ(a.PickUp(c.bullets, c.clips, c.projectiles, c.grenade), c.added);
        EXPECT_EQ(a.numberOfClips, c.expected);
    }
}

TEST(GunAmmunitionTest, ABulletByBulletReloadLoadsTheRoomInTheMagazineAtMostTheReserve) {
    // The smaller of room and reserve: 6 - 2 = 4 with ten in reserve, but only 3 when the reserve
    // holds three.
    EXPECT_EQ(Rounds(AmmunitionType::Bullets, 2, 6, 10).BulletsToLoad(), 4);
    EXPECT_EQ(Rounds(AmmunitionType::Bullets, 2, 6, 3).BulletsToLoad(), 3);
    GunAmmunition a = Rounds(AmmunitionType::Bullets, 2, 6, 3);
    a.AddBullet(3);
    EXPECT_EQ(a.bulletsLeft, 5);
    EXPECT_EQ(a.numberOfClips, 0);
}

}  // namespace
}  // namespace zr
