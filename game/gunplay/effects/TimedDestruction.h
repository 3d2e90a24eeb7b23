// What DestroyExplosion, Destroy and FadeAway share: every frame they ask for their object's
// destruction `lifetime` seconds later, and the first ask is the one that counts, so the object
// goes that long after its first frame (game time).
#pragma once

#include "engine/core/Component.h"

namespace zr {

class TimedDestruction : public Component {
public:
    // Seconds from the first frame to the destruction.
    virtual float Lifetime() const = 0;

protected:
    void Update() override;
    // Each frame's own work, before the ask.
    virtual void Step() {}

private:
    bool _asked = false;
    double _due = 0;
};

}  // namespace zr
