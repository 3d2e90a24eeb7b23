// Holds while the bot has grenades left.
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class HasGrenade : public Condition {
public:
    float Probability() override;
};

}  // namespace zr
