// Whole matches through zrsim, kept short (a low kill goal and a short clock): a free-for-all and
// a team match on every map end by the goal or the time with the winner the scoreboard gives; the
// same seed prints the same matches; on the phone's path the aim assists lock, fire and are
// reported beside the play without them; a mission on every map ends by its last bot's death, the
// player's death or the time, and only a win is recorded.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

constexpr int kGoal = 4;

struct RunOutput {
    int exitCode = -1;
    std::string out;
};

RunOutput Zrsim(const std::string& args, const test::TempDir& data) {
    const std::string command =
        std::string(ZRSIM_PATH) + " " + args + " --data-dir " + data.path().string() + " 2>/dev/null";
    RunOutput run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Row {
    std::string name, team;
    int kills = 0;
};

// The scoreboard rows and the winner and end lines of the one match printed.
struct Match {
    std::vector<Row> rows;
    std::string winner;  // as the winner line names it
    bool byGoal = false;
};

// "  Name   Team1 (Delta)   2   0   100": a name, a side of one or more words, then numbers.
Row ParseRow(const std::string& line, int* deaths = nullptr) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    Row row;
    if (words.size() < 5) return row;
    row.name = words.front();
    for (std::size_t i = 1; i + 3 < words.size(); ++i) row.team += (i > 1 ? " " : "") + words[i];
    row.kills = std::stoi(words[words.size() - 3]);
    if (deaths) *deaths = std::stoi(words[words.size() - 2]);
    return row;
}

Match Parse(const std::string& out) {
    Match match;
    std::istringstream lines(out);
    std::string line;
    bool inBoard = false;
    while (std::getline(lines, line)) {
        if (line.rfind("  name ", 0) == 0) {
            inBoard = true;
            continue;
        }
        if (line.rfind("  winner: ", 0) == 0) {
            inBoard = false;
            match.winner = line.substr(10, line.find(';') - 10);
        } else if (line.rfind("  ended by ", 0) == 0) {
            match.byGoal = line.find("the kill goal") != std::string::npos;
        } else if (inBoard) {
            match.rows.push_back(ParseRow(line));
        }
    }
    return match;
}

class ZrsimMatchTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(ZrsimMatchTest, EndsByTheGoalOrTheTimeWithTheWinnerTheScoreboardGives) {
    const auto [mode, map] = GetParam();
    test::TempDir data;
    const RunOutput run = Zrsim(std::string("--mode ") + mode + " --map " + std::to_string(map) + " --goal " +
                                    std::to_string(kGoal) + " --match-time 45 --seed 3",
                                data);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const Match match = Parse(run.out);
    ASSERT_EQ(match.rows.size(), 10u) << run.out;
    std::map<std::string, int> kills;  // by team
    for (const Row& row : match.rows) kills[row.team] += row.kills;
    if (std::string(mode) == "ffa") {
        const Row& best = match.rows.front();  // best score first: the most kills
        EXPECT_EQ(match.byGoal, best.kills >= kGoal) << run.out;
        const Row* player = nullptr;
        for (const Row& row : match.rows) {
            EXPECT_EQ(row.team, "none") << "no sides in a free-for-all";
            if (row.name == "Player") player = &row;
        }
        ASSERT_NE(player, nullptr);
        // The player is named on equal kills; a bot with the most kills only when ahead of the
        // player (of bots tied at the top, the kills leader is the one that joined later).
        if (player->kills >= best.kills) {
            EXPECT_EQ(match.winner, player->name) << run.out;
        } else {
            bool leader = false;
            for (const Row& row : match.rows)
                leader = leader || (row.name == match.winner && row.kills == best.kills);
            EXPECT_TRUE(leader) << run.out;
        }
    } else {
        // The winner line names the sides as the table does.
        const int one = kills["Team1 (Delta)"], two = kills["Team2 (Vipers)"];
        EXPECT_EQ(match.byGoal, std::max(one, two) >= kGoal) << run.out;
        EXPECT_EQ(match.winner, one > two   ? "Team1 (Delta)"
                                : one < two ? "Team2 (Vipers)"
                                            : "nobody (a draw)")
            << run.out;
        EXPECT_EQ(kills.size(), 2u) << run.out;
    }
    int all = 0;
    for (const auto& [team, count] : kills) all += count;
    EXPECT_GT(all, 0) << run.out;
}

INSTANTIATE_TEST_SUITE_P(EveryMap, ZrsimMatchTest,
                         ::testing::Combine(::testing::Values("ffa", "tdm"), ::testing::Values(0, 1, 2, 3)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param)) + "_map" +
                                    std::to_string(std::get<1>(param.param));
                         });

