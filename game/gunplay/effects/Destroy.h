// A tumbling piece of debris: it turns by a few random whole degrees every frame (up to 9 about
// x, 14 about y, 21 about z) and is destroyed `lifetime` seconds after its first frame.
#pragma once

#include "game/gunplay/effects/TimedDestruction.h"

namespace zr {

class FieldReader;

class Destroy : public TimedDestruction {
public:
    float lifetime = 2;  // seconds

    float Lifetime() const override { return lifetime; }
    // Fields: "lifetime".
    void Deserialize(const FieldReader& in);

protected:
    void Step() override;
};

}  // namespace zr
