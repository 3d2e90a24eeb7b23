// A gun's rounds: the magazine, the reserve (whole magazines or loose bullets, as the game data
// counts them) and the reserve's cap for pick-ups, with the moves a reload and a pick-up make.
#pragma once

#include "game/weapons/AmmunitionType.h"

namespace zr {

struct GunAmmunition {
    int bulletsLeft = 0;        // in the magazine
    int bulletsPerClip = 0;     // magazine size
    int numberOfClips = 0;      // the reserve: magazines (Clips) or bullets (Bullets)
    int maxNumberOfClips = 10;  // cap of the reserve on Clips pick-ups
    AmmunitionType AmmoType = AmmunitionType::Bullets;

    // A full magazine; unless `initial`, a Bullets reserve given in magazines becomes bullets.
    void Setup(bool initial);
    bool HasReserve() const { return numberOfClips > 0; }
    bool IsFull() const { return bulletsLeft >= bulletsPerClip; }
    // What a bullet-by-bullet reload loads: the room in the magazine, at most the reserve.
    int BulletsToLoad() const;
    // Clips mode takes the new magazine out of the reserve (the old one's rounds are lost).
    void TakeMagazine();
    // Fills the magazine: Clips mode to full, Bullets mode from the reserve.
    void FillMagazine();
    // Loads `count` bullets (taken from the reserve in Bullets mode).
    void AddBullet(int count);
    // A pick-up. Clips mode adds magazines up to the cap; Bullets mode adds `projectiles` for a
    // grenade, else bullets plus whole magazines (no cap). Returns what was added, for the
    // notice (0 in Clips mode).
    int PickUp(int bullets, int clips, int projectiles, bool isGrenade);
    // The reserve in whole magazines (0 for a gun without a magazine).
    int GetCompactClips() const { return bulletsPerClip > 0 ? numberOfClips / bulletsPerClip : 0; }
};

}  // namespace zr
