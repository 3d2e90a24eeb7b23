// zrweb: the game in a browser page, drawn with WebGL 2, played with touches on phones and mouse
// and keys on desktops. The page (index.html) loads the profile from the browser's storage,
// makes sure no other tab of the game holds it, and starts main with the client's options
// (the game's data in /assets, the profile in /profile, the configuration from the page's own
// server unless it names another) and --touch 0|1, its answer whether this is a touch screen.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "apps/zrgame/ClientOptions.h"
#include "apps/zrgame/ClientSession.h"
#include "apps/zrweb/WebApp.h"
#include "apps/zrweb/portal/PortalBridge.h"
#include "apps/zrweb/profile/WrittenThroughStore.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/config/GameSettings.h"
#include "game/config/Store.h"

namespace {

zr::WebApp* g_app = nullptr;

// The profile's file is in the page's memory: the page copies it into IndexedDB.
EM_JS(void, zr_profile_written, (), {
    if (window.zrProfile) window.zrProfile.sync();
});

// --touch is the page's; the rest are the client's own options.
bool TakeTouch(std::vector<std::string>& args) {
    bool touch = false;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--touch") continue;
        touch = args[i + 1] == "1";
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        break;
    }
    return touch;
}

}  // namespace

extern "C" {
// The page went to the background or is closing: everything saved is written now.
EMSCRIPTEN_KEEPALIVE void zrweb_page_hidden(int hidden) {
    if (g_app) g_app->PageHidden(hidden != 0);
}
// A screenshot (PNG and its FILE.json) of the next drawn frame into the page's memory files.
EMSCRIPTEN_KEEPALIVE void zrweb_screenshot(const char* file) {
    if (g_app) g_app->RequestScreenshot(file);
}
}

int main(int argc, char** argv) {
    zr::Log::EnableStderr(zr::LogLevel::Info);
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool touch = TakeTouch(args);
    // The page's own folders unless told otherwise: the data package and the profile's mount.
    auto given = [&](const char* option) {
        return std::find(args.begin(), args.end(), option) != args.end();
    };
    if (!given("--data-dir")) args.insert(args.begin(), {"--data-dir", "/profile"});
    if (!given("--assets")) args.insert(args.begin(), {"--assets", "/assets"});
    std::string error;
    bool help = false;
    auto options = zr::ClientOptions::Parse(args, error, help);
    if (!options) {
        std::fprintf(stderr, "zrweb: %s\n", error.c_str());
        return 2;
    }
    // The phone's path on touch screens, as the game's platform or portal answers it.
    if (touch && !options->mobile) {
        options->mobile = true;
        options->mobileFromPlatform = true;
    }
    zr::Application::SetPlatform(zr::RuntimePlatform::WebGLPlayer);
    zr::Application::SetMobileDevice(touch || options->mobile);
    options->game.wrapProfile =
        [](std::unique_ptr<zr::SettingsStore> store) -> std::unique_ptr<zr::SettingsStore> {
        return std::make_unique<zr::WrittenThroughStore>(std::move(store), [] { zr_profile_written(); });
    };
    options->game.afterSetup = [] {
        zr::GameSettings::Instance()->Store = *zr::StoreFromName(ZR_WEB_STORE);
        zr::PortalBridge::Install();
    };

    static zr::WebApp app(std::move(*options), {.touch = touch});
    if (!app.Start()) return 1;
    g_app = &app;
    app.RunForever();
    return 0;
}
