// Base of a bot's perception and memory rules (sight, hearing, memory, target search). Each
// runs its UpdateInner every _updateInterval seconds of the behaviour's steps, or from the
// events it subscribes to in Init and leaves in Dispose. A data asset: every bot works on its
// own clone.
#pragma once

#include <memory>

#include "engine/assets/DataAsset.h"

namespace zr {

class BotBehaviourController;
class BotController;
class BotTargetController;
class BotsManager;
class FieldReader;
struct BotBehaviourConfig;

class Calculation : public DataAsset {
public:
    virtual void Init(BotsManager& botsManager, BotController& botController,
                      BotBehaviourController& behaviourController, BotTargetController& targetController,
                      const BotBehaviourConfig& behaviourConfig);
    virtual void Dispose() {}
    // Advances the timer by `dt` seconds and runs UpdateInner when it reaches the interval.
    void Step(float dt);

    // Fields: "_updateInterval" (seconds).
    void Deserialize(const FieldReader& in) override;

    float updateInterval() const { return _updateInterval; }

protected:
    virtual void UpdateInner() {}

    float _updateInterval = 0.25f;
    BotsManager* _botsManager = nullptr;
    BotController* _botController = nullptr;
    BotBehaviourController* _behaviourController = nullptr;
    BotTargetController* _targetController = nullptr;
    const BotBehaviourConfig* _behaviourConfig = nullptr;

private:
    float _timer = 0;
};

}  // namespace zr
