// What every app that runs the game does before its first frame: register the component types,
// point the resources at the game's data, install the profile store and the configuration
// server. zrsim and zrgame share it so both start the same game.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zr {

class Engine;
class SettingsStore;

struct GameSetupOptions {
    std::filesystem::path assetsDir;  // the game's data
    std::filesystem::path dataDir;    // where the profile lives
    std::string configRoot;           // configuration server instead of the game settings' one
    float webTimeoutSeconds = 0;      // total time-out of each web request; 0: the web client's
    // Wraps the profile's store before it is installed (the web build writes it through to the
    // browser's storage after each save); none: the store as it is.
    std::function<std::unique_ptr<SettingsStore>(std::unique_ptr<SettingsStore>)> wrapProfile;
    // Runs once everything above is in place, before the first scene (the web build sets its
    // store and connects its page here).
    std::function<void()> afterSetup;
};

class GameSetup {
public:
    // Readies `engine` to load the game's scenes. The profile opens at <dataDir>/profile.db.
    static void Install(Engine& engine, const GameSetupOptions& options);
    // $XDG_DATA_HOME/zrgame, else ~/.local/share/zrgame, else ./zrgame-data.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace zr
