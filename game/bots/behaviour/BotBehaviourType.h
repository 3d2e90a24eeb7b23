// Which behaviour set a bot follows. The set of a type is the resource
// "ScriptableObjects/AI/BehaviourSets/<name>Set".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

class FieldReader;

enum class BotBehaviourType : std::uint8_t { Aggressive = 0, PassiveAggressive = 1 };

std::string_view BotBehaviourTypeName(BotBehaviourType type);
// "ScriptableObjects/AI/BehaviourSets/AggressiveSet" and so on.
std::string BotBehaviourSetPath(BotBehaviourType type);
bool ReadBotBehaviourType(const FieldReader& in, std::string_view field, BotBehaviourType& out);

}  // namespace zr
