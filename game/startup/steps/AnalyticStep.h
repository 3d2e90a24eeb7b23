// Initialises analytics.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class AnalyticStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
