/*
 * Builds the mission containers from the map's marks and runs the mission being played. Awake
 * turns the "Mission" groups into containers placed by mission number; Init picks one, follows the
 * living count and starts its points. After that a reinforcement point's call passes through
 * OnLessIsLeft, which raises LessIsLeft with the point's data. StartSpawnPoints needs no Init, as
 * it looks the container up by number.
 */
#include "game/missions/MissionSpawnPointsManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/world/MapMarker.h"
#include "engine/world/SpawnPointGroup.h"
#include "game/bots/BotsEvents.h"
#include "game/missions/LessThanSpawnPoint.h"
#include "game/missions/StartSpawnPoint.h"

namespace zr {
namespace {

// A point already on the object is returned as it is, without reading the marker. An object with
// neither gives null silently, an unknown kind gives null with a warning.
MissionSpawnPoint* CreatePoint(GameObject& object) {
    if (auto* existing = object.GetComponent<MissionSpawnPoint>()) return existing;
    const MapMarker* marker = object.GetComponent<MapMarker>();
    if (!marker) return nullptr;
    if (marker->kind() == "StartSpawnPoint") {
        auto* point = object.AddComponent<StartSpawnPoint>();
        point->Deserialize(marker->properties());
        return point;
    }
    if (marker->kind() == "LessThanSpawnPoint") {
        auto* point = object.AddComponent<LessThanSpawnPoint>();
        // Deserialize is not virtual, so it must be called through the exact type; through the
        // base, _threshold would not be read.
        point->Deserialize(marker->properties());
        return point;
    }
    Log::Warning("[MissionSpawnPointsManager] " + object.name() + ": a mission point of the unknown kind " +
                 marker->kind());
    return nullptr;
}

}  // namespace

void MissionSpawnPointsManager::Awake() {
    // Containers that are already set take precedence, and the marks are then not read.
    if (SpawnPointsContainers.empty()) CreateFromMarkers();
}

void MissionSpawnPointsManager::CreateFromMarkers() {
    for (SpawnPointGroup* group : SpawnPointGroup::FindAll(gameObject())) {
        if (group->kind() != "Mission" || group->index() < 0) continue;
        auto* container = group->gameObject().GetComponent<MissionSpawnPointsContainer>();
        if (!container) container = group->gameObject().AddComponent<MissionSpawnPointsContainer>();
        for (Transform* place : group->points())
            if (MissionSpawnPoint* point = CreatePoint(place->gameObject()))
                container->SpawnPoints.emplace_back(point);
        const auto index = static_cast<std::size_t>(group->index());
        // Groups may come in any order and leave gaps: index 3 coming first makes four slots, with
        // 0 to 2 empty until their groups arrive. Of two groups with one index, the later takes
        // the slot.
        if (SpawnPointsContainers.size() <= index) SpawnPointsContainers.resize(index + 1);
        SpawnPointsContainers[index] = container;
    }
}

// A gap in the numbering gives null just as a number out of range does.
MissionSpawnPointsContainer* MissionSpawnPointsManager::Container(int missionNumber) const {
    if (missionNumber < 0 || missionNumber >= static_cast<int>(SpawnPointsContainers.size())) return nullptr;
    return SpawnPointsContainers[static_cast<std::size_t>(missionNumber)].Get();
}

bool MissionSpawnPointsManager::Init(BotsEvents& botsEvents, int missionIndex) {
    CurrentContainer = Container(missionIndex);
    if (!CurrentContainer) {
        Log::Error(Format("[MissionSpawnPointsManager::Init] The map has no spawn points for mission {0}",
                          missionIndex));
        return false;
    }
    // Heard before the points, so they read the count as it stands.
    _aliveChanged = botsEvents.AliveCounterChanged.Scoped([this](int value, bool) { _alive = value; });
    for (auto& point : CurrentContainer->SpawnPoints)
        if (point) point->Init(*this, botsEvents);
    return true;
}

// The result holds the address of the point's object, so it must not be used after that object is
// destroyed.
MissionBotSpawns::Point MissionSpawnPointsManager::PointOf(const MissionSpawnPoint& point) {
    return {point.BehaviourType, point.TierType, point.TierNumber, &point.gameObject()};
}

std::vector<MissionBotSpawns::Point> MissionSpawnPointsManager::StartSpawnPoints(int missionNumber) const {
    std::vector<Point> points;
    if (const MissionSpawnPointsContainer* container = Container(missionNumber))
        for (const MissionSpawnPoint* point : container->StartSpawnPoints())
            points.push_back(PointOf(*point));
    return points;
}

void MissionSpawnPointsManager::OnLessIsLeft(MissionSpawnPoint& point) {
    LessIsLeft.Raise(PointOf(point));
}

}  // namespace zr
