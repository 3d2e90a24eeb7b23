/*
 * Each Update runs Step, then checks a due time fixed on the first frame, so later changes of
 * Lifetime() have no effect.
 */
#include "game/gunplay/effects/TimedDestruction.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zr {

void TimedDestruction::Update() {
    Step();
    const double now = Engine::Current().time().time;
    if (!_asked) {
        _asked = true;
        _due = now + Lifetime();
    }
    if (now >= _due) Object::Destroy(&gameObject());
}

}  // namespace zr
