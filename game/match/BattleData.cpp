/*
 * Keeps the chosen battle in static fields and starts it. StartBattle fills the fields first, then
 * calls Load directly or hands it to the interstitial hook as a continuation. Load takes no
 * arguments and reads the fields when it runs, which may be later, so they must still describe the
 * same battle then. It finds the scene, loads it and passes the start to the report hook if one is
 * set.
 */
#include "game/match/BattleData.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "game/match/zr_GameData.h"

namespace zr {

int BattleData::currentMissionNumber = 0;
GameMode BattleData::currentGameMode = GameMode::FFA;
int BattleData::currentMapIndex = 0;
BattleData::MatchResult BattleData::matchResult = BattleData::MatchResult::None;
bool BattleData::isValiantMode = false;

namespace {

// A function-local static is built on first use, so a setter called during another file's static
// initialisation finds the hook ready.
BattleData::Interstitial& InterstitialHook() {
    static BattleData::Interstitial hook;
    return hook;
}

BattleData::StartReport& StartReportHook() {
    static BattleData::StartReport hook;
    return hook;
}

// The registered reset restores the fields' starting values but leaves the two hooks installed.
[[maybe_unused]] const bool kResetRegistered = [] {
    StaticState::Register([] {
        BattleData::currentMissionNumber = 0;
        BattleData::currentGameMode = GameMode::FFA;
        BattleData::currentMapIndex = 0;
        BattleData::matchResult = BattleData::MatchResult::None;
        BattleData::isValiantMode = false;
    });
    return true;
}();

}  // namespace

void BattleData::SetInterstitial(Interstitial show) { InterstitialHook() = std::move(show); }
void BattleData::SetStartReport(StartReport report) { StartReportHook() = std::move(report); }

void BattleData::StartBattle(GameMode mode, int mapIndex, int missionNumber, bool valiantMode) {
    currentMapIndex = mapIndex;
    currentMissionNumber = missionNumber;
    currentGameMode = mode;
    isValiantMode = valiantMode;
    matchResult = MatchResult::None;
    if (!InterstitialHook()) {
        Load();
        return;
    }
    try {
        InterstitialHook()([] { Load(); });
    } catch (const std::exception& error) {
        Log::Error(std::string("ShowSkippingAdsThread: ") + error.what());
        Load();
    }
}

void BattleData::Load() {
    const auto& scenes = zr_GameData::Instance()->AllScenes;
    // StartBattle stores the index unchecked, so it is tested here before use; with four scenes, 0
    // to 3 pass.
    if (currentMapIndex < 0 || currentMapIndex >= static_cast<int>(scenes.size())) {
        Log::Error("[BattleData::Load] The game data lists no map " + std::to_string(currentMapIndex));
        return;
    }
    const std::string& scene = scenes[static_cast<std::size_t>(currentMapIndex)].RealSceneName;
    Engine::Current().scenes().LoadScene(scene);
    if (auto& report = StartReportHook()) report(currentGameMode, currentMissionNumber, isValiantMode, scene);
}

}  // namespace zr
