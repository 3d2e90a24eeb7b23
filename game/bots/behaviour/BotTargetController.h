// A bot's current target, shared by its behaviour and its gun, grenades, aim and look. The
// target is kept after a reset (TargetExists tells whether the bot still has one), and Dot is
// how squarely the bot faces it, refreshed while it is visible.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "game/match/RoomMember.h"

namespace zr {

class BotController;
class BotsManager;

class BotTargetController {
public:
    BotTargetController(BotsManager& botsManager, BotController& botController)
        : _botsManager(&botsManager), _botController(&botController) {}

    std::shared_ptr<RoomMember> Target;  // the current or last target
    float Dot = 0;                       // cosine between the bot's forward axis and the target
    bool TargetExists = false;
    bool TargetIsVisible = false;  // at the last sight check
    Event<> Set;
    Event<> Reset;

    // Takes `target`, raises Set and tells the bots' events (SomeoneSetTarget); the visibility
    // flag is left as it is.
    void SetTarget(std::shared_ptr<RoomMember> target);
    // No target any more: both flags cleared, Reset raised.
    void ResetTarget();
    // Resets only when `possibleTarget` is the current target.
    void TryReset(const RoomMember& possibleTarget);
    // Refreshes Dot while the target is visible.
    void Update();

private:
    BotsManager* _botsManager;
    BotController* _botController;
};

}  // namespace zr
