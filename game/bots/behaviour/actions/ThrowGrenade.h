// Throws one grenade at the target (once per start) while turning towards it.
#pragma once

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class ThrowGrenade : public BotAction {
public:
    void Start() override;
    void Stop() override;
};

}  // namespace zr
