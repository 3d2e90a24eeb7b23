// Runs the game headless at a fixed step: start-up from the scene "First" to the main menu.
#pragma once

#include "apps/zrsim/SimOptions.h"

namespace zr {
class Engine;
}

namespace zr {

class SimRunner {
public:
    explicit SimRunner(SimOptions options) : _options(std::move(options)) {}
    // The process exit code: 0 on success.
    int Run();

private:
    void Linger(Engine& engine);
    void PrintProfile();

    SimOptions _options;
};

}  // namespace zr
