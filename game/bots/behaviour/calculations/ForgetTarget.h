// The bot's memory: a target out of sight for ForgetTargetTime (counted in this calculation's
// intervals) is dropped.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "game/bots/behaviour/Calculation.h"

namespace zr {

class ForgetTarget : public Calculation {
public:
    void Init(BotsManager& botsManager, BotController& botController,
              BotBehaviourController& behaviourController, BotTargetController& targetController,
              const BotBehaviourConfig& behaviourConfig) override;
    void Dispose() override;

protected:
    void UpdateInner() override;

private:
    float _forgetTimer = 0;
    NotCopied<Subscription> _set;
};

}  // namespace zr
