// A bot's current target, shared by its behaviour and its gun, grenades, aim and look. The
// target is kept after a reset (TargetExists tells whether the bot still has one), and Dot is
// how squarely the bot faces it, refreshed while it is visible. The bot also keeps where it last
// knew the target to be (seen, heard or told) and since when it has had it in sight, which is
// all a searching bot or a bot's trigger finger may know.
#pragma once

#include <glm/vec3.hpp>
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
    glm::vec3 LastKnownPosition{0.0f};  // the target's root when last seen, or when it was set

    // Game seconds the current target has been in sight without a break; 0 while it is not.
    float SecondsInSight() const;

    // Takes `target`, raises Set and tells the bots' events (SomeoneSetTarget); the visibility
    // flag is left as it is.
    void SetTarget(std::shared_ptr<RoomMember> target);
    // No target any more: both flags cleared, Reset raised.
    void ResetTarget();
    // Resets only when `possibleTarget` is the current target.
    void TryReset(const RoomMember& possibleTarget);
    // Refreshes Dot, the last known position and the time in sight while the target is visible.
    void Update();

private:
    BotsManager* _botsManager;
    BotController* _botController;
    const RoomMember* _inSight = nullptr;  // the target the sight time counts for
    float _inSightSince = 0;
};

}  // namespace zr
