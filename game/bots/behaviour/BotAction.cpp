/*
 * Drives one running action through two independent clocks: the current sub-action's duration and
 * step timers, and the action's own _timer. Init must run before Start or Update, because it hands
 * the controllers to the conditions and sub-actions. Derived actions put their work in
 * UpdateInner.
 */
#include "game/bots/behaviour/BotAction.h"

#include <typeinfo>

#include "engine/assets/DataAssets.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"

namespace zr {

void BotAction::Init(BotController& botController, BotBehaviourController& behaviourController,
                     BotTargetController& targetController, const BotBehaviourConfig&) {
    _botController = &botController;
    _behaviourController = &behaviourController;
    _targetController = &targetController;
    for (auto& condition : _conditions)
        condition->Init(botController, behaviourController, targetController, *this);
    for (auto& subAction : _subActions)
        subAction->Init(botController, behaviourController, targetController, *this);
}

void BotAction::Start() {
    SelectSubAction();
    UpdateInner();
}

void BotAction::Stop() {
    StopSubActions();
}

void BotAction::Update(float dt) {
    // The sub-action is looked up again after the duration check, because SelectSubAction may have
    // replaced it. It can't be null there, since a current one means the list isn't empty.
    if (SubAction* current = currentSubAction()) {
        if (current->ServeDuration(dt)) SelectSubAction();
        currentSubAction()->ServeUpdate(dt);
    }
    _timer += dt;
    // The base UpdateInner sets _timer to 0, so an override that doesn't call it would run every
    // frame once the interval has passed.
    if (_timer >= _updateInterval) UpdateInner();
}

float BotAction::Score() {
    float score = 0;
    for (auto& condition : _conditions) score += condition->Probability();
    return score;
}

std::string BotAction::Name() const {
    return SimpleTypeName(typeid(*this));
}

void BotAction::StopSubActions() {
    _currentSubAction = -1;
    for (auto& subAction : _subActions) subAction->Stop();
}

void BotAction::SelectSubAction() {
    // Stopping first clears the timers, so a sub-action drawn twice in a row starts a full
    // duration again.
    StopSubActions();
    if (_subActions.empty()) return;
    _currentSubAction = Random::Range(0, static_cast<int>(_subActions.size()));
    currentSubAction()->Start();
}

void BotAction::Deserialize(const FieldReader& in) {
    in.Read("_updateInterval", _updateInterval);
    DataAssets::Read(in, "_conditions", _conditions);
    DataAssets::Read(in, "_subActions", _subActions);
}

void BotAction::VisitAssets(DataAssetVisitor& visit) {
    visit(_conditions);
    visit(_subActions);
}

}  // namespace zr
