// Keeps the banner in step with whether it is wanted: callers only say show or hide, and an
// observation routine on the routine host brings the adapter's banner in line once a second
// (game time). After the remove-ads purchase the banner is hidden and never wanted again.
#pragma once

#include <memory>

namespace zr {

class IAdsAdapter;

class AdsBannerDisplayer {
public:
    static constexpr float ObservationTimeout = 1.0f;  // seconds of game time

    // Once per process; a second call is logged and changes nothing.
    static void Init(std::shared_ptr<IAdsAdapter> adapter);
    static void ShowBanner();
    // Hides at once (not at the next observation).
    static void HideBanner();

    static bool IsInit();
    static bool IsNeedDisplay();
    static bool IsDisplayed();
};

}  // namespace zr
