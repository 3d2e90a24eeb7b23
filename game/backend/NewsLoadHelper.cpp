/*
 * Keeps one news item for the run, fetches its picture from the cache or the network, and opens
 * the news window when everything is in place. Init stores the item and LoadPicture sets `ready`;
 * Show starts a routine that waits for the item, `ready` and a window opener. Show and Init can
 * therefore come in either order. All of them share the single NewsState.
 */
#include "game/backend/NewsLoadHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/prefs/Prefs.h"
#include "game/backend/TextureHelper.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/storage/RoutineContainer.h"

namespace zr {
namespace {

// Shared state of the run. `ready` means the picture question is settled, not that a picture
// exists: `texture` may be null then.
struct NewsState {
    zr::NewsStorage storage;
    std::optional<NewsInfo> news;
    std::shared_ptr<const Texture2D> texture;
    bool ready = false;
    bool isShowed = false;
    NewsLoadHelper::WindowOpener opener;
};

// Created on first use and never freed. The registered reset assigns a fresh value into the same
// object, so references to it stay valid, and it also clears `isShowed` and the opener.
NewsState& State() {
    static NewsState* state = [] {
        auto* s = new NewsState();
        StaticState::Register([] { State() = NewsState{}; });
        return s;
    }();
    return *state;
}

// The cached picture when it was downloaded from `link`; null when there is none, it came from
// another address, or it no longer decodes (then it is downloaded again). A cache larger than
// the limit (left by an older build) is dropped, so it stops weighing on every start.
std::shared_ptr<Texture2D> CachedPicture(const std::string& link) {
    const std::string picture = Prefs::GetString(NewsLoadHelper::NewsPictureCap);
    if (picture.size() > NewsLoadHelper::MaxCachedTextBytes) {
        Prefs::DeleteKey(NewsLoadHelper::NewsPictureCap);
        Prefs::DeleteKey(NewsLoadHelper::NewsPictureLinkCap);
        return nullptr;
    }
    const std::string cachedLink = Prefs::GetString(NewsLoadHelper::NewsPictureLinkCap);
    // The test for an empty cached address matters because two empty addresses would compare
    // equal.
    if (picture.empty() || cachedLink.empty() || cachedLink != link) return nullptr;
    return TextureHelper::ConvertStringToTexture(picture, NewsLoadHelper::Width, NewsLoadHelper::Height);
}

void ReportNotCached(const Texture2D& picture, const std::string& link) {
    Log::Warning(
        Format("[NewsLoadHelper::Init] The picture {0} ({1}x{2}) is larger than the cache keeps ({3}x{4}, "
               "{5} bytes of text); it is shown this run only",
               link, picture.width, picture.height, NewsLoadHelper::MaxCachedWidth,
               NewsLoadHelper::MaxCachedHeight, NewsLoadHelper::MaxCachedTextBytes));
}

// Checks the pixel size first, which spares encoding a picture that is too large anyway, then the
// text size. The limit of 4,194,304 characters holds 3,145,728 bytes of base64 data. A refused
// picture leaves the earlier cache entry as it was.
void CachePicture(const Texture2D& picture, const std::string& link) {
    if (picture.width > NewsLoadHelper::MaxCachedWidth || picture.height > NewsLoadHelper::MaxCachedHeight)
        return ReportNotCached(picture, link);
    std::string text = TextureHelper::ConvertTextureToString(picture);
    if (text.empty()) return;
    if (text.size() > NewsLoadHelper::MaxCachedTextBytes) return ReportNotCached(picture, link);
    Prefs::SetString(NewsLoadHelper::NewsPictureCap, text);
    Prefs::SetString(NewsLoadHelper::NewsPictureLinkCap, link);
}

}  // namespace

zr::NewsStorage& NewsLoadHelper::NewsStorage() {
    return State().storage;
}

// The list is taken by value, so the coroutine owns it across its suspension. Without a list, or
// with an empty one, the state is not touched and the window keeps waiting.
Routine NewsLoadHelper::Init(std::optional<std::vector<NewsInfo>> newsItems) {
    if (DefineHelper::IsEditor() && GameSettings::Instance()->SkipNewsInEditor) {
        Log::Info("[NewsLoadHelper::Init] SkipNewsInEditor");
        co_return;
    }
    if (!newsItems) {
        Log::Info("[NewsLoadHelper::Init] newsItems id null");
        co_return;
    }
    if (newsItems->empty()) {
        Log::Info("[NewsLoadHelper::Init] newsItems is empty");
        co_return;
    }
    NewsState& state = State();
    // Only the first item is used. It is stored before the download starts, so News() can already
    // return it while IsReady() is still false.
    state.news = newsItems->front();
    if (!state.news->ActivePicture) {
        state.ready = true;
        co_return;
    }
    // Leaves `ready` unset, so an item that wants a picture but has no address does not release
    // the waiting window.
    if (state.news->PictureLink.empty()) co_return;
    co_await LoadPicture(state.news->PictureLink);
}

// A cache hit finishes without suspending. Otherwise the callback sets the texture before `ready`,
// so whoever sees `ready` also finds the final texture. `link` is a copy because it must outlast
// the caller's string.
Routine NewsLoadHelper::LoadPicture(std::string link) {
    if (auto cached = CachedPicture(link)) {
        State().texture = std::move(cached);
        State().ready = true;
        co_return;
    }
    // Made before the co_await: GCC 12 mishandles capturing lambdas written inside one.
    TextureHelper::TextureCallback arrived = [link](std::shared_ptr<const Texture2D> picture) {
        // A failed download caches nothing; the news then show without their picture.
        if (picture) CachePicture(*picture, link);
        State().texture = std::move(picture);
        State().ready = true;
    };
    co_await TextureHelper::DownloadTexture(link, std::move(arrived));
}

void NewsLoadHelper::Show() {
    NewsState& state = State();
    if (state.isShowed) return;
    // Set before the wait begins, not when the window opens, so a second call during the wait
    // starts no second routine.
    state.isShowed = true;
    RoutineContainer::Start(WaitAndShow());
}

Routine NewsLoadHelper::WaitAndShow() {
    // All three are tested together each time: if the menu clears its opener during the wait, the
    // routine goes on waiting until one is installed again.
    Until readyInMenu{[] { return State().ready && State().opener && State().news; }};
    co_await std::move(readyInMenu);
    // Calls a copy, since opening the window may lead to SetWindowOpener, which would replace the
    // function while it runs.
    WindowOpener open = State().opener;
    open(*State().news);
}

std::shared_ptr<const Texture2D> NewsLoadHelper::GetPicture() {
    return State().texture;
}

void NewsLoadHelper::SetWindowOpener(WindowOpener opener) {
    State().opener = std::move(opener);
}

bool NewsLoadHelper::IsReady() {
    return State().ready;
}

const std::optional<NewsInfo>& NewsLoadHelper::News() {
    return State().news;
}

}  // namespace zr
