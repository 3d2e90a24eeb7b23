// Holds while the bot has a target farther than _minDistance metres (root to root).
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class AppropriateDistanceToTarget : public Condition {
public:
    float Probability() override;
    void Init(BotController& botController, BotBehaviourController& behaviourController,
              BotTargetController& targetController, BotAction& action) override;
    // Fields: those of every condition and "_minDistance" (metres).
    void Deserialize(const FieldReader& in) override;

private:
    float _minDistance = 10;
    float _minDistanceSqr = 100;
};

}  // namespace zr
