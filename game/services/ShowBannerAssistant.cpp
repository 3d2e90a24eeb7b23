/*
 * Shows, hides or leaves the banner each time a scene is loaded. The first Start subscribes
 * BannerDisplayControl to sceneLoaded and keeps the subscription in a process-wide slot; later
 * Starts see the active flag and return. The scene name then decides the call, and a standard
 * exception from showing is logged, not passed on to the scene load.
 */
#include "game/services/ShowBannerAssistant.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "game/services/AdsBannerDisplayer.h"

namespace zr {
namespace {

struct Subscribed {
    Subscription sceneLoaded;
    bool active = false;
};

Subscribed& Process() {
    static Subscribed* slot = [] {
        auto* s = new Subscribed();
        // Replacing the record drops the subscription and clears the flag together, so the next
        // Start can subscribe again.
        StaticState::Register([] { Process() = Subscribed(); });
        return s;
    }();
    return *slot;
}

}  // namespace

void ShowBannerAssistant::Start() {
    // One subscription per process: the start-up scene may be loaded again.
    Subscribed& process = Process();
    if (process.active) return;
    process.active = true;
    // The lambda captures nothing, so it stays valid after the component is gone.
    process.sceneLoaded =
        Engine::Current().scenes().sceneLoaded.Scoped([](Scene& scene) { BannerDisplayControl(scene); });
}

void ShowBannerAssistant::BannerDisplayControl(Scene& scene) {
    const std::string& name = scene.name();
    if (name == FirstSceneName) return;
    if (name != MainMenuSceneName) {
        AdsBannerDisplayer::HideBanner();
        return;
    }
    try {
        AdsBannerDisplayer::ShowBanner();
    } catch (const std::exception& e) {
        Log::Error(Format("Banner: {0}", e.what()));
    }
}

}  // namespace zr
