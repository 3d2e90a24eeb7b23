// Reads the blocks of a behaviour set (calculations, actions, conditions, sub-actions) from
// data: each element of a list is either an object naming its type ({"type": "Shoot", ...}) or
// the resource path of a file holding one. An unknown type or a missing file is logged and left
// out of the list.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace zr {

class BotAction;
class Calculation;
class Condition;
class FieldReader;
class SubAction;

class BehaviourBlocks {
public:
    static std::vector<std::shared_ptr<Calculation>> ReadCalculations(const FieldReader& in, std::string_view field);
    static std::vector<std::shared_ptr<BotAction>> ReadActions(const FieldReader& in, std::string_view field);
    static std::vector<std::shared_ptr<Condition>> ReadConditions(const FieldReader& in, std::string_view field);
    static std::vector<std::shared_ptr<SubAction>> ReadSubActions(const FieldReader& in, std::string_view field);
};

}  // namespace zr
