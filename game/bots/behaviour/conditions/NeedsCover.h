// Holds while the bot is hurt below its tier's cover threshold (a share of its full health), or,
// with _whenReloading, while its gun reloads: the moments a careful fighter gets out of sight.
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class NeedsCover : public Condition {
public:
    float Probability() override;
    // Fields: those of every condition and "_whenReloading" (bool, default true).
    void Deserialize(const FieldReader& in) override;

private:
    bool _whenReloading = true;
};

}  // namespace zr
