/*
 * Computes distance fall-off for a bullet's damage: base 0.9 at 25 m gives 0.9^2.5, about 0.77.
 */
#include "game/weapons/BulletData.h"

#include <cmath>

namespace zr {

float BulletData::CalculateDamageReduce(float distance) const {
    if (distance < DAMAGE_DISTANCE_REDUCING_STEP) return 1.0f;
    return std::pow(distanceDamageReducing, distance / DAMAGE_DISTANCE_REDUCING_STEP);
}

}  // namespace zr
