// Scripted visits of the menus through zrsim, as the README runs them.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Drives zrsim with menu scripts and judges each run by its exit code, the profile report on
// standard output and the messages on standard error. PlayScript writes a script into the test's
// data folder and hands it to Zrsim, which runs the command and collects the two streams
// separately. The tests cover a long script that must succeed, purchases and claims that must
// leave the profile alone, and scripts refused while being read or stopped at a step.
struct MenuRun {
    int exitCode = -1;
    std::string out;  // the profile after each step
    std::string log;
};

// The configuration is asked of a port nothing listens on, never of a server on the default one.
MenuRun Zrsim(const std::string& args) {
    // The log gets a folder of its own, so it never mixes with the data folder under test.
    test::TempDir logs;
    const std::string command = std::string(ZRSIM_PATH) + " " + args + " --config-root http://127.0.0.1:" +
                                std::to_string(test::RefusedPort()) + "/ 2>" + (logs / "log").string();
    MenuRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    // pclose waits for zrsim to end, so the log file is complete when it is read below. A run
    // killed by a signal has no exit status and is reported as -1, which matches none of the
    // expected codes.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(logs / "log");
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

MenuRun PlayScript(const test::TempDir& data, const std::string& script) {
    // The temporary stream closes at the end of this statement, so the script is wholly on disk
    // before zrsim opens it. A second call with the same folder replaces the script but keeps the
    // profile.
    std::ofstream(data / "script.menu") << script;
    return Zrsim("--data-dir " + data.path().string() + " --menu " + (data / "script.menu").string());
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ZrsimMenu, TheFirstDayScriptPlaysThroughAndTheCoinsAddUpAfterEveryStep) {
    test::TempDir data;
    MenuRun run = Zrsim("--data-dir " + data.path().string() + " --menu " + ZR_MENU_SCRIPT);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.log;
    // A step's report opens with a bracket at the start of a line. The profile is also checked
    // once before the first step, hence one more "adds up" than steps: 31 steps need 32.
    const int steps = CountOf(run.out, "\n[");
    EXPECT_GT(steps, 30);
    EXPECT_EQ(CountOf(run.out, ": adds up"), steps + 1) << "the start and every step";
    EXPECT_EQ(run.log.find("not registered"), std::string::npos) << run.log;
    EXPECT_NE(run.out.find("weapon 7 Weapon_7 Cobra Magnum (Pistol, Secondary): tier 3/4, parts 0/30, owned, equipped"),
              std::string::npos);
    EXPECT_NE(run.out.find("scene Map_Warehouse"), std::string::npos) << "the match was played on the map";
    // The seconds are left out of the expected text because some time passes between the claim and
    // the report.
    EXPECT_NE(run.out.find("daily reward: day 2 claimable in 23:59:"), std::string::npos);
}

TEST(ZrsimMenu, RefusedPurchasesAndAnEarlyClaimChangeNothing) {
    test::TempDir data;
    // The declined and cancelled purchases leave 1500 coins, and the first daily reward brings
    // them to 1800. The clock then moves 23.9 hours, too early for the second reward, so armour
    // stays at 4; another 0.2 makes 24.1 hours and the same tap gives 7.
    MenuRun run = PlayScript(data, R"(
tap Arsenal
tap SecondaryTab
tap item Weapon_7
tap BuyOrUpgrade
expect window BankWindow
store decline
tap Packs/Pack1
store cancel
tap Featured
expect coins 1500
tap BankWindow/Content/Panel/Close
tap ArsenalWindow/Content/Panel/Close
tap DailyRewards
tap Day1
expect coins 1800
tap DailyRewardWindow/Content/Panel/Close
clock +23.9
tap DailyRewards
tap Day2                       # not yet: 24 hours after the first claim
expect armour 4
tap DailyRewardWindow/Content/Panel/Close
clock +0.2
tap DailyRewards
tap Day2
expect armour 7
)");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.log;
    EXPECT_EQ(CountOf(run.out, "DOES NOT ADD UP"), 0);
    EXPECT_NE(run.out.find("purchases: no ads no"), std::string::npos) << "no purchase went through";
}

TEST(ZrsimMenu, AStepThatCannotBeDoneStopsTheRunWithItsLine) {
    test::TempDir data;
    // Both lines read well, but the first tap leaves no Arsenal on screen for the second. That is
    // a failure while playing, exit code 6, whereas the bare "tap" below fails while reading, exit
    // code 2.
    MenuRun run = PlayScript(data, "tap Arsenal\ntap Arsenal\n");
    EXPECT_EQ(run.exitCode, 6);
    EXPECT_NE(run.log.find("menu script line 2 (tap Arsenal): nothing on screen is called Arsenal"), std::string::npos) << run.log;
    MenuRun bad = PlayScript(data, "tap\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.log.find("line 1 does not read: tap"), std::string::npos) << bad.log;
}

TEST(ZrsimMenu, NumbersOutOfTheirRangeAreRefusedBeforeAnythingRuns) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"wait 99999999", "wait takes a number from 0 to 600, not 99999999"},
        {"wait inf", "wait takes a number from 0 to 600, not inf"},
        {"clock +1e300", "clock takes a number from 0 to 87840"},
        {"finish win kills 100000000", "kills takes a number from 0 to 10000, not 100000000"},
        {"finish win score 2147483648", "score takes a number from 0 to 1000000"},
        {"finish lose time -5", "time takes a number from 0 to 100000"},
        {"finish win kills 2 grenades 3", "grenades takes at most the kills"},
        {"tap Arsenal at 2 0.5", "at takes a number from 0 to 1, not 2"},
    };
    test::TempDir data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line follows a good one on purpose: the empty output then shows that the whole
        // script is read before its first step is played.
        MenuRun run = PlayScript(data, std::string("tap Arsenal\n") + c.line + "\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.log.find(std::string("line 2 does not read: ") + c.line), std::string::npos) << run.log;
        EXPECT_NE(run.log.find(c.message), std::string::npos) << run.log;
        EXPECT_EQ(run.out, "") << "nothing was played";
    }
}

TEST(ZrsimMenu, AnEndlessScriptIsRefusedAtItsSizeCap) {
    test::TempDir data;
    // /dev/zero has no end and reports no useful size, so the cap has to be applied while reading;
    // 1048576 bytes is 1024 times 1024.
    MenuRun run = Zrsim("--data-dir " + data.path().string() + " --menu /dev/zero");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.log.find("the menu script /dev/zero is larger than 1048576 bytes"), std::string::npos)
        << run.log;
}

}  // namespace
}  // namespace zr
