// The balance report: the figures of a grid's matches held to their targets map by map, the
// page and the picture with their charts, the raw CSV, and the processes that run the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "apps/zrsim/balance/BalanceReport.h"
#include "apps/zrsim/balance/ProcessPool.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// A match's record as zrsim writes it: `kills` in `seconds`, the player's result, bot lives.
nlohmann::json Match(const char* mode, int map, unsigned seed, int kills, double seconds, bool won,
                     std::vector<double> botLives = {}, int spawnKills = 0, int mission = -1) {
    // Each life is a triple: 1 for a bot or 0 for the player, the seconds, and 1 if it ended or 0
    // if it was still going.
    nlohmann::json lives = nlohmann::json::array();
    for (double life : botLives) lives.push_back({1, life, 1});
    lives.push_back({0, 30.0, 0});  // the player's, still going
    return {{"mode", mode},
            {"map", map},
            {"seed", seed},
            {"mission", mission},
            {"seconds", seconds},
            {"kills", kills},
            {"won", won},
            {"endedBy", "time"},
            {"place", won ? 1 : 2},
            {"participants", 10},
            {"playerKills", 10},
            {"playerDeaths", 8},
            {"spawnKills", spawnKills},
            {"takenSpawns", 0},
            {"stuck", 0},
            {"lives", lives}};
}

// The key is mode, map number and figure, as in "ffa 0 kills per minute". Looking up a missing key
// with [] adds a default Check instead of failing, so the names in the tests must match the
// report's figures exactly, units included.
std::map<std::string, BalanceReport::Check> ByName(const std::vector<BalanceReport::Check>& checks) {
    std::map<std::string, BalanceReport::Check> out;
    for (const auto& c : checks) out[c.mode + " " + std::to_string(c.map) + " " + c.figure] = c;
    return out;
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// search or count in the caller.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BalanceReport, EachMapsFiguresAreHeldToTheirTargets) {
    // The names are indexed by map number: map 0 is Small and map 1 is Large.
    BalanceReport report({"Small", "Large"});
    // Small: 60 kills in 2 minutes twice (30 a minute: too fast), lives of 10 s, one spawn kill.
    report.AddMatch(Match("ffa", 0, 1, 60, 120, true, {8, 10, 12}, 1));
    report.AddMatch(Match("ffa", 0, 2, 60, 120, false, {9, 10, 30}));
    // Large: 24 a minute, lives of 20 s, half won.
    report.AddMatch(Match("ffa", 1, 1, 48, 120, true, {18, 20, 22}));
    report.AddMatch(Match("ffa", 1, 2, 48, 120, false, {19, 20, 40}));
    // The record's mission 0 is shown as "mission 1" in the checks, and the extra argument is the
    // day in that name. One win in three gives "1 of 3".
    report.AddMatch(Match("ms", 1, 1, 3, 60, true, {}, 0, 0), 1);
    report.AddMatch(Match("ms", 1, 2, 3, 60, false, {}, 0, 0), 1);
    report.AddMatch(Match("ms", 1, 3, 3, 60, false, {}, 0, 0), 1);
    auto checks = ByName(report.Checks());
    EXPECT_DOUBLE_EQ(checks["ffa 0 kills per minute"].value, 30);
    EXPECT_FALSE(checks["ffa 0 kills per minute"].holds);
    // The six bot lives sort to 8, 9, 10, 10, 12, 30, so the median is 10. Counting the player's
    // two unfinished lives of 30 s as well would move it to 11, halfway between 10 and 12.
    EXPECT_DOUBLE_EQ(checks["ffa 0 median bot life (s)"].value, 10) << "the bots' ended lives only";
    EXPECT_FALSE(checks["ffa 0 matches with a spawn kill"].holds) << "1 in 2";
    // One win in two matches is within the target, on the same two matches whose pace and spawn
    // kills miss theirs: every figure is judged by itself.
    EXPECT_TRUE(checks["ffa 0 autopilot wins"].holds);
    EXPECT_TRUE(checks["ffa 1 kills per minute"].holds);
    EXPECT_DOUBLE_EQ(checks["ffa 1 median bot life (s)"].value, 20);
    EXPECT_TRUE(checks["ffa 1 matches with a spawn kill"].holds);
    EXPECT_EQ(checks["ms 1 mission 1 won (day 1)"].shown, "1 of 3");
    EXPECT_FALSE(checks["ms 1 mission 1 won (day 1)"].holds);
    // One check that fails is enough to make the whole report fail, although several others hold.
    EXPECT_FALSE(report.AllHold());
}

