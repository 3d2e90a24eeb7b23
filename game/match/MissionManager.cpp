/*
 * Keeps one list of completed mission numbers per map in memory and mirrors each new completion
 * into the stored text. The first query or completion loads all maps from storage at once, and
 * later calls work on that cached copy. The cache is dropped when the process state is reset or
 * the storage reloads, so the next call reads the stored text again.
 */
#include "game/match/MissionManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/storage/DataStorage.h"
#include "game/storage/StoredIntList.h"

namespace zr {
namespace {

using MapMissions = std::array<std::vector<int>, MissionManager::mapCount>;

// The optional is empty until the first load and after each reset. Both reset callbacks are
// registered once, on first use, and call back into this function only later, when the static is
// already set.
std::optional<MapMissions>& Slot() {
    static std::optional<MapMissions>* slot = [] {
        auto* s = new std::optional<MapMissions>();
        StaticState::Register([] { Slot().reset(); });
        DataStorage::RegisterReload([] { Slot().reset(); });
        return s;
    }();
    return *slot;
}

// Every stored number once, in stored order; empty pieces ("2;;5;") are passed over.
MapMissions Load() {
    MapMissions loaded;
    DataStorage& storage = DataStorage::Instance();
    for (int map = 0; map < MissionManager::mapCount; ++map) {
        const std::string key = MissionManager::Key(map);
        // A map without a stored entry keeps its empty list.
        if (!storage.HasKey(key)) continue;
        auto& list = loaded[static_cast<std::size_t>(map)];
        for (int mission : StoredIntList::Parse(storage.GetString(key)))
            if (std::find(list.begin(), list.end(), mission) == list.end()) list.push_back(mission);
    }
    return loaded;
}

// The reference points into the cache, so a reset of the slot invalidates it; fetch it anew for
// each operation rather than keeping it.
MapMissions& Missions() {
    auto& slot = Slot();
    if (!slot) slot = Load();
    return *slot;
}

bool IsMap(int mapIndex) {
    return mapIndex >= 0 && mapIndex < MissionManager::mapCount;
}

}  // namespace

std::string MissionManager::Key(int mapIndex) {
    return std::string(MISSION_NUMBER) + std::to_string(mapIndex);
}

std::vector<int> MissionManager::GetCompleteMissions(int mapIndex) {
    return IsMap(mapIndex) ? Missions()[static_cast<std::size_t>(mapIndex)] : std::vector<int>{};
}

void MissionManager::CompleteMission(int currentMapIndex, int currentMissionNumber) {
    if (!IsMap(currentMapIndex)) {
        Log::Error(Format("[MissionManager::CompleteMission] No map {0}; mission {1} not recorded",
                          currentMapIndex, currentMissionNumber));
        return;
    }
    auto& list = Missions()[static_cast<std::size_t>(currentMapIndex)];
    // A repeated completion returns before the storage is touched, so the cached list and the
    // stored text gain a number together or not at all.
    if (std::find(list.begin(), list.end(), currentMissionNumber) != list.end()) return;
    list.push_back(currentMissionNumber);
    DataStorage& storage = DataStorage::Instance();
    const std::string key = Key(currentMapIndex);
    // Appends to the stored text instead of rewriting it from the cache: "1;2;" with mission 3
    // completed becomes "1;2;3;".
    storage.Save(key, storage.GetString(key) + StoredIntList::Write({currentMissionNumber}));
}

}  // namespace zr
