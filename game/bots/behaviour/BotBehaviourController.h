// Runs one bot's behaviour: its calculations at their intervals, then, every
// ActionUpdateInterval seconds and at once whenever the bot loses its target, scores every
// action and switches to the best (ties go to the later action; the current action is never
// restarted by winning again). Its decisions can be traced to the log per bot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

class BotAction;
class BotBehaviourSet;
class BotController;
class BotsManager;
struct BotBehaviourConfig;

class BotBehaviourController {
public:
    // Takes `behaviourSet` (the bot's own deep clone) and initialises its calculations and
    // actions. `botController`, `botsManager` and `behaviourConfig` must outlive this controller.
    BotBehaviourController(BotsManager& botsManager, BotController& botController,
                           std::shared_ptr<BotBehaviourSet> behaviourSet,
                           const BotBehaviourConfig& behaviourConfig);
    ~BotBehaviourController();
    BotBehaviourController(const BotBehaviourController&) = delete;
    BotBehaviourController& operator=(const BotBehaviourController&) = delete;

    BotTargetController TargetController;

    // One frame of `dt` seconds.
    void Update(float dt);
    // Scores the actions and switches to the winner unless it is already current.
    void UpdateAction();
    // Leaves the target's Reset and disposes every calculation (the bot's object is going).
    void Dispose();

    BotAction* currentAction() const { return _hasAction ? _currentAction.get() : nullptr; }
    const BotBehaviourSet& behaviourSet() const { return *_behaviourSet; }

    // Logs every decision of the bot with this room-member id ("which action won, with what
    // score"); -1 (the default) traces nobody.
    static void SetTraceBot(int roomMemberId);

private:
    void Trace(const std::vector<float>& scores, const BotAction* winner) const;
    // " at (x, y, z), health h/max, target Name (id) in sight;" for the decision trail.
    std::string TraceState() const;

    BotController* _botController;
    std::shared_ptr<BotBehaviourSet> _behaviourSet;
    std::shared_ptr<BotAction> _currentAction;
    float _timer;
    bool _hasAction = false;
    bool _disposed = false;
    Subscription _reset;
};

}  // namespace zr
