// A bot without a target takes the nearest enemy, wherever it is.
#pragma once

#include "game/bots/behaviour/Calculation.h"

namespace zr {

class GetClosestTarget : public Calculation {
protected:
    void UpdateInner() override;
};

}  // namespace zr
