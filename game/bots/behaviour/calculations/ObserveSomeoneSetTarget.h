// Allies share targets: a bot without a target takes the target an ally within LookRange has
// just taken, and passes it on in turn.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "game/bots/behaviour/Calculation.h"

namespace zr {

struct RoomMember;

class ObserveSomeoneSetTarget : public Calculation {
public:
    void Init(BotsManager& botsManager, BotController& botController,
              BotBehaviourController& behaviourController, BotTargetController& targetController,
              const BotBehaviourConfig& behaviourConfig) override;
    void Dispose() override;

private:
    void OnSomeoneSetTarget(BotController& other, RoomMember& target);
    float _lookRangeSqr = 0;
    NotCopied<Subscription> _someoneSetTarget;
};

}  // namespace zr
