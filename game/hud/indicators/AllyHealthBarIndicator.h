// The health bar over a bot of the player's side: always shown (while in front of the camera).
#pragma once

#include <string_view>

#include "game/hud/indicators/HealthBarIndicator.h"

namespace zr {

class AllyHealthBarIndicator : public HealthBarIndicator {
public:
    static constexpr std::string_view TemplateName = "AllyHealthBar";
};

}  // namespace zr
