// Downloads the remote configuration file.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class ConfigWebLoadStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
