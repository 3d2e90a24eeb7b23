// The damage of a bullet on a player's hit box worked out on paper, from the weapon's numbers
// and where the shot came from: the duel prints it beside what the game did.
#pragma once

namespace zr {

struct HitPrediction {
    int record = 0;    // the hit record's damage: base × fall-off, truncated
    int onBox = 0;     // × the box's multiplier, truncated
    int toArmour = 0;  // what the armour soaks (armoured boxes only)
    int toHealth = 0;  // what comes off the health (before the health runs out)
    bool head = false;
    bool armoured = false;
};

class DuelFormula {
public:
    // Fall-off: 1 under 10 m, else `coef` ^ (distance / 10).
    static float FallOff(float coef, float distance);
    // A bullet of `damage` with fall-off `coef` from `distance` metres on the box of `bone`
    // (a humanoid bone number) of a player with `armour` points.
    static HitPrediction Bullet(float damage, float coef, float distance, int bone, int armour);
    // A knife's blow of `damage`: no fall-off, the box's multiplier and the armour as a bullet's.
    static HitPrediction Knife(float damage, int bone, int armour) {
        return Bullet(damage, 1, 0, bone, armour);
    }
    // A blast of `damage` and `radius` metres at `distance` metres: scaled down to 0 at the edge,
    // never armoured.
    static int Blast(float damage, float radius, float distance);
};

}  // namespace zr
