/*
 * Reads a mission's two whole-number figures from fields named like the members.
 */
#include "game/match/MissionData.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void MissionData::Deserialize(const FieldReader& fields) {
    fields.Read("Duration", Duration);
    fields.Read("Reward", Reward);
}

}  // namespace zr
