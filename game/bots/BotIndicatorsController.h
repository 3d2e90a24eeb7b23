// What the health bar above a bot shows: ally or enemy bar, the tier number, a skull when the
// bot's tier is above the best weapon the player brought, the health as a share of the maximum,
// and for an enemy a dead-body marker once it died. The in-match indicators draw from it.
#pragma once

#include "engine/core/Event.h"

namespace zr {

class BotController;

class BotIndicatorsController {
public:
    // `playerBestTier`: the highest tier of the weapons the player took into the match.
    BotIndicatorsController(BotController& bot, int playerBestTier);

    bool IsAlly() const { return _isAlly; }
    int TierNumber() const { return _tierNumber; }
    bool ShowsSkull() const { return _tierNumber > _playerBestTier; }
    float HealthFraction() const { return _healthFraction; }
    bool DeadBodyMarkerShown() const { return _deadBodyMarker; }

    Event<> Changed;  // any of the above changed

private:
    bool _isAlly;
    int _tierNumber;
    int _playerBestTier;
    float _healthFraction = 1;
    bool _deadBodyMarker = false;
    Subscription _health, _died;
};

}  // namespace zr
