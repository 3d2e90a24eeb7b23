// The markers over one bot: an ally's health bar, or an enemy's health bar and, once it has died,
// the dead-body marker over its body. The in-match indicators make the markers; where there are
// none (a scene without the match interface) a bot simply has no markers.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace zr {

class BotController;

class BotIndicatorsController {
public:
    // How each marker is made for a bot; installed by the in-match indicators.
    struct Markers {
        std::function<void(BotController&)> allyHealthBar, enemyHealthBar, deadBody;
    };
    static void SetMarkers(Markers markers);

    // Shows the bot's bar now and, for an enemy, its dead-body marker when it dies.
    explicit BotIndicatorsController(BotController& bot);

private:
    Subscription _died;
};

}  // namespace zr
