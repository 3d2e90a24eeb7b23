// The kinds of advertisement and the places in the game that ask for an interstitial.
#pragma once

#include <cstdint>

namespace zr {

enum class AdsType : std::uint8_t { Rewarded = 1, Interstitial = 2 };

enum class AdsCallPlace : std::int32_t { Undefined = 0, BeforeBattle = 1, AfterBattle = 2, Settings = 3 };

}  // namespace zr
