/*
 * Plays matches to their end, prints each result on standard output and boils the run down to an
 * exit status. A run checks the map and mission against the game data in an engine of their own,
 * then builds a new engine for each pass of each match, sets the world up, loads the scene and
 * ticks it until the end event or a time limit. A replay drives the same tick loop from a recorded
 * match and compares the outcome with the recorded one. Logged errors, failed writes, game time
 * and figures gather in members across the matches, and timings go to standard error.
 */
#include "apps/zrsim/MatchRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "apps/common/replay/BuildId.h"
#include "apps/common/replay/DataHash.h"
#include "apps/common/replay/MatchControls.h"
#include "apps/common/replay/MatchRecorder.h"
#include "apps/common/replay/MatchWorld.h"
#include "apps/common/replay/ReplayDriver.h"
#include "apps/common/replay/ReplayFile.h"
#include "apps/common/replay/ReplayProfile.h"
#include "apps/common/FrameTimeHistogram.h"
#include "apps/common/ProcessMemory.h"
#include "apps/zrsim/AssistCounter.h"
#include "apps/zrsim/MatchAutopilot.h"
#include "apps/zrsim/MatchFigures.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/config/GameOptions.h"
#include "game/config/GameSettings.h"
#include "game/match/BattleData.h"
#include "game/match/MissionManager.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/missions/zr_Mission.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

// Game seconds a match may run past its clock before zrsim gives up on it.
constexpr double kOvertime = 30;

// The fraction is cut off, not rounded, and minutes do not roll over into hours: 125.9 gives
// "02:05" and 3725 gives "62:05".
std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

const char* ModeText(GameMode mode) {
    return mode == GameMode::FFA ? "free-for-all" : mode == GameMode::MS ? "mission" : "team match";
}

const char* EndText(const MatchEndData& end) {
    switch (end.reason) {
        case MatchEndReason::Goal:
            return end.mode == GameMode::MS ? "the last bot's death" : "the kill goal";
        case MatchEndReason::PlayerDeath:
            return "the player's death";
        case MatchEndReason::Time:
            break;
    }
    return "the time";
}

// "mission 3 (valiant), 5 bots": what a mission is, as it starts, numbered as --mission counts.
std::string MissionText() {
    // Play() ticks once before it asks for this text, because the bots are counted only when the
    // mission's rules start. Without a mission object the text says 0 bots.
    const zr_Mission* mission = zr_Mission::Instance();
    return Format("mission {0}{1}, {2} bots", BattleData::currentMissionNumber,
                  BattleData::isValiantMode ? " (valiant)" : "", mission ? mission->enemiesAmount() : 0);
}

// One name per side throughout a printout: "Team1 (Delta)" as the table and the winner line say
// it. In a free-for-all no one has a side; a mission's bots are the side a lost mission names.
std::string SideText(GameMode mode, Team team) {
    if (mode == GameMode::FFA) return "none";
    const zr_GameData& data = *zr_GameData::Instance();
    if (team == Team::Team1) return "Team1 (" + data.Team1Name + ")";
    // In a mission every team but Team1 goes by Team2's name, so the rows of the table agree with
    // the winner line.
    if (team == Team::Team2 || mode == GameMode::MS) return "Team2 (" + data.Team2Name + ")";
    return std::string(TeamName(team));
}

// The final text names a side by its team name, or a free-for-all's winner by name.
std::string WinnerText(const MatchEndData& end) {
    if (end.finalText.empty()) return "nobody (a draw)";
    const zr_GameData& data = *zr_GameData::Instance();
    // The mode is tested first so that a free-for-all winner whose own name equals a team name is
    // still printed as a player and not as a side.
    if (end.mode != GameMode::FFA && end.finalText == data.Team1Name) return SideText(end.mode, Team::Team1);
    if (end.mode != GameMode::FFA && end.finalText == data.Team2Name) return SideText(end.mode, Team::Team2);
    return end.finalText;
}