// A mission's scoreboard: the bots' deaths, and whether the player won and what ended it.
struct MissionEnd {
    int number = -1, bots = 0, botDeaths = 0, playerKills = 0;
    bool won = false;
    std::string endedBy, completed;
};

MissionEnd ParseMission(const std::string& out) {
    MissionEnd end;
    std::istringstream lines(out);
    std::string line;
    bool inBoard = false;
    const auto after = [&line](const char* prefix) { return line.substr(std::string(prefix).size()); };
    while (std::getline(lines, line)) {
        if (line.rfind("Match 1 of 1: mission ", 0) == 0) {
            end.number = std::stoi(after("Match 1 of 1: mission "));
            end.bots = std::stoi(line.substr(line.find(", ") + 2));
        } else if (line.rfind("  name ", 0) == 0) {
            inBoard = true;
        } else if (line.rfind("  winner: ", 0) == 0) {
            inBoard = false;
            end.won = line.find("the player won") != std::string::npos;
        } else if (line.rfind("  ended by ", 0) == 0) {
            end.endedBy = after("  ended by ").substr(0, line.find(" after ") - 11);
        } else if (line.rfind("  completed missions of the map: ", 0) == 0) {
            end.completed = after("  completed missions of the map: ");
        } else if (inBoard) {
            int deaths = 0;
            const Row row = ParseRow(line, &deaths);
            if (row.name == "Player") {
                EXPECT_EQ(row.team, "Team1 (Delta)");
                end.playerKills = row.kills;
            } else {
                EXPECT_EQ(row.team, "Team2 (Vipers)") << "the side a lost mission names";
                end.botDeaths += deaths;
            }
        }
    }
    return end;
}

class ZrsimMissionTest : public ::testing::TestWithParam<int> {};

// Matches keep no profile between runs, so each run's record is its own.
TEST_P(ZrsimMissionTest, EndsByTheLastBotsDeathThePlayersOrTheTimeAndOnlyAWinIsRecorded) {
    for (const char* variant : {"", " --valiant"}) {
        test::TempDir data;
        const RunOutput run =
            Zrsim("--mode ms --mission 0 --seed 3 --map " + std::to_string(GetParam()) + variant, data);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("(valiant)") != std::string::npos, *variant != 0) << run.out;
        const MissionEnd end = ParseMission(run.out);
        ASSERT_GT(end.bots, 0) << run.out;
        EXPECT_EQ(end.number, 0) << "numbered as --mission counts\n" << run.out;
        if (end.won) {
            EXPECT_EQ(end.endedBy, "the last bot's death") << run.out;
            EXPECT_EQ(end.botDeaths, end.bots) << "one bot per spawn point, all dead\n" << run.out;
            EXPECT_EQ(end.playerKills, end.botDeaths) << "the last kill counts too\n" << run.out;
            EXPECT_EQ(end.completed, "0") << run.out;
        } else {
            EXPECT_TRUE(end.endedBy == "the player's death" || end.endedBy == "the time") << run.out;
            EXPECT_LT(end.botDeaths, end.bots) << run.out;
            EXPECT_EQ(end.completed, "none") << run.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, ZrsimMissionTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& param) { return "map" + std::to_string(param.param); });

// The benchmarks' bot count: a free-for-all of that many bots beside the player, and a team
// match with even sides; a mission or a count out of range is refused.
TEST(ZrsimBots, TheBotCountSetsTheParticipantsOfFreeForAllsAndTeamMatches) {
    test::TempDir data;
    for (auto [args, rows] : {std::pair{"--mode ffa --bots 3", 4u}, std::pair{"--mode ffa --bots 14", 15u},
                              std::pair{"--mode tdm --bots 5", 6u}}) {
        const RunOutput run = Zrsim(std::string(args) + " --map 0 --goal 2 --match-time 1 --seed 3", data);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(Parse(run.out).rows.size(), rows) << args << "\n" << run.out;
    }
    for (const char* args : {"--mode ms --bots 3", "--bots 3", "--mode ffa --bots 0", "--mode ffa --bots 61"})
        EXPECT_EQ(Zrsim(args, data).exitCode, 2) << args;
}

TEST(ZrsimMission, AMissionTheGameDataDoesNotListIsRefused) {
    test::TempDir data;
    const RunOutput run = Zrsim("--mode ms --map 0 --mission 99", data);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out.find("Match 1"), std::string::npos) << run.out;
}

TEST(ZrsimMatchSeed, TheSameSeedPrintsTheSameMatchesAndAnotherOtherMatches) {
    test::TempDir data;
    const std::string args = "--mode ffa --map 0 --matches 2 --goal 3 --match-time 30 --seed ";
    const RunOutput first = Zrsim(args + "11", data), again = Zrsim(args + "11", data),
                    other = Zrsim(args + "12", data);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    EXPECT_NE(first.out.find("Match 2 of 2"), std::string::npos);
}

