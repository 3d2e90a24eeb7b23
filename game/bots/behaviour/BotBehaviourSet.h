// A behaviour as data (resource "ScriptableObjects/AI/BehaviourSets/<Type>Set"): the perception
// and memory rules a bot runs, the actions it chooses between (in priority order for ties) and
// how often it chooses. Bots never run the loaded set itself: each works on its own deep clone
// (DataAssets::Clone).
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace zr {

class BotAction;
class Calculation;
class FieldReader;

class BotBehaviourSet : public DataAsset {
public:
    std::vector<std::shared_ptr<Calculation>> Calculations;
    std::vector<std::shared_ptr<BotAction>> Actions;
    float ActionUpdateInterval = 0.5f;  // seconds between action evaluations

    // Fields: "Calculations", "Actions" (lists of data assets), "ActionUpdateInterval" (seconds).
    void Deserialize(const FieldReader& in) override;
    void VisitAssets(DataAssetVisitor& visit) override;
};

}  // namespace zr
