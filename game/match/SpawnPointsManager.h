// The map's spawn points by use: each team's, the common ones of free-for-all, and one player
// point per mission. Team points are handed out in turn, the others at random. Lives on the
// map's spawn-point container; the game manager reaches it as its SpawnPointsManager.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/match/GameMode.h"
#include "game/match/SpawnPoint.h"
#include "game/match/Team.h"

namespace zr {

class FieldReader;

class SpawnPointsManager : public Component {
public:
    // A common point drawn uniformly; null (logged) when the map has none.
    SpawnPoint* RandomSpawnPoint();
    // The next point of that team's, wrapping: the first request gives the second point (the
    // only one when there is one). Null for other teams or a team without points.
    SpawnPoint* GetTeamSpawnPoint(Team team);
    // Free-for-all: a random common point; missions: the player point of the current mission;
    // otherwise a random point of the player's team (team two's for any team but Team1).
    SpawnPoint* GetPlayerSpawnPoint(GameMode mode, Team team);

    const std::vector<SpawnPoint*>& teamOnePoints() const { return _teamOnePoints; }
    const std::vector<SpawnPoint*>& teamTwoPoints() const { return _teamTwoPoints; }
    const std::vector<SpawnPoint*>& commonPoints() const { return _commonPoints; }
    const std::vector<SpawnPoint*>& missionPlayerPoints() const { return _missionPlayerPoints; }

    // The containers, for maps built in code; takes effect when the component wakes.
    void SetContainers(GameObject* teamOne, GameObject* teamTwo, GameObject* common, GameObject* missionPlayer) {
        _teamOnePointsContainer = teamOne;
        _teamTwoPointsContainer = teamTwo;
        _commonPointsContainer = common;
        _missionPlayerPointsContainer = missionPlayer;
    }

    // Fields: "_teamOnePointsContainer", "_teamTwoPointsContainer", "_commonPointsContainer",
    // "_missionPlayerPointsContainer" (paths of the container objects).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    static std::vector<SpawnPoint*> Collect(const Handle<GameObject>& container);
    static SpawnPoint* Pick(const std::vector<SpawnPoint*>& points, const char* what);

    Handle<GameObject> _teamOnePointsContainer, _teamTwoPointsContainer, _commonPointsContainer,
        _missionPlayerPointsContainer;
    std::vector<SpawnPoint*> _teamOnePoints, _teamTwoPoints, _commonPoints, _missionPlayerPoints;
    int _teamOnePointIndex = 0;
    int _teamTwoPointIndex = 0;
};

}  // namespace zr
