#include "apps/zrsim/MatchRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "apps/zrsim/AssistCounter.h"
#include "apps/zrsim/MatchAutopilot.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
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
#include "game/storage/StoredIntList.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

// Game seconds a match may run past its clock before zrsim gives up on it.
constexpr double kOvertime = 30;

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

// "mission 3 (valiant), 5 bots": what a mission is, as it starts.
std::string MissionText() {
    const zr_Mission* mission = zr_Mission::Instance();
    return Format("mission {0}{1}, {2} bots", BattleData::currentMissionNumber + 1,
                  BattleData::isValiantMode ? " (valiant)" : "", mission ? mission->enemiesAmount() : 0);
}

// User and system time of the process so far.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Frame times, CPU per game second and peak memory of the matches (the scene loads included).
void PrintFrameStats(std::vector<double> frames, double cpuSeconds, double gameSeconds) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    auto at = [&](double share) {
        return frames[static_cast<std::size_t>(share * static_cast<double>(frames.size() - 1))];
    };
    std::fprintf(stderr,
                 "zrsim: frames %zu: median %.3f ms, p99 %.3f ms, worst %.3f ms; CPU %.2f ms per game second "
                 "(%.2f s for %.0f s); peak resident memory %.1f MB\n",
                 frames.size(), at(0.5), at(0.99), frames.back(), 1000.0 * cpuSeconds / gameSeconds,
                 cpuSeconds, gameSeconds, PeakResidentMegabytes());
}

}  // namespace

void MatchRun::ApplyOverrides() const {
    zr_GameData& data = *zr_GameData::Instance();
    if (_options.matchTime) data.MatchDurationSecond = *_options.matchTime;
    if (_options.goal)
        for (GameModesEnabled& mode : data.gameModes)
            if (mode.gameMode == *_options.mode) mode.GameGoalsOptions = {*_options.goal};
}

std::vector<MatchRun::Row> MatchRun::Scoreboard() {
    std::vector<Row> rows;
    zr_GameManager* manager = zr_GameManager::Instance();
    if (!manager) return rows;
    if (const OfflineRoom* room = OfflineRoom::Current()) {
        const RoomProperties& player = room->LocalPlayer().CustomProperties;
        const ZOLTPlayer* record = manager->LocalZOLTPlayer();
        rows.push_back({record ? record->Name : "Player",
                        std::string(TeamName(zr_GameManager::PlayerTeamFor(manager->GetGameMode()))),
                        player.GetInt(OfflineRoomProperties::KillsKey),
                        player.GetInt(OfflineRoomProperties::DeathsKey),
                        player.GetInt(OfflineRoomProperties::ScoreKey)});
    }
    if (const BotsManager* bots = manager->BotsManager())
        for (const auto& [id, stats] : bots->StatsController->Stats())
            rows.push_back({stats.RoomMember->Name, std::string(TeamName(stats.RoomMember->Team)),
                            stats.Kills, stats.Deaths, stats.Score});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.score != b.score ? a.score > b.score : a.kills > b.kills;
    });
    return rows;
}

void MatchRun::Print(int number, int count, const std::string& mapName, const Result& result) {
    const MatchEndData& end = result.end;
    if (end.mode == GameMode::MS)
        std::printf("Match %d of %d: %s on %s\n", number, count, result.mission.c_str(), mapName.c_str());
    else
        std::printf("Match %d of %d: %s on %s, goal %d kills\n", number, count, ModeText(end.mode),
                    mapName.c_str(), result.goal);
    std::printf("  %-12s %-6s %5s %6s %6s\n", "name", "team", "kills", "deaths", "score");
    for (const Row& row : result.scoreboard)
        std::printf("  %-12s %-6s %5d %6d %6d\n", row.name.c_str(), row.team.c_str(), row.kills, row.deaths,
                    row.score);
    const std::string winner = end.finalText.empty() ? "nobody (a draw)" : end.finalText;
    std::printf("  winner: %s; the player %s\n", winner.c_str(), end.localPlayerWon ? "won" : "lost");
    std::printf("  ended by %s after %s; the player fired %d times\n", EndText(end),
                Clock(end.playedSeconds).c_str(), result.shots);
    if (end.mode == GameMode::MS)
        std::printf(
            "  completed missions of the map: %s\n",
            StoredIntList::Write(MissionManager::GetCompleteMissions(BattleData::currentMapIndex)).c_str());
    std::fflush(stdout);
}

