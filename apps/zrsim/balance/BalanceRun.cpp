/*
 * Measures the game's balance by planning a large batch of child runs of this same program,
 * running them in stages through ProcessPool and folding their JSON figures into one
 * BalanceReport. The job builders compose command lines; RunStage executes them, and its callback
 * reads a job's figures as its process ends and updates the counters that Progress and the closing
 * note print. The stages depend on each other through files under _dir: the day runs leave
 * profiles that MissionJobs copies, so MissionJobs may only be called once the grid stage has
 * ended.
 */
#include "apps/zrsim/balance/BalanceRun.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "apps/zrsim/balance/BalanceReport.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameTypes.h"
#include "game/match/zr_GameData.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

// The figures a run wrote, or an empty array when there are none to read.
nlohmann::json ReadFigures(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, a missing, empty or broken file parses to a discarded value,
    // which is not an array, so a run that died early simply adds nothing to the report.
    nlohmann::json figures = nlohmann::json::parse(in, nullptr, false);
    return figures.is_array() ? figures : nlohmann::json::array();
}

// The last two digits are tested before the last one, because 11, 12 and 13 take "th" in every
// hundred: 111 gives "111th", while 22 falls through to its last digit and gives "22nd".
std::string Ordinal(int place) {
    const int tens = place % 100, ones = place % 10;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : ones == 1              ? "st"
                         : ones == 2              ? "nd"
                         : ones == 3              ? "rd"
                                                  : "th";
    return std::to_string(place) + suffix;
}

// "24.3 kills a minute, won, 2nd of 10" for a match's figures.
std::string Describe(const nlohmann::json& match) {
    // Absent keys fall back to the defaults given here, but `match` itself must be a JSON object.
    // A rate is kills * 60 / seconds, so 243 kills in 600 s print as 24.3, and a match of zero
    // length prints 0.0 instead of dividing by zero.
    const double seconds = match.value("seconds", 0.0);
    char text[160];
    if (match.value("mode", "") == "ms") {
        std::snprintf(text, sizeof text, "%s, %d kills", match.value("won", false) ? "won" : "lost",
                      match.value("playerKills", 0));
    } else {
        std::snprintf(text, sizeof text, "%.1f kills a minute, %s, %s of %d",
                      seconds > 0 ? match.value("kills", 0) * 60.0 / seconds : 0.0,
                      match.value("won", false) ? "won" : "lost", Ordinal(match.value("place", 0)).c_str(),
                      match.value("participants", 0));
    }
    return text;
}

// A copy of the profile the days left (the store's journal too, if it kept one).
bool CopyProfile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to, error);
    // Recent writes may still sit in the write-ahead journal, so the database file alone could
    // lack the last day's changes. The journal is optional; a missing profile.db makes the
    // function return false.
    for (const char* name : {"profile.db", "profile.db-wal"}) {
        if (!fs::exists(from / name)) continue;
        fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing, error);
        if (error) return false;
    }
    return fs::exists(to / "profile.db");
}

}  // namespace

BalanceRun::Job BalanceRun::NewJob(std::string label, std::vector<std::string> args,
                                   const fs::path& figures) const {
    // The child is this same executable with the same assets, so its map and mission numbers mean
    // what they mean here. An empty `figures` leaves out --figures, and RunStage then reads
    // nothing back for the job.
    Job job;
    job.label = std::move(label);
    job.args = {ProcessPool::SelfPath(), "--assets", _options.game.assetsDir.string()};
    job.args.insert(job.args.end(), args.begin(), args.end());
    if (!figures.empty()) {
        job.figures = figures;
        job.args.insert(job.args.end(), {"--figures", figures.string()});
    }
    return job;
}

std::vector<BalanceRun::Job> BalanceRun::MatchJobs() const {
    // The list holds maps * 2 modes * seeds matches plus one duel: 3 maps at the default 80 seeds
    // make 481 jobs. Seeds count from 1, so a larger K repeats the smaller grid and adds to it.
    const int seeds = _options.matchesGiven ? _options.matches : DefaultSeeds;
    const std::string data = (_dir / "data").string();
    std::vector<Job> jobs;
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map)
        for (const char* mode : {"ffa", "tdm"})
            for (int seed = 1; seed <= seeds; ++seed) {
                const std::string name =
                    std::string(mode) + "-" + std::to_string(map) + "-" + std::to_string(seed);
                jobs.push_back(NewJob(std::string(mode) + " " + _mapNames[static_cast<std::size_t>(map)] +
                                          " seed " + std::to_string(seed),
                                      {"--mode", mode, "--map", std::to_string(map), "--seed",
                                       std::to_string(seed), "--data-dir", data},
                                      _dir / "raw" / (name + ".json")));
            }
    // Indexing with DuelMap needs at least two maps in _mapNames.
    Job duel =
        NewJob("duel on " + _mapNames[DuelMap],
               {"--duel", "--map", std::to_string(DuelMap), "--data-dir", data}, _dir / "raw" / "duel.json");
    duel.duel = true;
    jobs.push_back(std::move(duel));
    return jobs;
}

