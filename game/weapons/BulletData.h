// What one gun's shots carry: damage, spread, speed, fall-off and who fired. A gun owns one and
// refreshes it before every shot; all its bullets share it.
#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace zr {

struct ZOLTPlayer;

struct BulletData {
    static constexpr float DAMAGE_DISTANCE_REDUCING_STEP = 10.0f;  // metres

    std::string WeaponName;
    float Damage = 0.0f;
    glm::vec3 Position{0.0f};  // shooter's root when the shot was built: origin of the fall-off distance
    float ImpactForce = 0.0f;
    float MaxSpread = 0.0f;
    float Spread = 0.0f;
    float Speed = 0.0f;                   // metres per second
    float distanceDamageReducing = 1.0f;  // fall-off base
    float headDamageCoef = 1.0f;
    float LifeTime = 0.0f;  // from the weapon's Range
    int WeaponID = 0;
    bool isNetwork = false;  // a remote copy: deals no damage
    int ActorViewID = 0;
    ZOLTPlayer* ZOLTActor = nullptr;  // the shooter's player record; the game manager owns it

    // Damage multiplier at `distance` metres: 1 under 10 m, else the base raised to distance / 10
    // (not clamped: a base above 1 grows with distance).
    float CalculateDamageReduce(float distance) const;
};

}  // namespace zr
