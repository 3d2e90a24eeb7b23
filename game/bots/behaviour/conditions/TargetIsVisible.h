// Holds while the bot has a target and saw it at its last sight check.
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class TargetIsVisible : public Condition {
public:
    float Probability() override;
};

}  // namespace zr
