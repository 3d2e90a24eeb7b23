/*
 * Works out bullet and blast damage as pure arithmetic, truncating to whole points after each
 * scaling.
 */
#include "apps/zrsim/DuelFormula.h"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

constexpr int kHead = 10, kChest = 8;

}  // namespace

float DuelFormula::FallOff(float coef, float distance) {
    return distance < 10 ? 1.0f : std::pow(coef, distance / 10);
}

HitPrediction DuelFormula::Bullet(float damage, float coef, float distance, int bone, int armour) {
    HitPrediction p;
    p.head = bone == kHead;
    p.armoured = bone == kHead || bone == kChest;
    // Damage 40, coef 0.9, 20 m, head, 50 armour: 40 × 0.81 = 32.4 gives record 32, onBox 320, 50
    // soaked and 270 to health.
    p.record = static_cast<int>(std::trunc(damage * FallOff(coef, distance)));
    p.onBox = static_cast<int>(std::trunc(static_cast<float>(p.record) * (p.head ? 10.0f : 1.0f)));
    p.toArmour = p.armoured ? std::min(p.onBox, std::max(armour, 0)) : 0;
    p.toHealth = p.onBox - p.toArmour;
    return p;
}

int DuelFormula::Blast(float damage, float radius, float distance) {
    if (radius <= 0) return 0;
    const int full = static_cast<int>(std::trunc(damage));
    // Past the radius the product is negative, and the clamp makes it 0.
    return std::clamp(static_cast<int>(std::trunc(damage * (radius - distance) / radius)), 0, full);
}

}  // namespace zr
