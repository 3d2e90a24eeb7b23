// A fresh engine readied for one match without start-up or menus: the types registered, the
// resources on the game's data, the profile in memory, the navigation-mesh cache in the data
// folder, and no results screen. zrsim plays its matches from it and every replay starts from
// it, so a match and its replay begin from the same state.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "apps/common/replay/MatchReplay.h"

namespace zr {

class Engine;
class SettingsStore;

class MatchWorld {
public:
    static void Prepare(Engine& engine, const std::filesystem::path& assetsDir,
                        const std::filesystem::path& dataDir, std::unique_ptr<SettingsStore> profile);

    // Makes an engine prepared with the replay's profile stand where the replay's match began
    // (the battle, its configuration and language, the frame clock, the input held) and loads
    // its map, the random numbers as they stood when the recorded map began to build. False with
    // the reason in `error` when the map is not in the game data or cannot be loaded.
    static bool Start(Engine& engine, const MatchReplay& replay, std::string& error);
    // The scene name of map `index`, or "" when the game data has no such map.
    static std::string SceneOf(int index);
};

}  // namespace zr