// User and system time of the process so far.
double CpuSeconds() {
    // Counts the CPU time of all threads since the process began, so callers take the difference
    // of two readings. Microseconds are scaled to seconds: 2 s and 500000 µs give 2.5.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Frame times, CPU per game second and peak memory of the matches (the scene loads included).
void PrintFrameStats(const FrameTimeHistogram& frames, double cpuSeconds, double gameSeconds) {
    // Frames are only added when frame statistics are asked for; with none there are no
    // percentiles to take and perhaps no game time to divide by. As an example of the rate below,
    // 3 s of CPU over 600 s of game time is 5 ms per game second.
    if (frames.count() == 0) return;
    std::fprintf(stderr,
                 "zrsim: frames %llu: median %.3f ms, p99 %.3f ms, worst %.3f ms; CPU %.2f ms per game second "
                 "(%.2f s for %.0f s); peak resident memory %.1f MB\n",
                 static_cast<unsigned long long>(frames.count()), frames.Percentile(0.5), frames.Percentile(0.99),
                 frames.worstMs(), 1000.0 * cpuSeconds / gameSeconds, cpuSeconds, gameSeconds,
                 ProcessMemory::PeakResidentMegabytes());
}

// After each match, so a long run shows whether memory stays flat.
void PrintResidentMemory(int match) {
    std::fprintf(stderr, "zrsim: after match %d resident memory %.1f MB\n", match,
                 ProcessMemory::ResidentMegabytes());
}

}  // namespace

// Writes the options over the loaded game data, so it has to run after MatchWorld::Prepare and,
// for the match to start with them, before the scene loads. An option that was not given leaves
// the data's own value alone.
void MatchRun::ApplyOverrides() const {
    zr_GameData& data = *zr_GameData::Instance();
    if (_options.matchTime) data.MatchDurationSecond = *_options.matchTime;
    // The mode's whole list of goals is replaced by the one given, which leaves nothing else to
    // pick; the other modes keep their lists.
    if (_options.goal)
        for (GameModesEnabled& mode : data.gameModes)
            if (mode.gameMode == *_options.mode) mode.GameGoalsOptions = {*_options.goal};
    if (_options.bots) OfflineRoomProperties::SetCapacity(*_options.bots + 1);  // and the player
}

// Team names, the map index and the completed missions come from the live game state rather than
// from `result`, so this must be called before the next match is set up.
void MatchRun::Print(int number, int count, const std::string& mapName, const Result& result) {
    const MatchEndData& end = result.end;
    if (end.mode == GameMode::MS)
        std::printf("Match %d of %d: %s on %s\n", number, count, result.mission.c_str(), mapName.c_str());
    else
        std::printf("Match %d of %d: %s on %s, goal %d kills\n", number, count, ModeText(end.mode),
                    mapName.c_str(), result.goal);
    std::printf("  %-12s %-15s %5s %6s %6s\n", "name", "team", "kills", "deaths", "score");
    for (const Row& row : result.scoreboard)
        std::printf("  %-12s %-15s %5d %6d %6d\n", row.name.c_str(), SideText(end.mode, row.team).c_str(),
                    row.kills, row.deaths, row.score);
    std::printf("  winner: %s; the player %s\n", WinnerText(end).c_str(),
                end.localPlayerWon ? "won" : "lost");
    std::printf("  ended by %s after %s; the player fired %d times\n", EndText(end),
                Clock(end.playedSeconds).c_str(), result.shots);
    for (const std::string& line : result.report) std::printf("  %s\n", line.c_str());
    if (end.mode == GameMode::MS) {
        std::string completed;
        // The separator goes in front of every number but the first: missions 1, 2 and 5 give "1,
        // 2, 5".
        for (const int mission : MissionManager::GetCompleteMissions(BattleData::currentMapIndex))
            completed += (completed.empty() ? "" : ", ") + std::to_string(mission);
        std::printf("  completed missions of the map: %s\n", completed.empty() ? "none" : completed.c_str());
    }
    // Output to a file or a pipe is held back in a buffer; flushing puts each match out as soon as
    // it is over.
    std::fflush(stdout);
}

