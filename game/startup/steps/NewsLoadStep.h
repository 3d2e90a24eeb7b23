// Loads the cached news and asks for fresh news without waiting for them.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class NewsLoadStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
