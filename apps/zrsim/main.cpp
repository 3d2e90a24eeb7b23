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

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    bool help = false;
    auto options = zr::SimOptions::Parse(args, error, help);
    if (help) {
        std::fputs(zr::SimOptions::Usage(), stdout);
        return 0;
    }
    if (!options) {
        std::fprintf(stderr, "zrsim: %s\n%s", error.c_str(), zr::SimOptions::Usage());
        return 2;
    }
    if (options->game.assetsDir.empty()) options->game.assetsDir = ZR_DEFAULT_ASSETS_DIR;
    if (!options->balance.empty()) return zr::BalanceRun(*options).Run();
    if (options->mapInfo) return zr::MapInfo(*options).Run();
    if (options->range) return zr::RangeRun(*options).Run();
    if (options->duel) return zr::DuelRun(*options).Run();
    if (!options->replay.empty()) return zr::MatchRun(*options).Replay();
    if (options->mode) return zr::MatchRun(*options).Run();
    return zr::SimRunner(*options).Run();
}
