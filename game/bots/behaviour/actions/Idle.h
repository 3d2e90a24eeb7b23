// Does nothing but serve its sub-actions: the bot stands (or strafes) where it is.
#pragma once

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class Idle : public BotAction {};

}  // namespace zr
