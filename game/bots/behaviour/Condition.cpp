/*
 * Draws scores from the two ranges read from data. Each call draws afresh, so the same situation
 * can score differently at the next evaluation.
 */
#include "game/bots/behaviour/Condition.h"

#include <glm/vec2.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"

namespace zr {

float Condition::TrueProbability() const {
    return Random::Range(_trueProbabilityFromTo.from, _trueProbabilityFromTo.to);
}

float Condition::FalseProbability() const {
    return Random::Range(_falseProbabilityFromTo.from, _falseProbabilityFromTo.to);
}

void Condition::Deserialize(const FieldReader& in) {
    ReadFromTo(in, "_falseProbabilityFromTo", _falseProbabilityFromTo);
    ReadFromTo(in, "_trueProbabilityFromTo", _trueProbabilityFromTo);
}

bool ReadFromTo(const FieldReader& in, const char* field, Condition::FromTo& out) {
    // Starts from the current range and writes it back only after a successful read, so defaults
    // such as Strafe's 2 to 5 survive a failed one.
    glm::vec2 value{out.from, out.to};
    if (!in.Read(field, value)) return false;
    out = {value.x, value.y};
    return true;
}

}  // namespace zr
