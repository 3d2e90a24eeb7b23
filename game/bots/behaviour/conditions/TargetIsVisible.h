// Holds while the bot has a target and saw it at its last sight check.
#pragma once

#include "game/bots/behaviour/Cloned.h"
#include "game/bots/behaviour/Condition.h"

namespace zr {

class TargetIsVisible : public Cloned<TargetIsVisible, Condition> {
public:
    float Probability() override;
};

}  // namespace zr
