// `zrsim --range` as a designer runs it: on the first two maps a gun of each kind (automatic,
// burst, pistol, shotgun, sniper, knife, grenade, launcher) goes through a magazine, a reload
// and a switch, with the range's table printed and nothing logged at warning or error level.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

test::CommandRun RunZrsim(const std::string& args) {
    return test::RunCommandToExit(std::string(ZRSIM_PATH) + " " + args);
}

// The row of weapon `id` in the range's table: id, name words, type, shots, bullets, hits,
// reloads, seconds per magazine.
struct Row {
    int shots = -1, bullets = -1, hits = -1, reloads = -1;
};
Row RowOf(const std::string& output, int id) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        int first = -1;
        if (!(words >> first) || first != id) continue;
        std::vector<std::string> rest;
        for (std::string w; words >> w;) rest.push_back(w);
        if (rest.size() < 6) continue;
        const std::size_t n = rest.size();
        return {std::stoi(rest[n - 5]), std::stoi(rest[n - 4]), std::stoi(rest[n - 3]),
                std::stoi(rest[n - 2])};
    }
    return {};
}

TEST(ZrsimRange, EveryKindOfGunEmptiesAMagazineReloadsAndSwitchesWithoutAWarning) {
    test::TempDir data;
    for (const char* map : {"0", "1"}) {
        SCOPED_TRACE(std::string("map ") + map);
        const test::CommandRun run =
            RunZrsim(std::string("--range --map ") + map +
                     " --weapons 8,5,0,3,6,1,10,11 --magazines 1 --data-dir " + data.path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("WARNING"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
        const Row rifle = RowOf(run.output, 8), shotgun = RowOf(run.output, 3),
                  grenade = RowOf(run.output, 10);
        EXPECT_EQ(rifle.shots, 30) << run.output;
        EXPECT_EQ(rifle.hits, 30) << "the wall is close enough to hit with every round";
        EXPECT_GE(rifle.reloads, 1);
        EXPECT_EQ(shotgun.bullets, 10 * shotgun.shots) << "ten pellets a pull";
        EXPECT_GE(grenade.shots, 1);
        EXPECT_EQ(grenade.hits, grenade.shots) << "every grenade thrown went off";
        for (int id : {5, 0, 6, 11}) EXPECT_GT(RowOf(run.output, id).shots, 0) << "weapon " << id;
        EXPECT_EQ(RowOf(run.output, 1).shots, 3) << "the knife cuts";
    }
}

TEST(ZrsimRange, RefusesAMapTheGameDataDoesNotList) {
    const test::CommandRun run = RunZrsim("--range --map 40");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown map index 40"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zr
