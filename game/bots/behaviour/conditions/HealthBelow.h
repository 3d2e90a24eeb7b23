// Holds while the bot's health is below _share of its full health.
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class HealthBelow : public Condition {
public:
    float Probability() override;
    // Fields: those of every condition and "_share" (0-1 of full health).
    void Deserialize(const FieldReader& in) override;

private:
    float _share = 0.5f;
};

}  // namespace zr
