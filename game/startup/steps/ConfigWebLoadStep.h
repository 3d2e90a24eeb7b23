// Downloads the remote configuration file (one attempt); start-up goes on with the built-in
// configuration when the download fails.
#pragma once

#include <string>

#include "game/startup/StepsLoader.h"

namespace zr {

class ConfigWebLoadStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override;

    // The downloaded text, read by ConfigWebInitStep.
    std::string ResultJson;
};

}  // namespace zr
