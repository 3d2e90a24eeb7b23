// Which missions of a map the player has completed, as the mission window asks for it. The
// mission records install the real answer; until then no mission counts as completed, so every
// map offers its first mission (and all of them once all missions are bought).
#pragma once

#include <functional>
#include <vector>

namespace zr {

class MissionProgress {
public:
    using CompleteMissions = std::function<std::vector<int>(int mapIndex)>;

    // The completed mission numbers of the map (MissionManager.GetCompleteMissions).
    static std::vector<int> GetCompleteMissions(int mapIndex);
    static void Install(CompleteMissions source);
};

}  // namespace zr
