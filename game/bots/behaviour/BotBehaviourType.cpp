/*
 * Maps behaviour types to the names used in data and resource paths. The names accepted when
 * reading must match those written here, since the set's path is built from them.
 */
#include "game/bots/behaviour/BotBehaviourType.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"

namespace zr {

std::string_view BotBehaviourTypeName(BotBehaviourType type) {
    switch (type) {
        case BotBehaviourType::Aggressive:
            return "Aggressive";
        case BotBehaviourType::PassiveAggressive:
            return "PassiveAggressive";
    }
    // Reached only by a value outside the enum, whose path would then end in "UnknownSet".
    return "Unknown";
}

std::string BotBehaviourSetPath(BotBehaviourType type) {
    return Format("ScriptableObjects/AI/BehaviourSets/{0}Set", std::string(BotBehaviourTypeName(type)));
}

bool ReadBotBehaviourType(const FieldReader& in, std::string_view field, BotBehaviourType& out) {
    return in.ReadEnum(field, out,
                       {{"Aggressive", BotBehaviourType::Aggressive},
                        {"PassiveAggressive", BotBehaviourType::PassiveAggressive}});
}

}  // namespace zr
