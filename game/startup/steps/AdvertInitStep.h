// Initialises advertising.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

// Takes its bar number through the inherited constructor; the loader awaits Act.
class AdvertInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