TEST(ZrsimMatchStats, FrameStatsPrintTheResidentMemoryAfterEachMatch) {
    test::TempDir data;
    const test::CommandRun run = test::RunCommandToExit(
        std::string(ZRSIM_PATH) +
        " --mode ffa --map 0 --matches 3 --goal 2 --match-time 8 --frame-stats --data-dir " +
        data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (int match = 1; match <= 3; ++match) {
        const std::string line = "zrsim: after match " + std::to_string(match) + " resident memory ";
        const std::size_t at = run.output.find(line);
        ASSERT_NE(at, std::string::npos) << run.output;
        EXPECT_GT(std::stod(run.output.substr(at + line.size())), 1.0) << run.output;
    }
    EXPECT_NE(run.output.find("zrsim: frames "), std::string::npos) << run.output;
}

TEST(ZrsimMatchStats, ATracedBotTheMatchDoesNotHaveIsRefused) {
    test::TempDir data;
    const test::CommandRun run =
        test::RunCommandToExit(std::string(ZRSIM_PATH) +
                               " --mode ffa --map 0 --goal 1 --match-time 5 --trace-bot 999"
                               " --data-dir " +
                               data.path().string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("zrsim: --trace-bot 999: the match's bots are numbered 1 to 9"),
              std::string::npos)
        << run.output;
}

// The numbers of a report line: "... locked L times and pulled the look in F frames; auto-shoot
// fired P times; S shots, H hits ..." (only S and H without the assists).
std::vector<int> Numbers(const std::string& line) {
    std::vector<int> numbers;
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])) &&
            word.find('%') == std::string::npos)
            numbers.push_back(std::stoi(word));
    return numbers;
}

std::string LineAfter(const std::string& out, const std::string& start) {
    const std::size_t at = out.find("\n  " + start);
    return at == std::string::npos ? "" : out.substr(at + 3, out.find('\n', at + 1) - at - 3);
}

TEST(ZrsimMobile, EachMatchIsPlayedWithoutAndWithTheAssistsAndTheAssistsLockAndFire) {
    test::TempDir data;
    const RunOutput run = Zrsim("--mobile --map 0 --match-time 25 --seed 3", data);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("mobile, assists off"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("mobile, assists on"), std::string::npos) << run.out;
    const std::vector<int> without = Numbers(LineAfter(run.out, "no assists: "));
    const std::vector<int> with = Numbers(LineAfter(run.out, "auto-aim and auto-shoot on: "));
    ASSERT_EQ(without.size(), 2u) << run.out;
    ASSERT_EQ(with.size(), 5u) << run.out;
    EXPECT_GT(without[0], 0) << "the pilot fires with the touch button";
    EXPECT_GT(with[0], 0) << "auto-aim locked";
    EXPECT_GT(with[1], with[0]) << "and pulled the look over frames";
    EXPECT_GT(with[2], 0) << "auto-shoot fired";
    EXPECT_GT(with[3], 0) << "the shots with the fire button hidden are auto-shoot's";
    EXPECT_LE(with[4], with[3] * 12) << "hits come from shots (a shotgun's pellets at most)";
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// Each match's report and its figures for the balance report: every life, spawn kills, spawn
// points taken and stuck bots, with the figures agreeing with the scoreboard printed.
TEST(ZrsimMatchFigures, EachMatchReportsItsLivesSpawnKillsAndStuckBotsAndWritesThemAsFigures) {
    test::TempDir data;
    const std::string figures = (data.path() / "figures.json").string();
    const RunOutput run = Zrsim("--mode ffa --map 2 --seed 3 --match-time 60 --figures " + figures, data);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* line : {"  lives: ", "  spawn kills (a death within 3 s of the spawn): ",
                             "  spawn points taken by someone standing on them: ",
                             "  stuck bots (within 1 m for over 10 s with a target): "})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    std::ifstream in(figures);
    const nlohmann::json records = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(records.is_array() && records.size() == 1u) << records.dump();
    const nlohmann::json& match = records[0];
    int kills = 0;
    for (const Row& row : Parse(run.out).rows) kills += row.kills;
    EXPECT_EQ(match["kills"], kills);
    EXPECT_EQ(match["mode"], "ffa");
    EXPECT_EQ(match["participants"], 10);
    EXPECT_GE(match["place"].get<int>(), 1);
    int died = 0;
    for (const auto& life : match["lives"]) died += life[2].get<int>();
    EXPECT_GE(match["lives"].size(), 10u) << "one at least for each of the ten";
    // Every kill ends a life; one in the match's last frame may be cut short by the end.
    EXPECT_GE(died, kills - 1);
    EXPECT_LE(died, kills);
}

}  // namespace
}  // namespace zr
