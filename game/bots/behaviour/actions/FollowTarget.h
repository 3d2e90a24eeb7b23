// Hunts the target: walks towards its root and stops _stopDistance metres short, re-planning
// only once the target has moved that far from the destination.
#pragma once

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class FollowTarget : public BotAction {
public:
    void Init(BotController& botController, BotBehaviourController& behaviourController,
              BotTargetController& targetController, const BotBehaviourConfig& behaviourConfig) override;
    void UpdateInner() override;
    // Fields: those of every action and "_stopDistance" (metres).
    void Deserialize(const FieldReader& in) override;

private:
    float _stopDistance = 5;
    float _stopSqrDistance = 25;
};

}  // namespace zr
