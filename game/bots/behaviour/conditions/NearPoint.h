// Holds while the bot stands within _radius metres of its spawn point (root to root).
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class NearPoint : public Condition {
public:
    float Probability() override;
    void Init(BotController& botController, BotBehaviourController& behaviourController,
              BotTargetController& targetController, BotAction& action) override;
    // Fields: those of every condition and "_radius" (metres).
    void Deserialize(const FieldReader& in) override;

private:
    float _radius = 3;
    float _sqrRadius = 9;
};

}  // namespace zr
