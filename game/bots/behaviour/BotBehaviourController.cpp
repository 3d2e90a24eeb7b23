/*
 * Drives one bot's decisions frame by frame: the calculations step first, then the target's sight
 * data is refreshed, then the actions are scored if the interval has passed, and the current
 * action runs last. Scoring also happens outside that rhythm, because the target's Reset event
 * calls the same UpdateAction as soon as it is raised. Both paths restart the one timer, so a
 * decision forced by a lost target also postpones the next regular one.
 */
#include "game/bots/behaviour/BotBehaviourController.h"

#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/BotAction.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/behaviour/Calculation.h"
#include "game/bots/zr_AIShooterHealth.h"

namespace zr {
namespace {

// The int is allocated once and kept, so the callback registered with StaticState can set it back
// to -1 whenever it runs.
int& TraceBotId() {
    static int* id = [] {
        auto* slot = new int(-1);
        StaticState::Register([slot] { *slot = -1; });
        return slot;
    }();
    return *id;
}

}  // namespace

void BotBehaviourController::SetTraceBot(int roomMemberId) {
    TraceBotId() = roomMemberId;
}

// The timer starts at the largest float, so the first Update already exceeds the interval and
// chooses an action without waiting.
BotBehaviourController::BotBehaviourController(BotsManager& botsManager, BotController& botController,
                                               std::shared_ptr<BotBehaviourSet> behaviourSet,
                                               const BotBehaviourConfig& behaviourConfig)
    : TargetController(botsManager, botController),
      _botController(&botController),
      _behaviourSet(std::move(behaviourSet)),
      _timer(std::numeric_limits<float>::max()) {
    // The handler captures this, so the subscription must end before the controller does; Dispose
    // sees to that.
    _reset = TargetController.Reset.Scoped([this] { UpdateAction(); });
    for (auto& calculation : _behaviourSet->Calculations)
        calculation->Init(botsManager, botController, *this, TargetController, behaviourConfig);
    for (auto& action : _behaviourSet->Actions)
        action->Init(botController, *this, TargetController, behaviourConfig);
}

BotBehaviourController::~BotBehaviourController() {
    Dispose();
}

void BotBehaviourController::Update(float dt) {
    for (auto& calculation : _behaviourSet->Calculations) calculation->Step(dt);
    _timer += dt;
    TargetController.Update();
    // The excess over the interval is dropped: with 0.5 s and frames of 0.2 s, scoring runs on the
    // third frame, at 0.6, and counting restarts from 0.
    if (_timer > _behaviourSet->ActionUpdateInterval) UpdateAction();
    if (_hasAction) _currentAction->Update(dt);
}

void BotBehaviourController::UpdateAction() {
    _timer = 0;
    // Tracing requires a RoomMember, which is why Trace can dereference it unchecked.
    const bool tracing = _botController->RoomMember && _botController->RoomMember->Id == TraceBotId();
    std::vector<float> scores;
    // Starting at 0 and comparing with >= lets an action that scores 0 win, but never a negative
    // one. Scores of 0.4, 0.7 and 0.7 pick the third action.
    float best = 0;
    std::shared_ptr<BotAction> winner;
    for (auto& action : _behaviourSet->Actions) {
        const float score = action->Score();
        if (tracing) scores.push_back(score);
        if (score >= best) {
            best = score;
            winner = action;
        }
    }
    if (tracing) Trace(scores, winner.get());
    // Without a winner the current action simply keeps running.
    if (!winner || (_hasAction && winner == _currentAction)) return;
    if (_hasAction) {
        _currentAction->stoppedAt = Time::time();
        // The old action stops before the new one starts; in the other order a Stop such as
        // Retreat's would switch off shooting that the new action had just enabled.
        _currentAction->Stop();
    }
    _currentAction = std::move(winner);
    _hasAction = true;
    _currentAction->startedAt = Time::time();
    _currentAction->Start();
}

std::string BotBehaviourController::TraceState() const {
    const glm::vec3 at = _botController->transform().position();
    std::string state = Format(" at ({0:F1}, {1:F1}, {2:F1})", at.x, at.y, at.z);
    if (const zr_AIShooterHealth* health = _botController->HealthController.Get())
        state += Format(", health {0:F0}/{1:F0}", health->CurrentHealth(), health->MaxHealth());
    const BotTargetController& target = TargetController;
    // Target outlives a reset, so TargetExists has to be tested as well as the pointer.
    if (!target.TargetExists || !target.Target) return state + ", no target;";
    return state + Format(", target {0} ({1}) {2};", target.Target->Name, target.Target->Id,
                          target.TargetIsVisible ? "in sight" : "out of sight");
}

void BotBehaviourController::Trace(const std::vector<float>& scores, const BotAction* winner) const {
    std::string line = Format("[BotBehaviourController::UpdateAction] {0:F2} {1} ({2}){3}", Time::time(),
                              _botController->RoomMember->Name, _botController->RoomMember->Id, TraceState());
    // The scores were pushed in the order of Actions, so one index serves both.
    for (std::size_t i = 0; i < scores.size(); ++i)
        line += Format(" {0} {1:F2}", _behaviourSet->Actions[i]->Name(), scores[i]);
    line += winner ? " -> " + winner->Name() : std::string(" -> none");
    // Trace runs before the switch, so _currentAction is still the previous choice here.
    if (winner && _hasAction && winner == _currentAction.get()) line += " (kept)";
    Log::Info(line);
}

void BotBehaviourController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Unsubscribing first keeps a Reset raised while the calculations are disposed from scoring
    // actions again.
    _reset.Reset();
    for (auto& calculation : _behaviourSet->Calculations) calculation->Dispose();
}

}  // namespace zr
