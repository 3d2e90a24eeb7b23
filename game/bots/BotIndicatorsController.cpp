/*
 * Makes a bot's markers through functions installed from outside, which one static holds for every
 * bot.
 */
#include "game/bots/BotIndicatorsController.h"

#include "game/bots/BotController.h"

namespace zr {
namespace {

BotIndicatorsController::Markers& Installed() {
    static BotIndicatorsController::Markers markers;
    return markers;
}

void Make(const std::function<void(BotController&)>& maker, BotController& bot) {
    if (maker) maker(bot);
}

}  // namespace

void BotIndicatorsController::SetMarkers(Markers markers) { Installed() = std::move(markers); }

BotIndicatorsController::BotIndicatorsController(BotController& bot) {
    // A bot without a RoomMember is treated as an enemy.
    if (bot.RoomMember && bot.RoomMember->IsPlayerAlly) {
        Make(Installed().allyHealthBar, bot);
        return;
    }
    Make(Installed().enemyHealthBar, bot);
    _died = bot.Died.Scoped([this](BotController& dead) {
        _died.Reset();
        // Looked up at death, so a maker installed after the bar was made is used here.
        Make(Installed().deadBody, dead);
    });
}

}  // namespace zr
