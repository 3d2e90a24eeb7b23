#include "game/bots/BotIndicatorsController.h"

#include "game/bots/BotController.h"
#include "game/match/combat/zr_AIShooterHealth.h"

namespace zr {

BotIndicatorsController::BotIndicatorsController(BotController& bot, int playerBestTier)
    : _isAlly(bot.RoomMember && bot.RoomMember->IsPlayerAlly),
      _tierNumber(bot.InitData ? bot.InitData->TierData.Number : 0),
      _playerBestTier(playerBestTier) {
    if (zr_AIShooterHealth* health = bot.HealthController.Get(); health && health->Health) {
        const float maximum = health->MaxHealth();
        _health = health->Health->Changed.Scoped([this, maximum](float value) {
            _healthFraction = maximum > 0 ? value / maximum : 0;
            Changed.Raise();
        });
    }
    if (!_isAlly)
        _died = bot.Died.Scoped([this](BotController&) {
            _deadBodyMarker = true;
            _died.Reset();
            Changed.Raise();
        });
}

}  // namespace zr
