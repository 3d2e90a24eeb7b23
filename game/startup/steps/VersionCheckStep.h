// Holds start-up on the update notice while the installed version is below the configured minimum.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class VersionCheckStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
