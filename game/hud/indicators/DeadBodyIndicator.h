// The marker a killed enemy leaves over its body, until the body is removed or the match ends
// or is left.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/hud/indicators/Indicator.h"

namespace zr {

class BotController;

class DeadBodyIndicator : public Indicator {
public:
    static constexpr std::string_view TemplateName = "DeadBody";

    void Init(BotController& bot);
    BotController* botController() const { return _botController.Get(); }

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    void Leave();

    Handle<BotController> _botController;
    Subscription _destroyed, _roundEnd, _gameLeft;
};

}  // namespace zr
