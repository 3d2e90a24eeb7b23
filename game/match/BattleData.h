// The battle being started, carried from the menu into the match scene and its result back:
// mode, map, mission and the harder (valiant) variant. Starting a battle shows the interstitial
// due before a battle, then loads the map and reports the start to analytics.
#pragma once

#include <functional>
#include <string>

#include "game/match/GameMode.h"

namespace zr {

class BattleData {
public:
    enum class MatchResult { None = 0, Win = 1, Lose = 2, Draw = 3 };

    static int currentMissionNumber;  // -1 outside missions
    static GameMode currentGameMode;  // FFA at start-up
    static int currentMapIndex;       // index into the game data's AllScenes
    static MatchResult matchResult;
    static bool isValiantMode;

    // Records the battle, then asks for the interstitial with Load as its continuation; when
    // asking fails the battle loads at once and the error is logged.
    static void StartBattle(GameMode mode, int mapIndex, int missionNumber, bool valiantMode);
    // Loads the map scene of currentMapIndex and sends the "StartBattle" analytics event. An
    // index the game data does not list is logged and nothing loads.
    static void Load();

    // The advertising and analytics facades sit above this module; they install these when
    // they are linked in. Without them a battle loads at once and nothing is reported.
    using Interstitial = std::function<void(std::function<void()> continuation)>;
    using StartReport = std::function<void(GameMode mode, int mission, bool valiant, const std::string& map)>;
    static void SetInterstitial(Interstitial show);
    static void SetStartReport(StartReport report);
};

}  // namespace zr
