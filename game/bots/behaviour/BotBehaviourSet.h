// A behaviour as data (resource "ScriptableObjects/AI/BehaviourSets/<Type>Set"): the perception
// and memory rules a bot runs, the actions it chooses between (in priority order for ties) and
// how often it chooses. Bots never run the loaded set itself: each works on its own clone.
#pragma once

#include <memory>
#include <vector>

namespace zr {

class BotAction;
class Calculation;
class FieldReader;

class BotBehaviourSet {
public:
    std::vector<std::shared_ptr<Calculation>> Calculations;
    std::vector<std::shared_ptr<BotAction>> Actions;
    float ActionUpdateInterval = 0.5f;  // seconds between action evaluations

    // A copy holding the same blocks; the behaviour controller replaces each by its own clone.
    std::shared_ptr<BotBehaviourSet> Clone() const { return std::make_shared<BotBehaviourSet>(*this); }

    // Fields: "Calculations", "Actions" (lists of blocks), "ActionUpdateInterval" (seconds).
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
