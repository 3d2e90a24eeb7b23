/*
 * Loads the lifetime and adds a random turn to each frame of the base class's countdown.
 */
#include "game/gunplay/effects/Destroy.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace zr {

void Destroy::Deserialize(const FieldReader& in) {
    in.Read("lifetime", lifetime);
}

void Destroy::Step() {
    // Not scaled by frame time, so the tumbling is faster at higher frame rates.
    const glm::vec3 turn(static_cast<float>(Random::Range(0, 10)), static_cast<float>(Random::Range(0, 15)),
                         static_cast<float>(Random::Range(0, 22)));
    transform().Rotate(turn);
}

}  // namespace zr
