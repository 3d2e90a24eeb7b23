// zrsim: the game without a window, at a fixed step, for tests, soak runs and benchmarks.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/zrsim/DuelRun.h"
#include "apps/zrsim/MapInfo.h"
#include "apps/zrsim/MatchRun.h"
#include "apps/zrsim/RangeRun.h"
#include "apps/zrsim/SimOptions.h"
#include "apps/zrsim/SimRunner.h"
#include "apps/zrsim/balance/BalanceRun.h"

// Turns the command line into options, hands them to exactly one runner and returns its exit code,
// unless the output could not be written.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    bool help = false;
    auto options = zr::SimOptions::Parse(args, error, help);
    // Tested before the options, so a request for help ends with 0 even when Parse returned none.
    if (help) {
        std::fputs(zr::SimOptions::Usage(), stdout);
        return 0;
    }
    if (!options) {
        std::fprintf(stderr, "zrsim: %s\n%s", error.c_str(), zr::SimOptions::Usage());
        return 2;
    }
    if (options->game.assetsDir.empty()) options->game.assetsDir = ZR_DEFAULT_ASSETS_DIR;
    // The order is the precedence when several are given: --balance wins over all the others, and
    // a replay is chosen before a mode. SimRunner takes whatever names none of them.
    const int result = !options->balance.empty() ? zr::BalanceRun(*options).Run()
                       : options->mapInfo         ? zr::MapInfo(*options).Run()
                       : options->range           ? zr::RangeRun(*options).Run()
                       : options->duel            ? zr::DuelRun(*options).Run()
                       : !options->replay.empty() ? zr::MatchRun(*options).Replay()
                       : options->mode            ? zr::MatchRun(*options).Run()
                                                  : zr::SimRunner(*options).Run();
    // What zrsim prints is its result: output that could not be written fails the run.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "zrsim: cannot write the standard output\n");
        // A runner's own failure code is kept; only a success is replaced by NotSaved.
        return result != 0 ? result : zr::SimRunner::NotSaved;
    }
    return result;
}
