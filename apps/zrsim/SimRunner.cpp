#include "apps/zrsim/SimRunner.h"

#include "apps/zrsim/AndroidAdsStandIn.h"
#include "apps/zrsim/MenuDriver.h"
#include "apps/zrsim/MenuScript.h"

#include <chrono>
#include <memory>
#include <cstdio>
#include <thread>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "game/GameTypes.h"
#include "game/config/ConfigWeb.h"
#include "game/profile/InventoryDescription.h"
#include "game/profile/InventorySystem.h"

namespace zr {

void SimRunner::Linger(Engine& engine) {
    // Frames are as fast as the machine allows; servers answer in real time. Pace the frames to
    // the wall clock so answers that come after the menu still arrive within the run.
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_options.step));
    int frames = static_cast<int>(_options.lingerSeconds / _options.step);
    for (int i = 0; i < frames && !Application::isQuitRequested(); ++i) {
        engine.Tick(_options.step);
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

void SimRunner::PrintProfile() {
    std::printf("Profile in %s\n", (_options.dataDir / "profile.db").c_str());
    for (const std::string& line : DescribeInventory(InventorySystem::Instance())) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int SimRunner::Run() {
    std::vector<MenuStep> menuSteps;
    if (!_options.menuScript.empty()) {
        std::string error;
        auto steps = MenuScript::Load(_options.menuScript, error);
        if (!steps) {
            std::fprintf(stderr, "zrsim: %s\n", error.c_str());
            return 2;
        }
        menuSteps = std::move(*steps);
    }
    Log::EnableStderr(LogLevel::Info);
    // Made before the engine, so the Java side outlives everything that may still call it.
    std::unique_ptr<AndroidAdsStandIn> ads;
    if (!_options.ads.empty()) ads = std::make_unique<AndroidAdsStandIn>(_options.ads == "watched");
    Engine engine({.fixedDeltaTime = 0.02f, .seed = _options.seed});
    RegisterEngineTypes();
    RegisterGameTypes();
    if (ads) ads->Install();
    Resources::SetRoot(_options.assetsDir);
    Resources::InstallSceneSource(engine.scenes());
    Prefs::Install(SqliteSettingsStore::Open(_options.dataDir / "profile.db"));
    if (!_options.configRoot.empty()) ConfigWeb::SetRootAddress(_options.configRoot);

    bool reachedMenu = false;
    std::int64_t menuFrame = 0;
    double menuTime = 0;
    auto launched = std::chrono::steady_clock::now();
    double menuWallMs = 0;
    engine.scenes().sceneLoaded.Subscribe([&](Scene& scene) {
        Log::Info("[zrsim] Scene \"" + scene.name() + "\" loaded");
        if (scene.name() != "MainMenu" || reachedMenu) return;
        reachedMenu = true;
        menuFrame = engine.time().frameCount;
        menuTime = engine.time().realtimeSinceStartup;
        menuWallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
    });

    if (!engine.scenes().LoadSceneNow("First")) {
        std::fprintf(stderr, "zrsim: the start-up scene \"First\" could not be loaded from %s\n",
                     _options.assetsDir.c_str());
        return 2;
    }
    while (!reachedMenu && !Application::isQuitRequested() &&
           engine.time().realtimeSinceStartup < _options.timeoutSeconds) {
        engine.Tick(_options.step);
    }
    if (reachedMenu && _options.lingerSeconds > 0) Linger(engine);
    Prefs::Save();

    if (Application::isQuitRequested() && !reachedMenu) {
        std::fprintf(stderr, "zrsim: start-up failed: a start-up step asked the application to quit\n");
        return Application::exitCode() != 0 ? Application::exitCode() : 1;
    }
    if (!reachedMenu) {
        std::fprintf(stderr, "zrsim: start-up did not reach the main menu within %.0f s of game time\n",
                     static_cast<double>(_options.timeoutSeconds));
        return 3;
    }
    // Frames run as fast as they can, so waiting for a server costs many frames but little time.
    std::fprintf(stderr, "zrsim: main menu reached after %lld frames (%.2f s of game time, %.0f ms of real time)\n",
                 static_cast<long long>(menuFrame), menuTime, menuWallMs);
    if (_options.printProfile) PrintProfile();
    if (menuSteps.empty()) return 0;
    const int result = MenuDriver(engine, _options.step, ads.get()).Run(menuSteps);
    Prefs::Save();
    return result;
}

}  // namespace zr
