// What the fake-ads popup is opened with: the kind of advertisement it stands for and the
// callbacks its buttons run.
#pragma once

#include <functional>

#include "game/services/AdsType.h"

namespace zr {

struct FakeAdsPopupSettings {
    std::function<void()> RewardCallback;  // reward (or OK, for an interstitial)
    std::function<void()> CancelCallback;
    zr::AdsType AdsType = zr::AdsType::Rewarded;
};

}  // namespace zr
