// The bot's hearing: a bot without a target takes an enemy whose shot it hears within
// ListenRange (the player's gun or another bot's).
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "game/bots/behaviour/Calculation.h"

namespace zr {

class ListenShot : public Calculation {
public:
    void Init(BotsManager& botsManager, BotController& botController,
              BotBehaviourController& behaviourController, BotTargetController& targetController,
              const BotBehaviourConfig& behaviourConfig) override;
    void Dispose() override;

private:
    void OnShot(int shooterId);
    float _distanceSqr = 0;
    NotCopied<Subscription> _playerFired, _botFired;
};

}  // namespace zr
