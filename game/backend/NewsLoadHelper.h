// The news of this run: the first item of the backend's list, with its picture downloaded once
// and cached in the settings store as base64 PNG text until the picture's address changes.
// The news window opens at most once per run, in the main menu, once the news are ready.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/web/Texture2D.h"
#include "game/backend/NewsInfo.h"
#include "game/backend/NewsStorage.h"

namespace zr {

class NewsLoadHelper {
public:
    static constexpr std::string_view NewsPictureCap = "NewsPictureCap";
    static constexpr std::string_view NewsPictureLinkCap = "NewsPictureLinkCap";
    // Size a cached picture is decoded into before it takes the PNG's own size.
    static constexpr int Width = 1268;
    static constexpr int Height = 520;
    // The profile is read whole at every start, so only pictures up to this size are cached
    // (room for the window's picture at twice its height; a picture of its size always fits
    // the text limit). A larger picture is shown for this run only.
    static constexpr int MaxCachedWidth = 2048;
    static constexpr int MaxCachedHeight = 1024;
    static constexpr std::size_t MaxCachedTextBytes = 4 * 1024 * 1024;

    using WindowOpener = std::function<void(const NewsInfo&)>;

    // The one table of the makers' games.
    static zr::NewsStorage& NewsStorage();

    // Loads the news of this run from the received list (none: the response had no list). Run it
    // on the routine host: it waits for the picture download.
    static Routine Init(std::optional<std::vector<NewsInfo>> newsItems);
    // Opens the news window once the news are ready and a window opener is installed; does
    // nothing after its first call in a run.
    static void Show();
    // The news' picture; null without one (or when its download failed).
    static std::shared_ptr<const Texture2D> GetPicture();
    // Does nothing in this build.
    static void TryGetYandexNews() {}

    // The main menu installs how the news window is opened while it is up, and clears it (null)
    // when it goes, so the window never opens outside the menu.
    static void SetWindowOpener(WindowOpener opener);

    static bool IsReady();
    static const std::optional<NewsInfo>& News();

private:
    static Routine LoadPicture(std::string link);
    static Routine WaitAndShow();
};

}  // namespace zr
