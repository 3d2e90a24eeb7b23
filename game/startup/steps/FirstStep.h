// The first start-up step: marks the start of the pipeline and does nothing else.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class FirstStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
