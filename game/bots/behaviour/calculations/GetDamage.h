// A bot hurt while it has no target turns on whoever hurt it.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "game/bots/behaviour/Calculation.h"

namespace zr {

class GetDamage : public Calculation {
public:
    void Init(BotsManager& botsManager, BotController& botController,
              BotBehaviourController& behaviourController, BotTargetController& targetController,
              const BotBehaviourConfig& behaviourConfig) override;
    void Dispose() override;

private:
    void OnDamaged(int damageDealerId);
    NotCopied<Subscription> _damaged;
};

}  // namespace zr
