// The command-line options every app that runs the game takes: --data-dir, --assets and
// --config-root, so zrsim and zrgame are pointed at a profile, data and server the same way.
#pragma once

#include <string>
#include <vector>

#include "apps/common/GameSetup.h"

namespace zr {

class GameOptions {
public:
    enum class Result { NotOurs, Taken, Bad };

    // Looks at args[i]; when it is one of the shared options, reads it (and its value, moving
    // `i` past it) into `out`. Bad fills `error`.
    static Result Parse(const std::vector<std::string>& args, std::size_t& i, GameSetupOptions& out,
                        std::string& error);
    // The usage lines of the shared options.
    static const char* Usage();
};

}  // namespace zr
