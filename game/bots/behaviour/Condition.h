// Scores an action: a random draw from the true range when its test holds, from the false range
// otherwise. Overlapping ranges make the choice a weighted lottery.
#pragma once

#include <memory>

#include "game/bots/behaviour/ActionComponent.h"

namespace zr {

class FieldReader;

class Condition : public ActionComponent {
public:
    struct FromTo {
        float from = 0;
        float to = 0;
    };

    // This evaluation's score; the base scores 0.
    virtual float Probability() { return 0; }
    float TrueProbability() const;
    float FalseProbability() const;

    // Fields: "_falseProbabilityFromTo", "_trueProbabilityFromTo" (each [from, to]).
    void Deserialize(const FieldReader& in) override;

protected:
    // The draw of the range that `holds` selects.
    float Draw(bool holds) const { return holds ? TrueProbability() : FalseProbability(); }

    FromTo _falseProbabilityFromTo;
    FromTo _trueProbabilityFromTo;
};

// Reads [from, to] into `out`; a malformed value is logged and `out` kept.
bool ReadFromTo(const FieldReader& in, const char* field, Condition::FromTo& out);

}  // namespace zr