bool MatchRun::Play(Engine& engine, const std::string& scene, std::vector<double>& frames, Result& result,
                    AssistCounter* assist) const {
    BattleData::currentGameMode = *_options.mode;
    BattleData::currentMapIndex = _options.map;
    BattleData::currentMissionNumber = *_options.mode == GameMode::MS ? _options.mission : -1;
    BattleData::isValiantMode = *_options.mode == GameMode::MS && _options.valiant;
    result.loaded = engine.scenes().LoadSceneNow(scene);
    if (!result.loaded) return false;
    bool ended = false;
    // Every shot of the player's guns (an automatic's burst counts each round).
    Subscription shots = zr_EventHandler::Fired().Scoped([&](zr_GunBase*) { ++result.shots; });
    Subscription end = zr_EventHandler::OnMatchEnded().Scoped([&](const MatchEndData& data) {
        result.end = data;
        result.scoreboard = Scoreboard();
        ended = true;
    });
    result.goal = OfflineRoomProperties::Goal();
    if (*_options.mode == GameMode::MS) {
        engine.Tick(_options.step);  // the mission's rules start and count its bots
        result.mission = MissionText();
    }
    const double limit = engine.time().time + OfflineRoomProperties::MatchTime() +
                         zr_GameData::Instance()->CountDownTime + kOvertime;
    while (!ended && engine.time().time < limit) {
        const auto before = std::chrono::steady_clock::now();
        engine.Tick(_options.step);
        if (assist) assist->Frame();
        if (_options.frameStats)
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    return ended;
}

int MatchRun::Unloadable(Log::Token counter, int map, const std::string& scene) {
    std::fprintf(stderr, "zrsim: map %d's scene \"%s\" could not be loaded\n", map, scene.c_str());
    Log::RemoveSink(counter);
    return 3;
}

int MatchRun::Run() {
    Log::EnableStderr(_options.traceBot >= 0 ? LogLevel::Info : LogLevel::Warning);
    int errors = 0;
    const auto counter =
        Log::AddSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Engine engine({.fixedDeltaTime = 0.02f, .seed = _options.seed});
    RegisterEngineTypes();
    RegisterGameTypes();
    // zrsim reads the result from the match; it has no menu to go back to.
    zr_GameManager::SetResultsScreen({});
    Resources::SetRoot(_options.game.assetsDir);
    Resources::InstallSceneSource(engine.scenes());
    // A fresh profile in memory: the start weapons, and nothing written.
    Prefs::Install(std::make_unique<MemorySettingsStore>());
    MapNavigation::SetCacheDirectory(_options.game.dataDir / "NavMeshCache");
    BotBehaviourController::SetTraceBot(_options.traceBot);

    const auto& maps = zr_GameData::Instance()->AllScenes;
    const int map = _options.map;
    if (map < 0 || map >= static_cast<int>(maps.size())) {
        std::fprintf(stderr, "zrsim: unknown map index %d: the game data lists %zu maps\n", map, maps.size());
        Log::RemoveSink(counter);
        return 2;
    }
    const std::string& scene = maps[static_cast<std::size_t>(map)].RealSceneName;
    std::string mapName = scene;
    if (mapName.starts_with("Map_")) mapName.erase(0, 4);
    mapName += " (map " + std::to_string(map) + ")";
    const int missions = static_cast<int>(zr_GameData::Instance()->MissionsData.size());
    if (*_options.mode == GameMode::MS && _options.mission >= missions) {
        std::fprintf(stderr, "zrsim: unknown mission %d: the game data lists %d missions\n", _options.mission,
                     missions);
        Log::RemoveSink(counter);
        return 2;
    }
    ApplyOverrides();
    // The phone's path: touch controls, and the fire button hidden while auto-shoot is on.
    if (_options.mobile) GameSettings::Instance()->ForceMobilePlatform = true;
    auto pilot = std::make_shared<MatchAutopilot>(_options.seed, _options.mobile);
    Input::AddDriver(pilot);

    const auto started = std::chrono::steady_clock::now();
    const double cpuAtStart = CpuSeconds();
    const double gameAtStart = engine.time().time;
    std::vector<double> frames;
    int unfinished = 0;
    AssistCounter::Counts without, with;
    // On the phone's path each match is played twice, without the assists and then with them.
    const std::vector<bool> passes = _options.mobile ? std::vector<bool>{false, true} : std::vector<bool>{false};
    for (int number = 1; number <= _options.matches; ++number) {
        for (const bool assists : passes) {
            std::optional<AssistCounter> assist;
            if (_options.mobile) {
                GameOptions::SetAutoAim(assists);
                GameOptions::SetAutoShoot(assists);
                // Both plays of a match start from the same random draws.
                const auto seed = _options.seed + static_cast<unsigned>(number);
                Random::InitState(seed);
                pilot->Reseed(seed);
                assist.emplace();
            }
            Result result;
            if (!Play(engine, scene, frames, result, assist ? &*assist : nullptr)) {
                if (!result.loaded) return Unloadable(counter, map, scene);
                std::fprintf(stderr, "zrsim: match %d did not end within its time\n", number);
                ++unfinished;
                continue;
            }
            Print(number, _options.matches,
                  !assist ? mapName : mapName + (assists ? ", mobile, assists on" : ", mobile, assists off"), result);
            if (!assist) continue;
            const AssistCounter::Counts counts = assist->counts();
            AssistCounter::Print(assists ? "auto-aim and auto-shoot on" : "no assists", counts, assists);
            (assists ? with : without) += counts;
        }
    }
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
                 engine.time().time, wallMs);
    if (_options.frameStats)
        PrintFrameStats(frames, CpuSeconds() - cpuAtStart, engine.time().time - gameAtStart);
    Log::RemoveSink(counter);
    return unfinished + errors > 0 ? 1 : 0;
}

}  // namespace zr
