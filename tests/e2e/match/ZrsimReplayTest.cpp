// Recorded matches played again by zrsim: a free-for-all, a team match, a mission, the two
// plays of a phone's match and the second match of a run each print what the recorded match
// printed, byte for byte; a damaged or foreign file, and one of another build or other data,
// is refused with a message that says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "apps/common/replay/ReplayFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Runs zrsim as a child process, records a live match and holds the replay of that recording
// against what the live run printed. The parameterised test records under one temporary folder,
// replays each file the mode leaves there and compares the joined text. The second test takes one
// good recording, spoils copies of it in different ways and checks the exit code and message of
// each refusal. Both go through Zrsim, which keeps the two output streams apart so that log lines
// cannot disturb the comparison.
struct RunOutput {
    int exitCode = -1;
    std::string out, err;
};

// zrsim's standard output and error apart: the output is what a replay must give again.
RunOutput Zrsim(const std::string& args, const test::TempDir& data) {
    const auto errFile = data / "stderr.txt";
    // The redirection stands inside the parentheses, so it binds to zrsim itself and the group
    // passes on standard output alone. Each run overwrites stderr.txt, which is why it is read
    // before returning.
    const test::CommandRun run =
        test::RunCommandToExit("(" + std::string(ZRSIM_PATH) + " " + args + " --data-dir " +
                               data.path().string() + " 2>" + errFile.string() + ")");
    return {run.exitCode, run.output, test::ReadFile(errFile)};
}

struct Recorded {
    const char* name;
    const char* args;
    // The first name is the one given to --record; a run that plays a second match leaves a second
    // file beside it, such as match-2.zrr. A wrong order here fails the comparison even when each
    // replay is right.
    std::vector<const char*> files;  // in the order zrsim prints their matches
};

// GoogleTest finds this overload by argument lookup and shows the command line as the parameter,
// instead of the raw bytes of the struct.
void PrintTo(const Recorded& recorded, std::ostream* out) {
    *out << recorded.args;
}

class ZrsimReplayTest : public ::testing::TestWithParam<Recorded> {};

TEST_P(ZrsimReplayTest, PrintsTheRecordedMatchByteForByte) {
    const Recorded& recorded = GetParam();
    test::TempDir data;
    const RunOutput live =
        Zrsim(std::string(recorded.args) + " --record " + (data / "match.zrr").string(), data);
    ASSERT_EQ(live.exitCode, 0) << live.out << live.err;
    std::string replayed;
    for (const char* file : recorded.files) {
        const RunOutput replay = Zrsim("--replay " + (data / file).string(), data);
        ASSERT_EQ(replay.exitCode, 0) << file << "\n" << replay.out << replay.err;
        replayed += replay.out;
    }
    // The live run prints its matches in one go while each replay prints one, so only the joined
    // replays can equal it.
    EXPECT_EQ(replayed, live.out);
    EXPECT_FALSE(std::filesystem::exists(data / "profile.db")) << "neither touches a profile on disk";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ZrsimReplayTest,
    ::testing::Values(
        Recorded{"FreeForAll", "--mode ffa --map 0 --goal 4 --match-time 40 --seed 3", {"match.zrr"}},
        Recorded{"TeamMatch", "--mode tdm --map 1 --goal 4 --match-time 40 --seed 2", {"match.zrr"}},
        Recorded{"Mission", "--mode ms --map 1 --mission 0 --seed 1", {"match.zrr"}},
        Recorded{"Phone", "--mobile --map 3 --match-time 20 --seed 3", {"match.zrr", "match-assists.zrr"}},
        Recorded{"SecondOfARun",
                 "--mode ffa --map 2 --matches 2 --goal 3 --match-time 25 --seed 7",
                 {"match.zrr", "match-2.zrr"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ZrsimReplay, RefusesDamagedForeignAndMismatchedFilesSayingWhy) {
    test::TempDir data;
    const auto file = data / "match.zrr";
    const RunOutput live =
        Zrsim("--mode ffa --map 0 --goal 2 --match-time 15 --seed 3 --record " + file.string(), data);
    ASSERT_EQ(live.exitCode, 0) << live.err;
    std::string error;
    const auto recorded = ReplayFile::Read(file, error);
    ASSERT_TRUE(recorded) << error;
    // Encoding the decoded recording again lets the cases below change a single field and still be
    // well-formed files, so the refusal comes from that field and not from broken framing.
    const std::vector<unsigned char> bytes = ReplayFile::Encode(*recorded);

    // Returns the path, so the case table can create each file while it is being filled in.
    auto write = [&](const std::string& name, const std::vector<unsigned char>& content) {
        const auto path = data / name;
        FILE* out = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), out);
        std::fclose(out);
        return path;
    };
    MatchReplay otherBuild = *recorded, otherData = *recorded, badRandom = *recorded;
    badRandom.random = "not the state of any generator";
    otherBuild.buildId = "an-older-build";
    otherData.dataHash = std::string(64, '0');
    const std::string notes = "not a replay at all";
    struct Case {
        std::filesystem::path file;
        int exitCode;
        const char* says;
    };
    // Exit code 2 stands for a file that cannot be opened or read as a replay, 5 for one that
    // reads well but belongs to another build or other data.
    const Case cases[] = {
        {write("cut.zrr", {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 3)}), 2,
         "is cut short"},
        {write("notes.zrr", {notes.begin(), notes.end()}), 2, "not a replay file"},
        {write("build.zrr", ReplayFile::Encode(otherBuild)), 5,
         "recorded by build an-older-build, and this is build"},
        {write("data.zrr", ReplayFile::Encode(otherData)), 5, "recorded on other game data (000000000000;"},
        {data / "missing.zrr", 2, "cannot open the replay"},
        {write("random.zrr", ReplayFile::Encode(badRandom)), 2,
         "the state of its random numbers does not read"},
    };
    for (const Case& c : cases) {
        const RunOutput run = Zrsim("--replay " + c.file.string(), data);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.file << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.file << "\n" << run.err;
        // A refusal must come before any of the match is printed.
        EXPECT_EQ(run.out, "") << c.file;
    }
}

}  // namespace
}  // namespace zr
