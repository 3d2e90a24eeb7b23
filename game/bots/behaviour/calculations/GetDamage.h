// A bot hurt while it has no target turns on whoever hurt it.
#pragma once

#include "game/bots/behaviour/Calculation.h"
#include "game/bots/behaviour/Cloned.h"

namespace zr {

class GetDamage : public Cloned<GetDamage, Calculation> {
public:
    void Init(BotsManager& botsManager, BotController& botController, BotBehaviourController& behaviourController,
              BotTargetController& targetController, const BotBehaviourConfig& behaviourConfig) override;
    void Dispose() override;

private:
    void OnDamaged(int damageDealerId);
    BlockSubscription _damaged;
};

}  // namespace zr
