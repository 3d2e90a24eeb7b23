// What the local player's body is doing, as the first-person controller reports it. The numbers
// are the kit's: listeners (the reticle) compare them.
#pragma once

#include <string_view>

namespace zr {

enum class PlayerState { Idle = 0, Walking = 1, Running = 2, Crouching = 3, Jumping = 4, Climbing = 5, Sliding = 6 };

std::string_view PlayerStateName(PlayerState state);

}  // namespace zr
