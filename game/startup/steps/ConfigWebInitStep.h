// Parses the downloaded configuration into the configuration in force.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class ConfigWebInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
