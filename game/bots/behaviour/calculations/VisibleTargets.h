// The bot's sight: the nearest enemy within LookRange inside the field of view (or within the
// shorter outside range behind it) that no obstacle on _layerMask hides becomes the target; with
// none in sight the target, if any, is remembered but not visible.
#pragma once

#include "game/bots/behaviour/Calculation.h"

namespace zr {

class VisibleTargets : public Calculation {
public:
    void Init(BotsManager& botsManager, BotController& botController,
              BotBehaviourController& behaviourController, BotTargetController& targetController,
              const BotBehaviourConfig& behaviourConfig) override;
    // Fields: "_updateInterval", "_layerMask" (layer names or a mask: what blocks sight),
    // "_outsideAngleRangeFactor" (share of LookRange seen outside the field of view).
    void Deserialize(const FieldReader& in) override;

protected:
    void UpdateInner() override;

private:
    int _layerMask = 1;
    float _outsideAngleRangeFactor = 0.3f;
    float _sqrDistanceWithinAngle = 0;
    float _sqrDistanceOutsideAngle = 0;
    float _halfAngle = 0;
};

}  // namespace zr
