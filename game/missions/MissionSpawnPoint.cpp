/*
 * Ties a spawn point to its manager and reads its bot's behaviour and tier; LessThanSpawnPoint
 * runs both methods before its own steps.
 */
#include "game/missions/MissionSpawnPoint.h"

#include "engine/assets/FieldReader.h"
#include "game/missions/MissionSpawnPointsManager.h"

namespace zr {

void MissionSpawnPoint::Init(MissionSpawnPointsManager& pointsManager, BotsEvents&) {
    PointsManager = &pointsManager;
}

void MissionSpawnPoint::Deserialize(const FieldReader& in) {
    ReadBotBehaviourType(in, "BehaviourType", BehaviourType);
    ReadBotTierType(in, "TierType", TierType);
    in.Read("TierNumber", TierNumber);
}

}  // namespace zr
