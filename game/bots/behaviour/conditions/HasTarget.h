// Holds while the bot has a target (seen, heard, shared or remembered).
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class HasTarget : public Condition {
public:
    float Probability() override;
};

}  // namespace zr
