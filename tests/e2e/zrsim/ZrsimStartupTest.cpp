// Whole runs of the headless game, as a user starts it.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Starts zrsim through the shell with chosen options, environment and working folder, and checks
// its exit code and printed text. Each test calls RunZrsim, which fills in a configuration address
// and merges the error stream unless the arguments already deal with them. Some tests run it
// several times on one data folder, to see what a later start reads back from profile.db. The
// tests of the configuration download put a local server behind --config-root: SlowServer answers
// after a delay or demands a newer version, and a silent port never answers.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// `environment` goes before the command ("env LANG=ru_RU.UTF-8"); it runs from `cwd`, or from
// here when that is empty. Without a --config-root of its own the run asks a port nothing listens
// on, never a server someone runs on the default one.
RunResult RunZrsim(const std::string& args, const std::string& environment = "",
                   const std::filesystem::path& cwd = {}) {
    std::string command = environment + " " + std::string(ZRSIM_PATH) + " " + args;
    if (args.find("--config-root") == std::string::npos)
        command += " --config-root http://127.0.0.1:" + std::to_string(test::RefusedPort()) + "/";
    // Prepended last, so `environment` stays directly in front of zrsim and applies to it, not to
    // cd.
    if (!cwd.empty()) command = "cd '" + cwd.string() + "' && " + command;
    // Arguments that redirect the error stream themselves are left as they are; adding 2>&1 after
    // them would override their choice.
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
        // The bracketed prefix and the slash keep "10/100" from matching inside "100/100". Every
        // search starts at the top of the output, so a step printed out of order is found at a
        // smaller offset and fails the comparison with `last`.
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
    // The unreadable file must be left byte for byte as it was: running on defaults may not
    // overwrite what could still be a player's data.
    std::ifstream in(data / "profile.db");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "not a database");
}

