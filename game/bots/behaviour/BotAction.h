// Base of what a bot can do (follow its target, go to or hold its spawn point, shoot, throw a
// grenade, idle). The behaviour scores every action by the sum of its conditions and runs the
// winner: Start when it becomes current, its step every _updateInterval seconds, Stop when
// another wins. A running action serves one of its sub-actions, picked at random.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/bots/behaviour/Condition.h"
#include "game/bots/behaviour/SubAction.h"

namespace zr {

class BotBehaviourController;
class BotController;
class BotTargetController;
class FieldReader;
struct BotBehaviourConfig;

class BotAction : public DataAsset {
public:
    // Initialises the conditions and sub-actions (of this bot's clone).
    virtual void Init(BotController& botController, BotBehaviourController& behaviourController,
                      BotTargetController& targetController, const BotBehaviourConfig& behaviourConfig);
    // Picks a sub-action, then runs the step at once.
    virtual void Start();
    virtual void UpdateInner() { _timer = 0; }
    // Stops every sub-action.
    virtual void Stop();
    // One frame: the current sub-action's timers, then this action's own timer.
    void Update(float dt);

    // The sum of the conditions' draws (0 without conditions).
    float Score();
    // "FollowTarget", "Shoot", ... for the decision trail.
    std::string Name() const;

    // Game seconds when the behaviour last made this action current and when it last left it
    // (-1 before the first time); the behaviour keeps them.
    float startedAt = -1;
    float stoppedAt = -1;

    // Fields: "_conditions", "_subActions" (lists of data assets), "_updateInterval" (seconds).
    void Deserialize(const FieldReader& in) override;
    void VisitAssets(DataAssetVisitor& visit) override;

    const std::vector<std::shared_ptr<Condition>>& conditions() const { return _conditions; }
    const std::vector<std::shared_ptr<SubAction>>& subActions() const { return _subActions; }
    SubAction* currentSubAction() const {
        return _currentSubAction >= 0 ? _subActions[static_cast<std::size_t>(_currentSubAction)].get()
                                      : nullptr;
    }

protected:
    void SelectSubAction();
    void StopSubActions();

    std::vector<std::shared_ptr<Condition>> _conditions;
    std::vector<std::shared_ptr<SubAction>> _subActions;
    float _updateInterval = 0.5f;
    BotController* _botController = nullptr;
    BotBehaviourController* _behaviourController = nullptr;
    BotTargetController* _targetController = nullptr;

private:
    int _currentSubAction = -1;  // index into _subActions; -1 while none runs
    float _timer = 0;
};

}  // namespace zr