// Ticks a match whose scene is already loaded and returns whether its end event came. On false the
// end data and the scoreboard in `result` stay as they were passed in, which is how Run()
// recognises an unfinished match. The event handlers capture locals by reference, so their
// subscriptions must not outlive this call.
bool MatchRun::Play(Engine& engine, FrameTimeHistogram& frames, Result& result, AssistCounter* assist,
                    const std::function<bool()>& more) const {
    bool ended = false;
    MatchWatch watch;
    // Every shot of the player's guns (an automatic's burst counts each round).
    Subscription shots = zr_EventHandler::Fired().Scoped([&](zr_GunBase*) { ++result.shots; });
    // Everything is gathered inside the event, while the scoreboard and the bots' stats still
    // stand as the match left them. The watch is finished before its report, lives and counts are
    // read. Setting `ended` last stops the loop below before its next tick.
    Subscription end = zr_EventHandler::OnMatchEnded().Scoped([&](const MatchEndData& data) {
        result.end = data;
        result.scoreboard = MatchScoreboard::Read();
        result.lastBotId = LastBotId();
        watch.Finish();
        result.report = watch.Report();
        result.lives = watch.lives();
        result.spawnKills = static_cast<int>(watch.SpawnKills().size());
        result.takenSpawns = static_cast<int>(watch.takenSpawns().size());
        result.stuck = static_cast<int>(watch.stuck().size());
        ended = true;
    });
    result.goal = OfflineRoomProperties::Goal();
    // This tick comes before the loop, so the watch, the assist counter and the frame times do not
    // see it. A replayed mission passes through here too and gets the same extra tick, which keeps
    // its frames in step with the recording.
    if (BattleData::currentGameMode == GameMode::MS) {
        engine.Tick(_options.step);  // the mission's rules start and count its bots
        result.mission = MissionText();
    }
    // An absolute time on the game clock, so a slow machine does not cut a match short. From a
    // clock at 0, a match of 300 s with a countdown of 5 s is given up at 335.
    const double limit = engine.time().time + OfflineRoomProperties::MatchTime() +
                         zr_GameData::Instance()->CountDownTime + kOvertime;
    // `more` is asked last and before every tick: a match that has ended never reaches it, and a
    // replay stops here once its driver is done.
    while (!ended && engine.time().time < limit && more()) {
        // The measured span covers the watch and the assist counter as well as the tick itself.
        const auto before = std::chrono::steady_clock::now();
        engine.Tick(_options.step);
        watch.Frame();
        if (assist) assist->Frame();
        if (_options.frameStats)
            frames.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    return ended;
}

// The hash is worked out on the first call and kept, so a run of many matches goes through the
// assets once. The reference points into this object.
const std::string& MatchRun::DataHashOfAssets() {
    if (!_dataHash) _dataHash = DataHash::Of(_options.game.assetsDir);
    return *_dataHash;
}

// The highest id among the bots' stats, or 0 without a game manager, a bots manager or any bots.
// Run() holds the traced bot's number against it.
int MatchRun::LastBotId() {
    int last = 0;
    const zr_GameManager* manager = zr_GameManager::Instance();
    if (const BotsManager* bots = manager ? manager->BotsManager() : nullptr)
        for (const auto& [id, stats] : bots->StatsController->Stats()) last = std::max(last, id);
    return last;
}

// A scene "Map_X" at index 2 becomes "X (map 2)"; a name without that prefix is kept whole.
std::string MatchRun::MapName(int map) {
    std::string name = MatchWorld::SceneOf(map);
    if (name.starts_with("Map_")) name.erase(0, 4);
    return name + " (map " + std::to_string(map) + ")";
}

// The recorder calls this when it has finished a match. Without a record option it does nothing.
void MatchRun::WriteReplay(const MatchReplay& replay) {
    if (_options.record.empty()) return;
    std::filesystem::path file = ReplayFile::Numbered(_options.record, replay.number);
    // On the mobile path both passes of a match carry the same number, so they would share one
    // file name. The pass whose label ends with "off" keeps the plain name, and the other turns
    // "match.x" into "match-assists.x".
    if (_options.mobile && !replay.label.ends_with("off"))
        file.replace_filename(file.stem().string() + "-assists" + file.extension().string());
    std::string error;
    if (!ReplayFile::Write(file, replay, error)) {
        std::fprintf(stderr, "zrsim: %s\n", error.c_str());
        // A failed write does not stop the run; it is counted and makes the exit status 1.
        ++_unwritten;
    }
}

// Plays one pass of one match in an engine of its own. It returns false only when the scene does
// not load; a match that runs out of time returns true and leaves the scoreboard empty. `counts`
// may be null, and is added to only after a mobile match that ended.
bool MatchRun::PlayOne(int number, bool assists, FrameTimeHistogram& frames, Result& result,
                       AssistCounter::Counts* counts) {
    // Matches count from 1, so a seed of 100 gives match 3 the seed 102. Both passes of a mobile
    // match get the same seed, so the assists are what differs between them.
    const auto seed = _options.seed + static_cast<unsigned>(number - 1);
    Engine engine({.fixedDeltaTime = 0.02f, .seed = seed});
    // A fresh profile in memory: the start weapons, and nothing written; or the one asked for.
    MatchWorld::Prepare(engine, _options.game.assetsDir, _options.game.dataDir,
                        _options.ownProfile ? SqliteSettingsStore::Open(_options.game.dataDir / "profile.db")
                                            : std::make_unique<MemorySettingsStore>());
    BotBehaviourController::SetTraceBot(_options.traceBot);
    ApplyOverrides();
    if (_options.mobile) {
        // The phone's path: touch controls, and the fire button hidden while auto-shoot is on.
        GameSettings::Instance()->ForceMobilePlatform = true;
        GameOptions::SetAutoAim(assists);
        GameOptions::SetAutoShoot(assists);
    }
    // More than a printed text: WriteReplay() looks for the ending "off", and Replay() takes a
    // non-empty label on the mobile path as zrsim's own and looks for the ending "on". A change of
    // wording has to keep those endings.
    const std::string label = !_options.mobile ? ""
                              : assists        ? ", mobile, assists on"
                                               : ", mobile, assists off";
    auto controls = std::make_shared<MatchControls>(engine);
    MatchRecorder recorder(engine,
                           {.buildId = BuildId(),
                            .dataHash = DataHashOfAssets(),
                            .seed = seed,
                            .number = number,
                            .count = _options.matches,
                            .label = label},
                           controls);
    recorder.finished = [this](const MatchReplay& replay) { WriteReplay(replay); };
    Input::AddDriver(controls);
    // The recorder wraps the autopilot, so it sits between the player's input and the game. The
    // autopilot draws from the same seed as the engine, so one number settles both.
    Input::AddDriver(recorder.Wrap(std::make_shared<MatchAutopilot>(seed, _options.mobile)));

    // These statics tell the scene which match to start, so they are set before it loads. Outside
    // missions the mission number is -1 and valiant mode is off, whatever the options hold.
    BattleData::currentGameMode = *_options.mode;
    BattleData::currentMapIndex = _options.map;
    BattleData::currentMissionNumber = *_options.mode == GameMode::MS ? _options.mission : -1;
    BattleData::isValiantMode = *_options.mode == GameMode::MS && _options.valiant;
    const std::string scene = MatchWorld::SceneOf(_options.map);
    result.loaded = engine.scenes().LoadSceneNow(scene);
    if (!result.loaded) {
        std::fprintf(stderr, "zrsim: map %d's scene \"%s\" could not be loaded\n", _options.map,
                     scene.c_str());
        return false;
    }
    std::optional<AssistCounter> assist;
    if (_options.mobile) assist.emplace();
    const bool ended = Play(engine, frames, result, assist ? &*assist : nullptr, [] { return true; });
    // Added before the check below, so a match that did not end still counts in the run's game
    // time.
    _gameSeconds += engine.time().time;
    if (!ended) {
        std::fprintf(stderr, "zrsim: match %d did not end within its time\n", number);
        // Still true: Run() counts the match as unfinished by its empty scoreboard and goes on to
        // the next one.
        return true;
    }
    Print(number, _options.matches, MapName(_options.map) + label, result);
    // Each pass that ends adds a record, so three mobile matches give six.
    _figures.push_back(MatchFigures::Match(result, _options.map, seed, _options.mission));
    if (_options.ownProfile) Prefs::Save();
    if (assist) {
        const AssistCounter::Counts played = assist->counts();
        AssistCounter::Print(assists ? "auto-aim and auto-shoot on" : "no assists", played, assists);
        if (counts) *counts += played;
    }
    return true;
}

// Exit status: 0 when all went well, 1 when a match did not end, an error was logged or a file was
// not written, 2 for an option that does not fit the game data or the match's bots, and 3 when the
// scene could not be loaded.
int MatchRun::Run() {
    Log::EnableStderr(_options.traceBot >= 0 ? LogLevel::Info : LogLevel::Warning);
    // Counts every error logged during the run, so a match that ends normally can still lead to
    // status 1. The sink holds `this`, so each way out of the function has to remove it.
    const auto counter =
        Log::AddSink([this](LogLevel level, std::string_view) { _errors += level == LogLevel::Error; });
    // The lambda confines this engine: it is gone before the first match builds its own, and the
    // matches start without it.
    const int checked = [&] {
        // The game data says which maps and missions there are.
        Engine engine;
        MatchWorld::Prepare(engine, _options.game.assetsDir, _options.game.dataDir,
                            std::make_unique<MemorySettingsStore>());
        const auto& maps = zr_GameData::Instance()->AllScenes;
        // Maps count from 0: with 5 maps in the data, 4 is the last index accepted.
        if (_options.map < 0 || _options.map >= static_cast<int>(maps.size())) {
            std::fprintf(stderr, "zrsim: unknown map index %d: the game data lists %zu maps\n", _options.map,
                         maps.size());
            return 2;
        }
        const int missions = static_cast<int>(zr_GameData::Instance()->MissionsData.size());
        if (*_options.mode == GameMode::MS && _options.mission >= missions) {
            std::fprintf(stderr, "zrsim: unknown mission %d: the game data lists %d missions\n",
                         _options.mission, missions);
            return 2;
        }
        return 0;
    }();
    if (checked != 0) {
        Log::RemoveSink(counter);
        return checked;
    }

    const auto started = std::chrono::steady_clock::now();
    const double cpuAtStart = CpuSeconds();
    FrameTimeHistogram frames;
    int unfinished = 0;
    AssistCounter::Counts without, with;
    // On the phone's path each match is played twice, without the assists and then with them.
    const std::vector<bool> passes = _options.mobile ? std::vector<bool>{false, true} : std::vector<bool>{false};
    for (int number = 1; number <= _options.matches; ++number) {
        for (const bool assists : passes) {
            Result result;
            // Every match of a run uses the same map, so a scene that fails to load ends the run
            // at once.
            if (!PlayOne(number, assists, frames, result, assists ? &with : &without)) {
                Log::RemoveSink(counter);
                return 3;
            }
            // Only the end event fills the scoreboard, so an empty one means the match ran out of
            // time.
            unfinished += result.scoreboard.empty() ? 1 : 0;
            // The bots' ids are known only once a match has ended, so the traced number is checked
            // here and not with the other options. If the highest id is 9, tracing bot 10 ends the
            // run; a negative number, which means no trace, never gets in.
            if (!result.scoreboard.empty() && _options.traceBot > result.lastBotId) {
                std::fprintf(stderr, "zrsim: --trace-bot %d: the match's bots are numbered 1 to %d\n",
                             _options.traceBot, result.lastBotId);
                Log::RemoveSink(counter);
                return 2;
            }
        }
        if (_options.frameStats) PrintResidentMemory(number);
    }
    // With a single match these totals would repeat what PlayOne() has already printed.
    if (_options.mobile && _options.matches > 1) {
        std::printf("All %d matches on the mobile path:\n", _options.matches);
        AssistCounter::Print("no assists", without, false);
        AssistCounter::Print("auto-aim and auto-shoot on", with, true);
    }
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // The wall clock is not part of the matches: it goes to standard error, so the output of a
    // seed stays the same.
    std::fprintf(stderr, "zrsim: %d matches, %.1f s of game time in %.0f ms of real time\n", _options.matches,
                 _gameSeconds, wallMs);
    if (_options.frameStats) PrintFrameStats(frames, CpuSeconds() - cpuAtStart, _gameSeconds);
    // The figures of all matches are written together as one array, after the last match.
    if (!_options.figures.empty() && !MatchFigures::Write(_options.figures, _figures)) ++_unwritten;
    Log::RemoveSink(counter);
    return unfinished + _errors + _unwritten > 0 ? 1 : 0;
}

// Exit status: 0 when the replay matched its recording, 1 when it went another way or an error was
// logged, 2 when the file could not be read or the match not started, and 5 when the recording
// does not fit this build or its data.
int MatchRun::Replay() {
    Log::EnableStderr(_options.traceBot >= 0 ? LogLevel::Info : LogLevel::Warning);
    std::string error;
    auto read = ReplayFile::Read(_options.replay, error);
    if (!read) {
        std::fprintf(stderr, "zrsim: %s\n", error.c_str());
        return 2;
    }
    const std::string mismatch =
        ReplayFile::Mismatch(*read, BuildId(), DataHashOfAssets());
    // Checked before any engine is built, since a recording holds input, which leads to the same
    // match only with the code and data it was made with.
    if (!mismatch.empty()) {
        std::fprintf(stderr, "zrsim: cannot replay %s: %s\n", _options.replay.c_str(), mismatch.c_str());
        return 5;
    }
    const auto replay = std::make_shared<const MatchReplay>(std::move(*read));
    const auto counter =
        Log::AddSink([this](LogLevel level, std::string_view) { _errors += level == LogLevel::Error; });
    // The fixed step must stay equal to the one in PlayOne(), and the seed comes from the
    // recording; a difference in either would lead the match astray. The time, goal and bot
    // options are not applied here.
    Engine engine({.fixedDeltaTime = 0.02f, .seed = replay->seed});
    MatchWorld::Prepare(engine, _options.game.assetsDir, _options.game.dataDir,
                        ReplayProfile::Store(replay->profile));
    BotBehaviourController::SetTraceBot(_options.traceBot);
    auto controls = std::make_shared<MatchControls>(engine);
    auto driver = std::make_shared<ReplayDriver>(replay, controls);
    // As in PlayOne(), the driver is in place before the match starts, so input is there from the
    // first tick.
    Input::AddDriver(driver);
    if (!MatchWorld::Start(engine, *replay, error)) {
        std::fprintf(stderr, "zrsim: cannot replay %s: %s\n", _options.replay.c_str(), error.c_str());
        Log::RemoveSink(counter);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const double cpuAtStart = CpuSeconds();
    // zrsim's own plays on the phone's path say what the assists did; the client's do not.
    std::optional<AssistCounter> assist;
    if (replay->mobile && !replay->label.empty()) assist.emplace();
    FrameTimeHistogram frames;
    Result result;
    const bool ended =
        Play(engine, frames, result, assist ? &*assist : nullptr, [&] { return !driver->done(); });
    // The engine's clock goes on from the recorded one, so its start is taken off: a recording
    // that begins at 40 s and stops at 100 s counts as 60 s.
    const double gameSeconds = engine.time().time - replay->clock.time;
    int status = 0;
    if (ended) {
        Print(replay->number, replay->count, MapName(replay->map) + replay->label, result);
        if (assist)
            AssistCounter::Print(replay->label.ends_with("on") ? "auto-aim and auto-shoot on" : "no assists",
                                 assist->counts(), replay->label.ends_with("on"));
    }
    const MatchReplay::Outcome played{.reason = result.end.reason,
                                      .won = result.end.localPlayerWon,
                                      .kills = result.end.kills,
                                      .deaths = result.end.deaths,
                                      .score = result.end.score,
                                      .playedSeconds = result.end.playedSeconds};
    // An equal outcome is not enough: the replay must also have used up the recording. With 5000
    // recorded frames, a match that ends the same way at frame 4990 still counts as different.
    // Without an end `played` holds no real result, so `ended` is tested first.
    if (!ended || played != replay->outcome ||
        driver->nextFrame() != static_cast<std::int64_t>(replay->frames.size())) {
        std::fprintf(
            stderr,
            "zrsim: the replay went another way than the recorded match: it %s at frame %lld of %zu\n",
            ended ? "ended differently" : "had not ended", static_cast<long long>(driver->nextFrame()),
            replay->frames.size());
        status = 1;
    }
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "zrsim: replayed %.1f s of game time in %.0f ms of real time\n", gameSeconds,
                 wallMs);
    if (_options.frameStats) PrintFrameStats(frames, CpuSeconds() - cpuAtStart, gameSeconds);
    Log::RemoveSink(counter);
    // A replay that went another way keeps its status; otherwise logged errors alone turn a
    // matching replay into 1.
    return status != 0 ? status : _errors > 0 ? 1 : 0;
}

}  // namespace zr
