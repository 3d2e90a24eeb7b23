// An explosion's leftovers: destroyed `lifetime` seconds after their first frame.
#pragma once

#include "game/gunplay/effects/TimedDestruction.h"

namespace zr {

class FieldReader;

class DestroyExplosion : public TimedDestruction {
public:
    float lifetime = 5;  // seconds

    float Lifetime() const override { return lifetime; }
    // Fields: "lifetime".
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
