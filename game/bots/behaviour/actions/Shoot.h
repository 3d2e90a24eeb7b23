// Fires at the target: the gun shoots and the body turns towards the aim point of the target it
// had when the action started; its bullets fly at whatever the target is at each shot.
#pragma once

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class Shoot : public BotAction {
public:
    void Start() override;
    void Stop() override;
};

}  // namespace zr
