// Which missions of each map the player has completed, kept under "MN<map>" as the mission
// numbers in the order they were completed, each followed by ";". A completed mission unlocks
// the next one of its map and its own valiant variant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

class MissionManager {
public:
    static constexpr std::string_view MISSION_NUMBER = "MN";
    static constexpr int mapCount = 4;

    static std::string Key(int mapIndex);
    // The completed missions of the map, in completion order; none for a map outside 0..3.
    static std::vector<int> GetCompleteMissions(int mapIndex);
    // Records the mission once and stores it; completing it again changes nothing.
    static void CompleteMission(int currentMapIndex, int currentMissionNumber);
};

}  // namespace zr
