// The mission spawn points of a map scene, one container per mission number. The map marks them
// (a "Mission" group per mission, a marker per point); the manager makes the points from the
// marks when the map is set up. It gives the mission bots manager the start points of the
// mission being played and passes on each reinforcement point's call for its bot.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/bots/MissionBotSpawns.h"
#include "game/missions/MissionSpawnPointsContainer.h"

namespace zr {

class BotsEvents;

class MissionSpawnPointsManager : public Component, public MissionBotSpawns {
public:
    std::vector<Handle<MissionSpawnPointsContainer>> SpawnPointsContainers;  // by mission number
    Handle<MissionSpawnPointsContainer> CurrentContainer;

    // The mission `missionIndex` starts: its container becomes current and every point of it
    // hears the bots. False (logged) when the map has no container of that number.
    bool Init(BotsEvents& botsEvents, int missionIndex);
    std::vector<Point> StartSpawnPoints(int missionNumber) const override;
    // A reinforcement point wants its bot.
    void OnLessIsLeft(MissionSpawnPoint& point);

    // Bots alive now. A point that calls its bot raises the count again while the earlier change
    // is still being heard; the points judge by this, not by the older value they were handed.
    int aliveCount() const { return _alive; }

    static Point PointOf(const MissionSpawnPoint& point);
    MissionSpawnPointsContainer* Container(int missionNumber) const;

protected:
    void Awake() override;

private:
    void CreateFromMarkers();

    int _alive = 0;
    Subscription _aliveChanged;
};

}  // namespace zr
