// Command-line options of the headless runner.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/common/GameSetup.h"
#include "engine/core/DateTime.h"
#include "game/match/GameMode.h"

namespace zr {

struct SimOptions {
    enum class Until { MainMenu };

    Until until = Until::MainMenu;
    GameSetupOptions game;            // data dir, assets, configuration server, web time-out
    bool printProfile = false;        // print the player's inventory once the main menu is reached
    unsigned seed = 1;
    float timeoutSeconds = 120.0f;    // wall-clock seconds of start-up before giving up
    float lingerSeconds = 0.0f;       // seconds to keep running after the stop point, paced to the wall clock
    float step = 1.0f / 60.0f;
    std::optional<int> mapInfo;       // --map-info N: report on map N instead of running the game
    std::filesystem::path menuScript; // --menu SCRIPT: play these menu steps once the menu is up
    std::string ads;                  // --ads watched|skipped: how advertisements end (menu runs: watched)
    int days = 0;                     // --days D: D days of play, the game started once a day
    std::string fromDate;             // --from YYYY-MM-DD: the first of those days (default: today)
    bool premium = false;             // --premium: buy the premium pass and last season's offers
    bool range = false;               // --range: the firing range instead of the game
    bool duel = false;                // --duel: the damage duel against a dummy instead of the game
    int map = 0;                      // --map N: the range's or the duel's map
    std::vector<int> rangeWeapons;    // --weapons LIST: the range's or duel's weapons (default: the catalogue)
    std::vector<float> duelDistances{5, 15, 30, 60};  // --distances LIST: metres of the duel's cases
    int rangeMagazines = 0;           // --magazines N: magazines per weapon at the range (0: all)
    std::optional<GameMode> mode;     // --mode ffa|tdm|ms: whole matches of that mode on --map
    bool mobile = false;              // --mobile: the phone's path, each match without and with the assists
    int mission = 0;                  // --mission K: the mission of --mode ms
    bool valiant = false;             // --valiant: its harder variant
    int matches = 1;                  // --matches K: how many (with --days: a day, default 4)
    int traceBot = -1;                // --trace-bot N: log each decision of the bot with room-member id N
    bool frameStats = false;          // --frame-stats: the matches' frame times, CPU and memory on stderr
    std::optional<int> matchTime;     // --match-time SECONDS: instead of the game data's match time
    std::optional<int> goal;          // --goal KILLS: instead of the game data's goal of the mode
    std::filesystem::path record;     // --record FILE: each match kept as a replay (FILE, FILE-2, ...)
    std::filesystem::path replay;     // --replay FILE: play a recorded match again
    std::filesystem::path figures;    // --figures FILE: the matches' or duel's figures as JSON there
    bool ownProfile = false;          // --own-profile: matches with the data directory's profile
    std::filesystem::path balance;    // --balance DIR: the balance report, written to DIR
    bool matchesGiven = false;        // --matches was on the command line
    bool mapGiven = false;            // --map was on the command line
    int jobs = 0;                     // --jobs J: the balance grid's processes at once (0: one per core)
    std::optional<int> bots;          // --bots N: a free-for-all or team match of N bots

    // Parses argv; on a bad argument returns nothing and fills `error`. `--help` sets `help`.
    static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::string& error, bool& help);
    static std::filesystem::path DefaultDataDir();
    static const char* Usage();
    // A date written YYYY-MM-DD, at midnight; nothing when it is not a day of the calendar.
    static std::optional<DateTime> ParseDate(const std::string& text);
};

}  // namespace zr
