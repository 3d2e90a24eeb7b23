/*
 * Asks for one reinforcement bot when the living bots fall below a threshold. Init arms the point
 * and subscribes it; the count's changes then reach OnAliveCounterChanged, which calls the manager
 * at most once per Init.
 */
#include "game/missions/LessThanSpawnPoint.h"

#include "engine/assets/FieldReader.h"
#include "game/bots/BotsEvents.h"
#include "game/missions/MissionSpawnPointsManager.h"

namespace zr {

void LessThanSpawnPoint::Init(MissionSpawnPointsManager& pointsManager, BotsEvents& botsEvents) {
    MissionSpawnPoint::Init(pointsManager, botsEvents);
    _done = false;
    _aliveChanged = botsEvents.AliveCounterChanged.Scoped(
        [this](int value, bool onStart) { OnAliveCounterChanged(value, onStart); });
}

void LessThanSpawnPoint::OnAliveCounterChanged(int value, bool onStart) {
    if (PointsManager) value = PointsManager->aliveCount();
    if (onStart || _done || value >= _threshold) return;
    // Set before the call, because the new bot raises the count and re-enters this handler, which
    // must then find the point done.
    _done = true;
    if (PointsManager) PointsManager->OnLessIsLeft(*this);
}

void LessThanSpawnPoint::Deserialize(const FieldReader& in) {
    MissionSpawnPoint::Deserialize(in);
    in.Read("_threshold", _threshold);
}

}  // namespace zr
