// The client's shelf of replays: each match kept as the newest, the oldest beyond five dropped,
// and nothing else in the folder touched.
#include <gtest/gtest.h>

#include <fstream>

#include "apps/common/replay/ReplayShelf.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

TEST(ReplayShelf, KeepsTheLastFiveMatchesAndLeavesOtherFilesAlone) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "replays");
    std::ofstream(dir / "replays/notes.txt") << "mine";
    ReplayShelf shelf(dir / "replays");
    std::string error;
    for (int match = 1; match <= 7; ++match) {
        MatchReplay replay;
        replay.seed = static_cast<std::uint32_t>(match);
        EXPECT_EQ(shelf.Keep(replay, error), dir / "replays" / ("replay-" + std::to_string(match) + ".zrr"))
            << error;
    }
    std::vector<std::filesystem::path> expected;
    for (int match = 3; match <= 7; ++match)
        expected.push_back(dir / "replays" / ("replay-" + std::to_string(match) + ".zrr"));
    EXPECT_EQ(shelf.Files(), expected);
    EXPECT_TRUE(std::filesystem::exists(dir / "replays/notes.txt"));
}

}  // namespace
}  // namespace zr
