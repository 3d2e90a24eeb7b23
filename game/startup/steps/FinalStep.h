// The last start-up step: marks the end of the pipeline.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class FinalStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
