// The map's spawn points by use: each team's, the common ones of free-for-all, and one player
// point per mission. Team points are handed out in turn, the others at random. Lives on the
// map's spawn-point container; the game manager reaches it as its SpawnPointsManager.
// Nobody is sent where someone stands or where another was just sent, and, while the map has
// such a point, nobody is sent into an enemy's sight or reach: common and team points are drawn
// among the safe ones first, then among the free ones, then among all (a side whose points are
// all taken gets a free common point).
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
    static constexpr float FreeRadius = 2.0f;      // metres: nobody living stands closer
    static constexpr float ReserveSeconds = 3.0f;  // a point handed out is taken this long
    static constexpr float SafeDistance = 12.0f;   // metres: no enemy closer...
    static constexpr float EyeHeight = 1.6f;       // ...and none whose eyes see the point's chest
    static constexpr float ChestHeight = 1.3f;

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
    void SetContainers(GameObject* teamOne, GameObject* teamTwo, GameObject* common,
                       GameObject* missionPlayer) {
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

    // How fit `point` is for a newcomer of `team` (All: everyone is an enemy): 2 safe, 1 free,
    // 0 taken.
    int Fitness(const SpawnPoint& point, Team team) const;

private:
    static std::vector<SpawnPoint*> Collect(const Handle<GameObject>& container);
    // A point drawn among the fittest of `points` for `team`, then reserved; null (logged) when
    // there are none.
    SpawnPoint* Pick(const std::vector<SpawnPoint*>& points, Team team, const char* what);
    SpawnPoint* Reserve(SpawnPoint* point);

    Handle<GameObject> _teamOnePointsContainer, _teamTwoPointsContainer, _commonPointsContainer,
        _missionPlayerPointsContainer;
    std::vector<SpawnPoint*> _teamOnePoints, _teamTwoPoints, _commonPoints, _missionPlayerPoints;
    int _teamOnePointIndex = 0;
    int _teamTwoPointIndex = 0;
    std::vector<std::pair<const SpawnPoint*, float>> _handedOut;  // point, game time
};

}  // namespace zr