std::vector<BalanceRun::Job> BalanceRun::DayJobs() const {
    // A day's run from the same first day and seed plays the same days as a longer one, so day
    // K's profile is what a player owns after K days.
    std::vector<Job> jobs;
    const int missions = static_cast<int>(zr_GameData::Instance()->MissionsData.size());
    // Each length gets a directory of its own, since the runs go on side by side and each must
    // leave the profile of exactly its own number of days.
    for (int days = 1; days <= missions + 1; ++days)
        jobs.push_back(NewJob(std::to_string(days) + " days",
                              {"--days", std::to_string(days), "--from", FirstDay, "--seed", "1",
                               "--data-dir", (_dir / "days" / std::to_string(days)).string()},
                              {}));
    return jobs;
}

std::vector<BalanceRun::Job> BalanceRun::MissionJobs() const {
    std::vector<Job> jobs;
    const int missions = static_cast<int>(zr_GameData::Instance()->MissionsData.size());
    std::error_code error;
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map)
        for (int mission = 0; mission < missions; ++mission)
            for (int seed = 1; seed <= MissionSeeds; ++seed) {
                // Mission K is the player's after K + 1 days (the first mission on the first day).
                const int days = mission + 1;
                const std::string name =
                    "ms-" + std::to_string(map) + "-" + std::to_string(mission) + "-" + std::to_string(seed);
                // Every mission run owns its home directory, so parallel runs with --own-profile
                // never write to the same profile.
                const fs::path home = _dir / "missions" / name;
                // A day run that left no profile drops the missions that need it; Run compares the
                // list's size with the planned number and counts the difference as failures.
                if (!CopyProfile(_dir / "days" / std::to_string(days), home)) continue;
                // The target is made absolute because a relative link would be resolved from
                // `home`, not from the working directory. The error is collected rather than
                // thrown, so a link left by an earlier run into the same directory does not stop
                // the stage.
                fs::create_directory_symlink(fs::absolute(_dir / "data" / "NavMeshCache"),
                                             home / "NavMeshCache", error);
                Job job = NewJob(
                    "mission " + std::to_string(mission + 1) + " on " +
                        _mapNames[static_cast<std::size_t>(map)] + " seed " + std::to_string(seed),
                    {"--mode", "ms", "--map", std::to_string(map), "--mission", std::to_string(mission),
                     "--seed", std::to_string(seed), "--data-dir", home.string(), "--own-profile"},
                    _dir / "raw" / (name + ".json"));
                job.days = days;
                jobs.push_back(std::move(job));
            }
    return jobs;
}

void BalanceRun::Progress(const Job& job, int exitCode, double seconds, const std::string& figures) {
    // The counter is padded to the width of _total so that the lines align: with 731 runs the
    // seventh shows as "[  7/731]". Jobs end in any order, so the number counts endings and is not
    // a job's place in the list.
    ++_done;
    std::fprintf(stderr, "balance: [%*d/%d] %s: %s (%.1f s)\n",
                 static_cast<int>(std::to_string(_total).size()), _done, _total, job.label.c_str(),
                 exitCode != 0 ? ("failed with " + std::to_string(exitCode)).c_str()
                               : (figures.empty() ? "done" : figures.c_str()),
                 seconds);
}