TEST(Zrsim, RejectsABadOptionWithUsageAndWritesNothing) {
    // The quotes in --data-dir '' are taken off by the shell, so zrsim receives an empty argument.
    // 1e309 is beyond the range of a double, and inf and nan parse as numbers, so these values
    // test more than plain syntax.
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--frobnicate", "unknown option '--frobnicate'"},
        {"--data-dir ''", "--data-dir takes a folder, not an empty path"},
        {"--timeout inf", "--timeout takes a number of seconds above 0, at most 86400"},
        {"--linger nan", "--linger takes a number of seconds above 0"},
        {"--web-timeout 1e309", "--web-timeout takes a number of seconds above 0, at most 3600"},
        {"--trace-bot 0", "--trace-bot takes a bot's id (1 or more)"},
        {"--trace-bot 3", "--trace-bot goes with --mode or --replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The run starts inside an empty folder, so a file written to a relative path before the
        // options were refused would show up in it.
        test::TempDir cwd;
        auto run = RunZrsim(c.args, "", cwd.path());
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
    // Dropping the error stream keeps log lines out of `output`, so the two profiles can be
    // compared as whole strings. The first run creates the profile and the second must find the
    // same values in it.
    auto first = RunZrsim("--profile --data-dir " + data.path().string() + " 2>/dev/null");
    auto second = RunZrsim("--profile --data-dir " + data.path().string() + " 2>/dev/null");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_NE(first.output.find("primary: 8 "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("secondary: 15 "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("armour: "), std::string::npos);
    EXPECT_EQ(first.output, second.output);
}

TEST(Zrsim, OutputThatCannotBeWrittenFailsTheRun) {
    test::TempDir data;
    // The order of the redirections matters: standard error is first pointed at the pipe, then
    // standard output alone goes to /dev/full, where writes fail for lack of space. The other way
    // round, the message would be lost there too. The --config-root that RunZrsim appends after
    // them still reaches zrsim as an argument.
    auto run = RunZrsim("--profile --data-dir " + data.path().string() + " 2>&1 >/dev/full");
    EXPECT_EQ(run.exitCode, 8) << run.output;
    EXPECT_NE(run.output.find("zrsim: cannot write the standard output"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zr

#include <chrono>
#include <thread>

#include "engine/prefs/SqliteSettingsStore.h"

namespace zr {
namespace {

// A configuration server whose file takes `delay` to come; its news route answers at once.
class SlowServer {
public:
    SlowServer(std::chrono::milliseconds delay, const std::string& minVersion = "0.1") {
        // The file names this same server as WebHost, so the news request that follows also stays
        // on the local machine.
        std::string config =
            R"({"MinVersion": ")" + minVersion + R"(", "WebHost": ")" + server.Url("/") + R"("})";
        // `config` and `delay` are captured by copy because the handler runs after the constructor
        // has returned. Both routes are registered before Start, so no request can arrive ahead of
        // them.
        server.http().Get("/Config_VX7_GooglePlay.json", [=](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(delay);
            r.set_content(config, "application/json");
        });
        server.http().Post("/api/News/Get/Alone", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"error": 0, "Items": []})", "application/json");
        });
        server.Start();
    }
    std::string root() const { return server.Url("/"); }

private:
    test::LoopbackServer server;
};

TEST(Zrsim, ServersThatAnswerLateStillGiveTheirConfiguration) {
    // A short and a long delay, both of which must end with the server's configuration in use and
    // not the built-in one.
    for (int delayMs : {250, 2500}) {
        SlowServer server{std::chrono::milliseconds(delayMs)};
        test::TempDir data;
        auto run = RunZrsim("--data-dir " + data.path().string() + " --config-root " + server.root());
        EXPECT_EQ(run.exitCode, 0) << delayMs << " ms\n" << run.output;
        EXPECT_NE(run.output.find("WebHost in DAL changed on " + server.root()), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("Config is not loaded"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("main menu reached"), std::string::npos);
    }
}

TEST(Zrsim, AServerThatNeverAnswersLeavesTheBuiltInConfiguration) {
    test::SilentPort silent;
    test::TempDir data;
    // The port gives no answer, so the one-second timeout is what ends the wait. Start-up must
    // then carry on to the main menu with exit code 0.
    auto run =
        RunZrsim("--data-dir " + data.path().string() + " --web-timeout 1 --config-root " + silent.Url("/"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[ConfigWebLoadStep::Act] Error: Timeout was reached"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[ConfigWebInitStep::Act] Config is not loaded"), std::string::npos);
    EXPECT_NE(run.output.find("main menu reached"), std::string::npos);
}

TEST(Zrsim, HeldAtTheUpdateNoticeItSaysStartUpWaitsForAnUpdate) {
    // No delay here: only the minimum version matters, and 99.0 is above the 1.0.0 that zrsim
    // reports for itself.
    SlowServer server(std::chrono::milliseconds(0), "99.0");
    test::TempDir data;
    auto run = RunZrsim("--data-dir " + data.path().string() + " --config-root " + server.root());
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_NE(
        run.output.find("zrsim: start-up is waiting for an update: version 1.0.0 is below the minimum 99.0"),
        std::string::npos)
        << run.output;
    // Waiting for an update has its own exit code and message, and must not be reported as a
    // failed start as well.
    EXPECT_EQ(run.output.find("did not reach the main menu"), std::string::npos);
}

// Opens the profile directly once a run has ended. "(none)" tells a key that was never written
// from one that holds a language.
std::string StoredLanguage(const std::filesystem::path& data) {
    auto store = SqliteSettingsStore::Open(data / "profile.db");
    return store->HasKey("language") ? store->GetString("language") : "(none)";
}

TEST(Zrsim, TheFirstStartChoosesTheSystemLanguageAndLaterStartsKeepIt) {
    test::TempDir data;
    auto start = [&](const std::string& lang) {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed; otherwise the
        // settings of the machine running the tests would decide the language.
        return RunZrsim("--data-dir " + data.path().string(), "env -u LC_ALL -u LC_MESSAGES LANG=" + lang);
    };
    // The three starts share one data folder and their order counts. Swahili falls back to English
    // without storing it, which leaves the choice open for Russian; once that is stored, the
    // German start must still come up in Russian.
    auto swahili = start("sw_KE.UTF-8");
    EXPECT_NE(swahili.output.find("zrsim: interface language English"), std::string::npos) << swahili.output;
    EXPECT_EQ(StoredLanguage(data.path()), "(none)") << "a language the game lacks is asked again next time";

    auto russian = start("ru_RU.UTF-8");
    EXPECT_NE(russian.output.find("zrsim: interface language Russian"), std::string::npos) << russian.output;
    EXPECT_EQ(StoredLanguage(data.path()), "Russian");

    auto german = start("de_DE.UTF-8");
    EXPECT_NE(german.output.find("zrsim: interface language Russian"), std::string::npos)
        << "the stored choice wins";
}

}  // namespace
}  // namespace zr
