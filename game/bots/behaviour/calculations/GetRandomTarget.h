// A bot without a target takes an enemy drawn at random, wherever it is.
#pragma once

#include "game/bots/behaviour/Calculation.h"

namespace zr {

class GetRandomTarget : public Calculation {
protected:
    void UpdateInner() override;
};

}  // namespace zr
