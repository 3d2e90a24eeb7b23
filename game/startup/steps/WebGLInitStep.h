// Starts the web-portal bridges of the build's store; the phone and desktop builds have none.
#pragma once

#include "game/startup/StepsLoader.h"

namespace zr {

class WebGLInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;
};

}  // namespace zr
