// Fades its mesh's material out over ten seconds (alpha down by a tenth a second) and destroys
// the object ten seconds after its first frame.
#pragma once

#include "engine/core/Handle.h"
#include "game/gunplay/effects/TimedDestruction.h"

namespace zr {

class MeshRenderer;

class FadeAway : public TimedDestruction {
public:
    static constexpr float kSeconds = 10;

    float Lifetime() const override { return kSeconds; }

protected:
    void Start() override;
    void Step() override;

private:
    Handle<MeshRenderer> _renderer;
};

}  // namespace zr