TEST(BalanceReport, ThePageHasItsChartsTheTableAndTheRawFigures) {
    BalanceReport report({"Small"});
    report.AddMatch(Match("ffa", 0, 1, 48, 120, true, {18, 20}));
    report.AddMatch(Match("tdm", 0, 1, 40, 120, false, {25}));
    // One duel case with made-up figures; its fields come back in the duel.csv row checked at the
    // end of this test.
    report.AddDuelCase({{"weapon", 4},
                        {"name", "Wasp"},
                        {"distance", 15.0},
                        {"part", "chest"},
                        {"armour", false},
                        {"shots", 6},
                        {"hits", 6},
                        {"killedAfter", 6},
                        {"seconds", 0.5}});
    report.SetRunNote("3 runs in 1.0 s");
    test::TempDir dir;
    ASSERT_TRUE(report.Write(dir.path()));
    const std::string page = Read(dir.path() / "index.html");
    EXPECT_NE(page.find("3 runs in 1.0 s"), std::string::npos);
    for (const char* title : {"Kills per minute", "How long a bot lives", "wins with the start arsenal",
                              "Time to kill", "Missions won", "Pace and fairness"})
        EXPECT_NE(page.find(title), std::string::npos) << title;
    // Counts the opening tags, stepping one character past each find so that the same tag is not
    // found again.
    std::size_t charts = 0;
    for (auto at = page.find("<svg"); at != std::string::npos; at = page.find("<svg", at + 1)) ++charts;
    EXPECT_EQ(charts, 6u);
    // rfind with position 0 can match only at the very start, so this asks whether the picture
    // begins with the tag, with nothing before it.
    EXPECT_EQ(Read(dir.path() / "report.svg").rfind("<svg", 0), 0u);
    const std::string matches = Read(dir.path() / "matches.csv");
    EXPECT_EQ(std::count(matches.begin(), matches.end(), '\n'), 3) << "a header and a row a match";
    // The row carries both raw and derived figures: 48 kills in 120.00 s are 24.00 a minute, and
    // the win is written as 1.
    EXPECT_NE(matches.find("ffa,0,Small,-1,0,1,120.00,48,24.00,1,"), std::string::npos) << matches;
    const std::string lives = Read(dir.path() / "lives.csv");
    // One header, then three lives from the first match (two bots and the player) and two from the
    // second (one bot and the player).
    EXPECT_EQ(std::count(lives.begin(), lives.end(), '\n'), 1 + 3 + 2) << "every life, the players' too";
    EXPECT_NE(Read(dir.path() / "duel.csv").find("4,\"Wasp\",15.0,chest,0,6,6,6,0.500"), std::string::npos);
}

TEST(ProcessPool, RunsEveryCommandAtMostSoManyAtOnceAndReportsHowEachEnded) {
    test::TempDir dir;
    // The exit codes alternate 0, 1, 0, 1, 0 and every command has its own log, so a result or an
    // output credited to the wrong command is noticed.
    std::vector<ProcessPool::Command> commands;
    for (int i = 0; i < 5; ++i)
        commands.push_back(
            {{"/bin/sh", "-c", "echo run " + std::to_string(i) + "; exit " + std::to_string(i % 2)},
             dir.path() / ("run" + std::to_string(i) + ".log")});
    // This takes index 5, after the five shell commands; the callback must be called for it too,
    // or the size check below fails.
    commands.push_back({{"/nonexistent/program"}, dir.path() / "missing.log"});
    std::map<std::size_t, int> codes;
    // The callback fills a map without a lock, so it must not run on two threads at once, and Run
    // must not return before the last command has been reported.
    ProcessPool(2).Run(commands, [&](std::size_t index, int code, double) { codes[index] = code; });
    ASSERT_EQ(codes.size(), commands.size());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(codes[static_cast<std::size_t>(i)], i % 2);
        EXPECT_EQ(Read(dir.path() / ("run" + std::to_string(i) + ".log")), "run " + std::to_string(i) + "\n");
    }
    EXPECT_NE(codes[5], 0) << "a program that cannot start fails";
}

}  // namespace
}  // namespace zr
