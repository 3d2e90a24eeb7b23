// A bot without a target takes an enemy drawn at random, wherever it is.
#pragma once

#include "game/bots/behaviour/Calculation.h"
#include "game/bots/behaviour/Cloned.h"

namespace zr {

class GetRandomTarget : public Cloned<GetRandomTarget, Calculation> {
protected:
    void UpdateInner() override;
};

}  // namespace zr