bool BalanceRun::RunStage(const std::vector<Job>& jobs, BalanceReport* report) {
    std::vector<ProcessPool::Command> commands;
    // The label doubles as the log's file name, so labels must differ between jobs, or one run's
    // log would overwrite another's.
    for (const Job& job : jobs) commands.push_back({job.args, _dir / "logs" / (job.label + ".log")});
    const int before = _failed;
    // ProcessPool calls this on the calling thread, one ended process at a time, so the report and
    // the counters need no lock. `index` leads back to the job because `commands` was filled in
    // the order of `jobs`.
    ProcessPool(_options.jobs).Run(commands, [&](std::size_t index, int code, double seconds) {
        const Job& job = jobs[index];
        std::string summary;
        // Mesh runs pass no report and day runs have no figures file; both skip this and Progress
        // shows "done" for them. Figures are read whatever the exit code was.
        if (!job.figures.empty() && report) {
            const nlohmann::json figures = ReadFigures(job.figures);
            for (const auto& record : figures) {
                if (job.duel) {
                    report->AddDuelCase(record);
                } else {
                    report->AddMatch(record, job.days);
                    ++_matches;
                    summary = Describe(record);
                }
            }
            if (job.duel) summary = std::to_string(figures.size()) + " cases";
        }
        // A duel that disagrees with its formula still has its figures; other runs must succeed.
        if (code != 0 && !(job.duel && code == 1)) ++_failed;
        Progress(job, code, seconds, summary);
    });
    return _failed == before;
}

int BalanceRun::Run() {
    Log::EnableStderr(LogLevel::Error);
    // This process needs the engine and the game data for the map list and the number of missions;
    // the matches themselves are played in the children.
    Engine engine({.fixedDeltaTime = 0.02f, .seed = _options.seed});
    RegisterEngineTypes();
    RegisterGameTypes();
    Resources::SetRoot(_options.game.assetsDir);
    // A scene's position in AllScenes is the number given to --map and the index into _mapNames,
    // so the order must be kept. "Map_Warehouse" becomes "Warehouse".
    for (const auto& scene : zr_GameData::Instance()->AllScenes)
        _mapNames.push_back(scene.RealSceneName.starts_with("Map_") ? scene.RealSceneName.substr(4)
                                                                    : scene.RealSceneName);
    _dir = _options.balance;
    std::error_code error;
    for (const char* sub : {"raw", "logs", "data", "days", "missions"})
        fs::create_directories(_dir / sub, error);
    if (error) {
        std::fprintf(stderr, "zrsim: %s could not be made: %s\n", _dir.c_str(), error.message().c_str());
        return 2;
    }
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one process.
    if (_options.jobs <= 0)
        _options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    const auto started = WallClock::now();
    BalanceReport report(_mapNames);
    // Each map's navigation mesh first, so the runs after share the cached meshes.
    std::vector<Job> meshes;
    for (int map = 0; map < static_cast<int>(_mapNames.size()); ++map)
        meshes.push_back(NewJob("navigation mesh of " + _mapNames[static_cast<std::size_t>(map)],
                                {"--map-info", std::to_string(map), "--data-dir", (_dir / "data").string()},
                                {}));
    std::vector<Job> grid = MatchJobs();
    const std::vector<Job> days = DayJobs();
    grid.insert(grid.end(), days.begin(), days.end());
    // The total is fixed before the first stage so that the progress lines have a steady end. The
    // missions cannot be listed yet, so their number is worked out: 3 maps * 5 missions * 10 seeds
    // would add 150.
    _total = static_cast<int>(meshes.size() + grid.size());
    const int missionsPlanned =
        static_cast<int>(_mapNames.size() * zr_GameData::Instance()->MissionsData.size()) * MissionSeeds;
    _total += missionsPlanned;
    RunStage(meshes, nullptr);
    RunStage(grid, &report);
    const std::vector<Job> missions = MissionJobs();
    // Missions dropped for want of a profile never reach RunStage, so they are added here to keep
    // the exit code honest.
    _failed += missionsPlanned - static_cast<int>(missions.size());
    RunStage(missions, &report);

    const double wall = std::chrono::duration<double>(WallClock::now() - started).count();
    char note[256];
    std::snprintf(note, sizeof note,
                  "%d runs (%d matches) in %.1f s of wall time on %d processes: %.2f matches a second", _done,
                  _matches, wall, _options.jobs, wall > 0 ? _matches / wall : 0.0);
    report.SetRunNote(note);
    const bool written = report.Write(_dir);
    std::fprintf(stderr, "balance: %s; %d failed\n", note, _failed);
    std::printf("Balance report: %s\n", (_dir / "index.html").c_str());
    for (const BalanceReport::Check& check : report.Checks())
        std::printf("  %-10s %-4s %-34s %-16s target %-12s %s\n",
                    _mapNames[static_cast<std::size_t>(check.map)].c_str(), check.mode.c_str(),
                    check.figure.c_str(), check.shown.c_str(), check.target.c_str(),
                    check.holds ? "holds" : "MISSES");
    std::fflush(stdout);
    // A figure that misses its target does not change the exit code; only a failed run or an
    // unwritten report does.
    return written && _failed == 0 ? 0 : 1;
}

}  // namespace zr
