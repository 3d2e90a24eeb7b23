// Command-line options of the desktop client. The game's own options (--data-dir, --assets,
// --config-root) are the same as zrsim's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apps/common/GameSetup.h"

namespace zr {

struct ClientOptions {
    GameSetupOptions game;
    unsigned seed = 1;
    int width = 1280, height = 720;  // window size in screen points
    bool fullscreen = false;
    bool mobile = false;                  // pointer as touches, the phone's controls
    // The web page: `mobile` is the browser's own answer, so the game asks its platform (or its
    // portal) as a phone build would instead of being forced onto the phone's path.
    bool mobileFromPlatform = false;
    std::filesystem::path screenshot;     // --screenshot FILE: a PNG of the frame at `screenshotAt`
    float screenshotAt = 0;               // game seconds
    std::filesystem::path script;         // --script FILE: scripted input
    std::string map;                      // --map NAME|N: straight into a map with a free camera
    std::optional<float> quitAt;          // game seconds
    std::optional<int> frames;            // displayed frames before quitting
    std::optional<int> matchTime;         // --match-time SECONDS: instead of the game data's match time
    std::optional<int> goal;              // --goal KILLS: every mode's kill goal
    std::filesystem::path record;         // --record FILE: each match kept as a replay
    std::filesystem::path replay;         // --replay FILE: watch a recorded match
    bool unpaced = false;                 // no vsync, no timer: frames as fast as they draw
    int stepsPerFrame = 1;                // --steps-per-frame N: unpaced, the steps each drawn frame runs
    bool frameStats = false;              // print frame times at exit
    float step = 1.0f / 60.0f;

    // Parses argv; on a bad argument returns nothing and fills `error`. `--help` sets `help`.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args, std::string& error, bool& help);
    static const std::string& Usage();
};

}  // namespace zr
