/*
 * Chooses where participants appear. On waking, the four containers are flattened into lists of
 * points; each request then rates candidates by who stands near or can see them, and picks among
 * the best rated. Points given out by the random and in-turn choices go into a shared list of
 * recent hand-outs, which makes them count as taken for a few seconds, so that several spawns in a
 * row do not land on one spot before the newcomers' positions are known. Mission points are
 * instead chosen directly by mission number.
 */
#include "game/match/SpawnPointsManager.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/match/BattleData.h"
#include "game/match/RoomMembersController.h"
#include "game/match/zr_GameManager.h"

namespace zr {

void SpawnPointsManager::Deserialize(const FieldReader& in) {
    in.Ref("_teamOnePointsContainer", _teamOnePointsContainer);
    in.Ref("_teamTwoPointsContainer", _teamTwoPointsContainer);
    in.Ref("_commonPointsContainer", _commonPointsContainer);
    in.Ref("_missionPlayerPointsContainer", _missionPlayerPointsContainer);
}

// The lists are built once, here, so the containers must be set before this runs.
void SpawnPointsManager::Awake() {
    _teamOnePoints = Collect(_teamOnePointsContainer);
    _teamTwoPoints = Collect(_teamTwoPointsContainer);
    _commonPoints = Collect(_commonPointsContainer);
    _missionPlayerPoints = Collect(_missionPlayerPointsContainer);
}

// Takes direct children only, in child order, and passes over those without a SpawnPoint. Mission
// points are indexed by position in this list, so a skipped child shifts the later ones: if the
// second of three children has no SpawnPoint, mission 1 gets the third child.
std::vector<SpawnPoint*> SpawnPointsManager::Collect(const Handle<GameObject>& container) {
    std::vector<SpawnPoint*> points;
    if (GameObject* parent = container.Get())
        for (Transform* child : parent->transform().children())
            if (auto* point = child->gameObject().GetComponent<SpawnPoint>()) points.push_back(point);
    return points;
}

int SpawnPointsManager::Fitness(const SpawnPoint& point, Team team) const {
    const glm::vec3 at = point.transform().position();
    const float now = Time::time();
    for (const auto& [handed, when] : _handedOut)
        if (handed == &point && now - when < ReserveSeconds) return 0;
    const zr_GameManager* manager = zr_GameManager::Instance();
    const RoomMembersController* members = manager ? manager->RoomMembersController() : nullptr;
    // Without a match manager or its roster nobody can be in the way, so a point that was not just
    // handed out counts as safe.
    if (!members) return 2;
    int fitness = 2;
    for (const auto& member : members->RoomMembers()) {
        const GameObject* root = member->IsAlive ? member->Transform.Get() : nullptr;
        if (!root) continue;
        const glm::vec3 position = root->transform().position();
        // Height is ignored, so someone on the floor directly above or below also takes the point.
        const glm::vec2 flat(position.x - at.x, position.z - at.z);
        const float distance = glm::length(flat);
        if (distance < FreeRadius) return 0;
        const bool enemy = team == Team::All || team == Team::None || member->Team != team;
        // Once the rating is down to 1, further sight tests cannot change it and are skipped. The
        // loop still goes on, because a later member standing within FreeRadius must bring it to
        // 0.
        if (!enemy || fitness < 2) continue;
        // Only the map blocks sight here: walls and floors, not the people in between.
        constexpr int kMap = (1 << Layers::Default) | (1 << Layers::Ground);
        // An enemy 8 metres away lowers the rating even behind a wall; one 20 metres away does so
        // only if no map geometry lies between its eyes and the chest height of the point. The
        // distance is tested first, which spares the linecast for near enemies.
        if (distance < SafeDistance || !Physics::Linecast(position + glm::vec3(0, EyeHeight, 0),
                                                          at + glm::vec3(0, ChestHeight, 0), kMap))
            fitness = 1;
    }
    return fitness;
}

SpawnPoint* SpawnPointsManager::Reserve(SpawnPoint* point) {
    const float now = Time::time();
    // Expired entries are dropped at each hand-out, which keeps the list short. The limit mirrors
    // the one in Fitness: at exactly ReserveSeconds the point is available again. A null point
    // only triggers this pruning.
    std::erase_if(_handedOut, [now](const auto& entry) { return now - entry.second >= ReserveSeconds; });
    if (point) _handedOut.emplace_back(point, now);
    return point;
}

SpawnPoint* SpawnPointsManager::Pick(const std::vector<SpawnPoint*>& points, Team team, const char* what) {
    if (points.empty()) {
        Log::Warning(std::string("[SpawnPointsManager] The map has no ") + what + " spawn points");
        return nullptr;
    }
    std::vector<SpawnPoint*> best;
    // Starting at 0 lets taken points collect until something better appears, so the candidate
    // list is never empty. Ratings 0, 1, 2, 1, 2 clear it twice and leave the third and fifth
    // points to draw from.
    int bestFitness = 0;
    for (SpawnPoint* point : points) {
        const int fitness = Fitness(*point, team);
        if (fitness > bestFitness) {
            best.clear();
            bestFitness = fitness;
        }
        if (fitness == bestFitness) best.push_back(point);
    }
    return Reserve(best[static_cast<std::size_t>(Random::Range(0, static_cast<int>(best.size())))]);
}

SpawnPoint* SpawnPointsManager::RandomSpawnPoint() {
    return Pick(_commonPoints, Team::All, "common");
}

SpawnPoint* SpawnPointsManager::GetTeamSpawnPoint(Team team) {
    if (team != Team::Team1 && team != Team::Team2) return nullptr;
    auto& points = team == Team::Team1 ? _teamOnePoints : _teamTwoPoints;
    int& cursor = team == Team::Team1 ? _teamOnePointIndex : _teamTwoPointIndex;
    // Pick is called here for its warning and null result, and this also keeps the modulo below
    // from dividing by zero.
    if (points.empty()) return Pick(points, team, team == Team::Team1 ? "team one" : "team two");
    // The next in turn that is safe, else the next that is free, else simply the next.
    const int count = static_cast<int>(points.size());
    // Starting at -1 lets the first candidate in turn be accepted whatever its rating, and ties
    // keep the earlier one. With three points and the cursor at 0 the order is 1, 2, 0; ratings of
    // 1, 0 and 2 choose index 1, then replace it with index 0.
    int chosen = (cursor + 1) % count, chosenFitness = -1;
    for (int step = 1; step <= count && chosenFitness < 2; ++step) {
        const int index = (cursor + step) % count;
        const int fitness = Fitness(*points[static_cast<std::size_t>(index)], team);
        if (fitness > chosenFitness) {
            chosen = index;
            chosenFitness = fitness;
        }
    }
    // Every point of the side taken: a free common point rather than someone's head.
    if (chosenFitness == 0)
        for (SpawnPoint* point : _commonPoints)
            if (Fitness(*point, team) > 0) return Pick(_commonPoints, team, "common");
    // The turn advances only when one of the side's own points is given; a common point returned
    // above leaves it unchanged. If no common point is free either, the next in turn is used
    // although it is taken.
    cursor = chosen;
    return Reserve(points[static_cast<std::size_t>(cursor)]);
}

SpawnPoint* SpawnPointsManager::GetPlayerSpawnPoint(GameMode mode, Team team) {
    if (mode == GameMode::FFA) return RandomSpawnPoint();
    if (mode == GameMode::MS) {
        const int mission = BattleData::currentMissionNumber;
        if (mission < 0 || mission >= static_cast<int>(_missionPlayerPoints.size())) {
            Log::Warning("[SpawnPointsManager] The map has no player spawn point for mission " +
                         std::to_string(mission));
            return nullptr;
        }
        // The mission number alone decides, without a rating or a reservation.
        return _missionPlayerPoints[static_cast<std::size_t>(mission)];
    }
    // Draws at random and leaves the team's turn cursor alone, but the reservation still steers
    // later team requests away from this point.
    return Pick(team == Team::Team1 ? _teamOnePoints : _teamTwoPoints, team,
                team == Team::Team1 ? "team one" : "team two");
}

}  // namespace zr
