// A week of the player's life through zrsim --days: a start of the game a day, matches, daily
// tasks and the battle pass, across the end of a month.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

struct DaysRun {
    int exitCode = -1;
    std::string out;
};

// The configuration is asked of a port nothing listens on, never of a server someone runs on the
// default one (its news would cover the menu the days tap through).
DaysRun Zrsim(const std::string& args) {
    DaysRun run;
    const std::string root = " --config-root http://127.0.0.1:" + std::to_string(test::RefusedPort()) + "/";
    FILE* pipe = popen((std::string(ZRSIM_PATH) + " " + args + root + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ZrsimDays, AWeekAcrossTheMonthsEndAddsUpEveryDayAndStartsTheNextSeason) {
    test::TempDir data;
    DaysRun run = Zrsim("--data-dir " + data.path().string() + " --days 7 --matches 2 --from 2026-05-28");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Day headers are counted by the newline before them, so a header at the very start of the
    // output has to be added separately.
    EXPECT_EQ(CountOf(run.out, "\n[day ") + (run.out.starts_with("[day ") ? 1 : 0), 7);
    EXPECT_EQ(CountOf(run.out, ": adds up"), 7) << run.out;
    for (int day = 1; day <= 7; ++day)
        EXPECT_NE(run.out.find("daily reward: day " + std::to_string(day) + " claimed"), std::string::npos)
            << day;
    EXPECT_GE(CountOf(run.out, "daily task claimed: "), 5)
        << "tasks are done, claimed and renewed day after day";
    // The seven days run from 28 May to 3 June, so day 4 is the last of season 1 and day 5 the
    // first of season 2.
    EXPECT_NE(run.out.find("battle pass: season 1, 0 days left"), std::string::npos) << "31 May";
    EXPECT_NE(run.out.find("battle pass: season 2, 29 days left"), std::string::npos) << "1 June";
    EXPECT_NE(run.out.find("last season's offer: "), std::string::npos)
        << "season 1's premium rewards were left";
    // The season's experience starts again: on 1 June only that day's matches count.
    std::smatch june;
    // The text is cut at day 5 so the search can't match an earlier day. It needs a named string
    // because the match results point into it. A missing header makes substr throw, which also
    // fails the test.
    const std::string text = run.out.substr(run.out.find("[day 5: 06/01/2026"));
    ASSERT_TRUE(std::regex_search(
        text, june,
        std::regex(R"(season 2, 29 days left, level \d+/30, \d+/\d+ towards the next, (\d+) XP)")));
    EXPECT_LT(std::stoi(june[1]), 5000);
}

TEST(ZrsimDays, BadDaysOptionsAreRefused) {
    // The dated case is well formed but names a day February doesn't have; the last one combines
    // two modes.
    for (const char* args : {"--days 0", "--days x", "--days 2 --from 2026-02-30", "--days 2 --menu x.menu"})
        EXPECT_EQ(Zrsim(args).exitCode, 2) << args;
}

}  // namespace
}  // namespace zr
