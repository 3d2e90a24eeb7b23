// Fills the backend client's settings and installs the game's transport.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class DalInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
