/*
 * Gathers the map's spawn points from four container objects and hands them out by mode and team.
 * Deserialize or SetContainers names the containers, Awake turns each into a list once, and the
 * getters read those lists. The lists are not refreshed afterwards, so points added to a container
 * later are not seen.
 */
#include "game/match/SpawnPointsManager.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/BattleData.h"

namespace zr {

void SpawnPointsManager::Deserialize(const FieldReader& in) {
    in.Ref("_teamOnePointsContainer", _teamOnePointsContainer);
    in.Ref("_teamTwoPointsContainer", _teamTwoPointsContainer);
    in.Ref("_commonPointsContainer", _commonPointsContainer);
    in.Ref("_missionPlayerPointsContainer", _missionPlayerPointsContainer);
}

void SpawnPointsManager::Awake() {
    _teamOnePoints = Collect(_teamOnePointsContainer);
    _teamTwoPoints = Collect(_teamTwoPointsContainer);
    _commonPoints = Collect(_commonPointsContainer);
    _missionPlayerPoints = Collect(_missionPlayerPointsContainer);
}

// Takes direct children that carry a SpawnPoint, in child order; that order decides which mission
// gets which player point. An unset container gives an empty list.
std::vector<SpawnPoint*> SpawnPointsManager::Collect(const Handle<GameObject>& container) {
    std::vector<SpawnPoint*> points;
    if (GameObject* parent = container.Get())
        for (Transform* child : parent->transform().children())
            if (auto* point = child->gameObject().GetComponent<SpawnPoint>()) points.push_back(point);
    return points;
}

SpawnPoint* SpawnPointsManager::Pick(const std::vector<SpawnPoint*>& points, const char* what) {
    if (points.empty()) {
        Log::Warning(std::string("[SpawnPointsManager] The map has no ") + what + " spawn points");
        return nullptr;
    }
    return points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())))];
}

SpawnPoint* SpawnPointsManager::RandomSpawnPoint() { return Pick(_commonPoints, "common"); }

// With three points the cursor starts at 0, so the requests give indices 1, 2, 0, 1 and so on.
// Each team has its own cursor.
SpawnPoint* SpawnPointsManager::GetTeamSpawnPoint(Team team) {
    if (team != Team::Team1 && team != Team::Team2) return nullptr;
    auto& points = team == Team::Team1 ? _teamOnePoints : _teamTwoPoints;
    int& cursor = team == Team::Team1 ? _teamOnePointIndex : _teamTwoPointIndex;
    // Pick serves here for its warning and null result; leaving early also keeps the modulo below
    // from dividing by zero.
    if (points.empty()) return Pick(points, team == Team::Team1 ? "team one" : "team two");
    cursor = (cursor + 1) % static_cast<int>(points.size());
    return points[static_cast<std::size_t>(cursor)];
}

SpawnPoint* SpawnPointsManager::GetPlayerSpawnPoint(GameMode mode, Team team) {
    if (mode == GameMode::FFA) return RandomSpawnPoint();
    if (mode == GameMode::MS) {
        const int mission = BattleData::currentMissionNumber;
        // The mission number is a zero-based index into the children: mission 2 needs at least
        // three player points.
        if (mission < 0 || mission >= static_cast<int>(_missionPlayerPoints.size())) {
            Log::Warning("[SpawnPointsManager] The map has no player spawn point for mission " +
                         std::to_string(mission));
            return nullptr;
        }
        return _missionPlayerPoints[static_cast<std::size_t>(mission)];
    }
    // Drawn at random without moving the cursors, so the player's spawns do not disturb the turn
    // order of GetTeamSpawnPoint.
    return Pick(team == Team::Team1 ? _teamOnePoints : _teamTwoPoints, team == Team::Team1 ? "team one" : "team two");
}

}  // namespace zr
