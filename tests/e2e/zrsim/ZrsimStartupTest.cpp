// Whole runs of the headless game, as a user starts it.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace zr {
namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs zrsim with `args` (shell words) from `cwd`, or from here when it is empty.
RunResult RunZrsim(const std::string& args, const std::filesystem::path& cwd = {}) {
    std::string command = std::string(ZRSIM_PATH) + " " + args;
    if (!cwd.empty()) command = "cd '" + cwd.string() + "' && " + command;
    if (args.find("2>") == std::string::npos) command += " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(Zrsim, StartsUpThroughEveryStepToTheMainMenu) {
    test::TempDir data;
    auto run = RunZrsim("--until main-menu --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::size_t last = 0;
    for (const char* title : {"10/100", "15/100", "30/100", "40/100", "50/100", "60/100", "70/100", "75/100",
                              "80/100", "85/100", "90/100", "100/100"}) {
        auto at = run.output.find(std::string("[StartupBar::Process] ") + title);
        ASSERT_NE(at, std::string::npos) << title << "\n" << run.output;
        EXPECT_GT(at, last) << "steps run in order";
        last = at;
    }
    EXPECT_NE(run.output.find("Scene \"MainMenu\" loaded"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data / "profile.db"));
}

TEST(Zrsim, StartsOnDefaultsWhenTheProfileIsNotADatabase) {
    test::TempDir data;
    std::ofstream(data / "profile.db") << "not a database";
    auto run = RunZrsim("--data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Cannot use the settings file"), std::string::npos) << run.output;
    std::ifstream in(data / "profile.db");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "not a database");
}

TEST(Zrsim, RejectsABadOptionWithUsageAndWritesNothing) {
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--frobnicate", "unknown option '--frobnicate'"},
        {"--data-dir ''", "--data-dir takes a folder, not an empty path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        test::TempDir cwd;
        auto run = RunZrsim(c.args, cwd.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: zrsim"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
    }
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

TEST(Zrsim, ProfileOfANewPlayerIsReadBackByTheNextRun) {
    test::TempDir data;
    auto first = RunZrsim("--profile --data-dir " + data.path().string() + " 2>/dev/null");
    auto second = RunZrsim("--profile --data-dir " + data.path().string() + " 2>/dev/null");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_NE(first.output.find("primary: 8 "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("secondary: 15 "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("armour: "), std::string::npos);
    EXPECT_EQ(first.output, second.output);
}

}  // namespace
}  // namespace zr
