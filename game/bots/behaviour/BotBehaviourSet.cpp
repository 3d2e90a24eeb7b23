#include "game/bots/behaviour/BotBehaviourSet.h"

#include "engine/assets/FieldReader.h"
#include "game/bots/behaviour/BehaviourBlocks.h"
#include "game/bots/behaviour/BotAction.h"
#include "game/bots/behaviour/Calculation.h"

namespace zr {

void BotBehaviourSet::Deserialize(const FieldReader& in) {
    Calculations = BehaviourBlocks::ReadCalculations(in, "Calculations");
    Actions = BehaviourBlocks::ReadActions(in, "Actions");
    in.Read("ActionUpdateInterval", ActionUpdateInterval);
}

}  // namespace zr
