// A bot without a target takes the nearest enemy, wherever it is.
#pragma once

#include "game/bots/behaviour/Calculation.h"
#include "game/bots/behaviour/Cloned.h"

namespace zr {

class GetClosestTarget : public Cloned<GetClosestTarget, Calculation> {
protected:
    void UpdateInner() override;
};

}  // namespace zr
