// Base of the parts an action carries (conditions that score it, sub-actions that run inside
// it): the references they work on, set when their action is initialised.
#pragma once

#include "engine/assets/DataAsset.h"

namespace zr {

class BotAction;
class BotBehaviourController;
class BotController;
class BotTargetController;

class ActionComponent : public DataAsset {
public:
    virtual void Init(BotController& botController, BotBehaviourController& behaviourController,
                      BotTargetController& targetController, BotAction& action) {
        _botController = &botController;
        _behaviourController = &behaviourController;
        _targetController = &targetController;
        _action = &action;
    }

protected:
    BotController* _botController = nullptr;
    BotBehaviourController* _behaviourController = nullptr;
    BotTargetController* _targetController = nullptr;
    BotAction* _action = nullptr;  // the owning action
};

}  // namespace zr
