/*
 * Ties a marker to a bot's object and removes it on the first of three events: the bot destroyed,
 * the round ended or the game left.
 */
#include "game/hud/indicators/DeadBodyIndicator.h"

#include "engine/core/GameObject.h"
#include "game/bots/BotController.h"
#include "game/match/zr_EventHandler.h"

namespace zr {

void DeadBodyIndicator::Init(BotController& bot) {
    _botController = &bot;
    Target = &bot.gameObject();
    _destroyed = bot.Destroyed.Scoped([this](BotController&) { Leave(); });
    _roundEnd = zr_EventHandler::OnRoundEnd().Scoped([this] { Leave(); });
    _gameLeft = zr_EventHandler::GameLeft().Scoped([this] { Leave(); });
}

void DeadBodyIndicator::Leave() {
    // All three subscriptions go before the removal, so a later event can't start it again.
    Unsubscribe();
    RemoveFromController();
}

void DeadBodyIndicator::Unsubscribe() {
    _destroyed.Reset();
    _roundEnd.Reset();
    _gameLeft.Reset();
}

}  // namespace zr
