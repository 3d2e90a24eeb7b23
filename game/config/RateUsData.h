// When to ask the player to rate the game: on phones, after the 3rd and 6th finished match and
// every 15th from then on, until the player has rated it. Not in GamePush builds.
#pragma once

#include <functional>
#include <string_view>

namespace zr {

class RateUsData {
public:
    static constexpr std::string_view WAS_RATED_KEY = "WR";

    static bool WasRated();
    // Remembers (stored) that the player has rated the game.
    static void SetWasRated();
    static bool IsNeedShow();
    // Opens the rate window when IsNeedShow holds; true when it asked for it.
    static bool TryShowWindow();
    // The window manager installs how the rate window is opened.
    static void SetWindowOpener(std::function<void()> open);
};

}  // namespace zr
