/*
 * Moves rounds between reserve and magazine, with AmmoType deciding what numberOfClips counts.
 * Setup comes first and must run only once when not initial, since each such run multiplies a
 * Bullets reserve again: 3 clips of 30 become 90.
 */
#include "game/gunplay/gun/GunAmmunition.h"

#include <algorithm>

namespace zr {

void GunAmmunition::Setup(bool initial) {
    bulletsLeft = bulletsPerClip;
    if (!initial && AmmoType == AmmunitionType::Bullets) numberOfClips *= bulletsPerClip;
}

// With 22 of 30 loaded and 5 in reserve this gives min(8, 5) = 5; the outer max turns an overfull
// magazine's negative room into 0.
int GunAmmunition::BulletsToLoad() const { return std::max(std::min(bulletsPerClip - bulletsLeft, numberOfClips), 0); }

void GunAmmunition::TakeMagazine() {
    if (AmmoType == AmmunitionType::Clips) numberOfClips = std::max(numberOfClips - 1, 0);
}

void GunAmmunition::FillMagazine() {
    if (AmmoType == AmmunitionType::Clips) {
        // The reserve stays as it is here; TakeMagazine does that part.
        bulletsLeft = bulletsPerClip;
        return;
    }
    const int moved = BulletsToLoad();
    bulletsLeft += moved;
    numberOfClips -= moved;
}

void GunAmmunition::AddBullet(int count) {
    bulletsLeft += count;
    if (AmmoType == AmmunitionType::Bullets) numberOfClips = std::max(numberOfClips - count, 0);
}

int GunAmmunition::PickUp(int bullets, int clips, int projectiles, bool isGrenade) {
    if (AmmoType == AmmunitionType::Clips) {
        if (numberOfClips < maxNumberOfClips) numberOfClips = std::min(numberOfClips + clips, maxNumberOfClips);
        return 0;
    }
    const int added = isGrenade ? projectiles : bullets + bulletsPerClip * clips;
    numberOfClips += added;
    return added;
}

}  // namespace zr
