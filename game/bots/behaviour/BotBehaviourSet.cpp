/*
 * Loads a behaviour set and shows its two lists to an asset visitor. List order matters:
 * calculations step in it, and a tied score goes to the later action.
 */
#include "game/bots/behaviour/BotBehaviourSet.h"

#include "engine/assets/DataAssets.h"
#include "engine/assets/FieldReader.h"
#include "game/bots/behaviour/BotAction.h"
#include "game/bots/behaviour/Calculation.h"

namespace zr {

void BotBehaviourSet::Deserialize(const FieldReader& in) {
    DataAssets::Read(in, "Calculations", Calculations);
    DataAssets::Read(in, "Actions", Actions);
    in.Read("ActionUpdateInterval", ActionUpdateInterval);
}

void BotBehaviourSet::VisitAssets(DataAssetVisitor& visit) {
    visit(Calculations);
    visit(Actions);
}

}  // namespace zr
