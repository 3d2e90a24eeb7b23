#include "game/bots/behaviour/BotAction.h"

#include <typeinfo>

#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "game/bots/behaviour/BehaviourBlocks.h"

namespace zr {

void BotAction::Init(BotController& botController, BotBehaviourController& behaviourController,
                     BotTargetController& targetController, const BotBehaviourConfig&) {
    _botController = &botController;
    _behaviourController = &behaviourController;
    _targetController = &targetController;
    for (auto& condition : _conditions) {
        condition = condition->Clone();
        condition->Init(botController, behaviourController, targetController, *this);
    }
    for (auto& subAction : _subActions) {
        subAction = subAction->Clone();
        subAction->Init(botController, behaviourController, targetController, *this);
    }
}

void BotAction::Start() {
    SelectSubAction();
    UpdateInner();
}

void BotAction::Stop() { StopSubActions(); }

void BotAction::Update(float dt) {
    if (_hasSubAction) {
        if (_currentSubAction->ServeDuration(dt)) SelectSubAction();
        _currentSubAction->ServeUpdate(dt);
    }
    _timer += dt;
    if (_timer >= _updateInterval) UpdateInner();
}

float BotAction::Score() {
    float score = 0;
    for (auto& condition : _conditions) score += condition->Probability();
    return score;
}

std::string BotAction::Name() const { return SimpleTypeName(typeid(*this)); }

void BotAction::StopSubActions() {
    _hasSubAction = false;
    for (auto& subAction : _subActions) subAction->Stop();
}

void BotAction::SelectSubAction() {
    StopSubActions();
    if (_subActions.empty()) return;
    _currentSubAction = _subActions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_subActions.size())))];
    _currentSubAction->Start();
    _hasSubAction = true;
}

void BotAction::Deserialize(const FieldReader& in) {
    in.Read("_updateInterval", _updateInterval);
    _conditions = BehaviourBlocks::ReadConditions(in, "_conditions");
    _subActions = BehaviourBlocks::ReadSubActions(in, "_subActions");
}

}  // namespace zr
