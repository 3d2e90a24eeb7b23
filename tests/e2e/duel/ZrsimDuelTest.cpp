// `zrsim --duel` as a designer runs it (on the harbour, its map by default): a rifle, the knife and
// a rocket launcher against the dummy, every hit as the formula says, and nothing logged at
// warning or error level.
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

// The table's line that holds every one of `parts`, or "".
std::string Line(const std::string& output, std::initializer_list<const char*> parts) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        for (const char* part : parts) all = all && line.find(part) != std::string::npos;
        if (all) return line;
    }
    return {};
}

TEST(ZrsimDuel, EveryHitOfTheDummyAgreesWithTheDamageFormula) {
    test::TempDir data;
    const test::CommandRun run =
        RunZrsim("--duel --weapons 8,1,17 --distances 15 --data-dir " + data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Duel on map 1 (Map_Harbour)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0 disagreeing with the formula"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("0 warnings, 0 errors"), std::string::npos) << run.output;
    // The rifle's 18 at 15 m: 18 x 0.92^1.5 = 15.9, so 15 a hit and seven hits to fall; the head
    // takes ten times that, the armour the first 100 of it; on the chest the armour takes it all.
    const std::string chest = Line(run.output, {"Ranger AR (8)", "15.0  chest none"});
    EXPECT_NE(chest.find("15>15 0/15     15>15 0/15          7       7"), std::string::npos) << chest;
    const std::string armoured = Line(run.output, {"Ranger AR (8)", "15.0  chest armour"});
    EXPECT_NE(armoured.find("15>15 15/0     15>15 15/0"), std::string::npos) << armoured;
    const std::string head = Line(run.output, {"Ranger AR (8)", "15.0  head  armour"});
    EXPECT_NE(head.find("15>150 100/50  15>150 100/50       2       2"), std::string::npos) << head;
    EXPECT_NE(Line(run.output, {"Ranger AR (8)", "walk", "ok"}), "") << run.output;
    EXPECT_NE(Line(run.output, {"Tanto (1)", "15.0  chest none", "out of reach (2 m)"}), "") << run.output;
    const std::string blade = Line(run.output, {"Tanto (1)", "1.5  head  armour"});
    EXPECT_NE(blade.find("50>500 100/100"), std::string::npos) << "no fall-off for a blade: " << blade;
    EXPECT_NE(Line(run.output, {"Sidewinder RPG (17)", "blast", "ok"}), "") << run.output;
}

TEST(ZrsimDuel, RefusesAMapTooSmallForTheDistances) {
    test::TempDir data;
    const test::CommandRun run =
        RunZrsim("--duel --map 0 --weapons 8 --distances 90 --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no straight clear lane"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zr
