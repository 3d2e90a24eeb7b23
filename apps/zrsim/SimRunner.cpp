/*
 * Starts the game without a screen, steps it frame by frame to the main menu, and turns what
 * happened into an exit code and printed lines. Run does this once and may then linger or play a
 * menu script; with --days it hands over to RunDays, which builds a new engine for each day and
 * carries the coin ledger from one to the next. In both, the launch time is taken before the
 * engine is built, and set-up comes before the scene "First" is loaded and RunStartup ticks.
 * RunStartup leaves the menu's frame and times in members for Report to print. Failed saves are
 * counted last, after a final flush.
 */
#include "apps/zrsim/SimRunner.h"

#include <cstdio>
#include <memory>

#include "apps/common/GameSetup.h"
#include "apps/zrsim/AndroidAdsStandIn.h"
#include "apps/zrsim/DayPlan.h"
#include "apps/zrsim/MenuDriver.h"
#include "apps/zrsim/MenuScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/profile/InventoryDescription.h"
#include "game/profile/InventorySystem.h"
#include "game/startup/UpdatePopup.h"
#include "game/storage/DataStorage.h"

namespace zr {
namespace {

using WallClock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system's time cannot stretch or cut short the start-up
// budget.
double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

bool IsUpdatePopupOpen() {
    const UpdatePopup* popup = UpdatePopup::Instance();
    return popup && popup->IsOpen();
}

// None and Other share the general text after the switch, so a failed save gets a message even
// when no cause was recorded.
const char* ProblemText(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::OutOfSpace:
            return "the device is out of space";
        case SaveProblem::ReadOnly:
            return "the data folder is read-only";
        case SaveProblem::None:
        case SaveProblem::Other:
            break;
    }
    return "the profile could not be written";
}

// The engine's saves that failed so far, the last flush of the run (or day) included.
int FailedSaves() {
    // The flush runs before the count is read, and its own failure adds one: two failed saves and
    // a failed flush make 3. Calling this therefore writes to storage and is more than a query.
    const bool flushed = Prefs::Save();
    return DataStorage::Instance().FailedSaves() + (flushed ? 0 : 1);
}

// The preferences store's present problem goes before the data storage's last one. Call it after
// FailedSaves, so the store has just tried its flush.
SaveProblem LastProblem() {
    const SaveProblem now = Prefs::Store().LastProblem();
    return now != SaveProblem::None ? now : DataStorage::Instance().LastFailure();
}

}  // namespace

void SimRunner::SetUp(Engine& engine) { GameSetup::Install(engine, _options.game); }

// Ticks until the main menu has loaded or something rules that out. The handler refers to the
// local `reachedMenu`, so the subscription must not outlive this call. A second load of the menu
// leaves the first one's figures alone.
SimRunner::StartupEnd SimRunner::RunStartup(Engine& engine, FramePacer& pacer) {
    bool reachedMenu = false;
    auto loaded = engine.scenes().sceneLoaded.Scoped([&](Scene& scene) {
        Log::Info("[zrsim] Scene \"" + scene.name() + "\" loaded");
        if (scene.name() != "MainMenu" || reachedMenu) return;
        reachedMenu = true;
        _menuFrame = engine.time().frameCount;
        _menuGameSeconds = engine.time().time;
        _menuWallMs = MillisecondsSince(_launched);
    });
    // The budget is wall-clock time: game time runs far ahead of it while nothing is waited on.
    const double budgetMs = _options.timeoutSeconds * 1000.0;
    // The menu is tested before the budget, so a tick that reaches it counts as success even if it
    // ended late. The budget runs from `_launched` and so includes building the engine; a time-out
    // of 120 gives 120000 ms.
    while (!reachedMenu) {
        if (Application::isQuitRequested()) return StartupEnd::Quit;
        // The version check holds start-up on the popup until the player updates: no point waiting.
        if (IsUpdatePopupOpen()) return StartupEnd::WaitingForUpdate;
        if (MillisecondsSince(_launched) >= budgetMs) return StartupEnd::OutOfTime;
        pacer.Tick();
    }
    return StartupEnd::MainMenu;
}

void SimRunner::Linger(FramePacer& pacer) {
    // Answers that come after the menu (news pictures) arrive in real time.
    pacer.SetAlwaysPaced(true);
    // Lingering is counted in frames: 10 s at a step of 1/60 s is about 600, and less than one
    // step gives none. The pacer is not set back here, and Run passes the same one on to the menu
    // steps.
    int frames = static_cast<int>(_options.lingerSeconds / _options.step);
    for (int i = 0; i < frames && !Application::isQuitRequested(); ++i) pacer.Tick();
}

void SimRunner::PrintProfile() {
    std::printf("Profile in %s\n", (_options.game.dataDir / "profile.db").c_str());
    for (const std::string& line : DescribeInventory(InventorySystem::Instance()))
        std::printf("%s\n", line.c_str());
    // Pushes the profile out of the buffer before later lines go to standard error, so the two
    // keep their order when both end up in one log.
    std::fflush(stdout);
}

// Gives 0 for the main menu, 3 for out of time, 4 for a needed update, and the application's own
// code for a quit. Status lines go to standard error, which leaves standard output to the profile.
int SimRunner::Report(StartupEnd end) {
    switch (end) {
        case StartupEnd::Quit:
            std::fprintf(stderr, "zrsim: start-up failed: a start-up step asked the application to quit\n");
            // A quit with exit code 0 still means that start-up failed, so it is turned into 1.
            return Application::exitCode() != 0 ? Application::exitCode() : 1;
        case StartupEnd::WaitingForUpdate:
            std::fprintf(
                stderr,
                "zrsim: start-up is waiting for an update: version %s is below the minimum %s of the "
                "configuration, and the update notice is open\n",
                GameSettings::GameVersion().c_str(), ConfigWeb::Data().MinVersion.c_str());
            return 4;
        case StartupEnd::OutOfTime:
            std::fprintf(stderr, "zrsim: start-up did not reach the main menu within %.0f s\n",
                         static_cast<double>(_options.timeoutSeconds));
            return 3;
        case StartupEnd::MainMenu:
            break;
    }
    std::fprintf(stderr,
                 "zrsim: main menu reached after %lld frames (%.2f s of game time, %.0f ms of real time)\n",
                 static_cast<long long>(_menuFrame), _menuGameSeconds, _menuWallMs);
    std::fprintf(stderr, "zrsim: interface language %s\n",
                 LocalizationController::Language().Value().c_str());
    if (_options.printProfile) PrintProfile();
    return 0;
}

int SimRunner::RunDays() {
    Log::EnableStderr(LogLevel::Warning);
    // Fixed before the loop, because Clock::Set inside it moves the game's date. The parsed date
    // can be used unchecked since SimOptions::Parse accepted the same text.
    const DateTime first =
        _options.fromDate.empty() ? Clock::Today() : *SimOptions::ParseDate(_options.fromDate);
    std::optional<ProfileReport::Ledger> ledger;
    int failedSaves = 0;
    SaveProblem lastProblem = SaveProblem::None;
    for (int day = 0; day < _options.days; ++day) {
        _launched = WallClock::now();
        auto ads = std::make_unique<AndroidAdsStandIn>(_options.ads == "watched");
        // Each day gets its own seed, so the days differ but a run can be repeated: seed 1 gives
        // 1, 2, 3. The engine is declared after `ads`, so it is destroyed first.
        Engine engine({.fixedDeltaTime = 0.02f, .seed = _options.seed + static_cast<unsigned>(day)});
        SetUp(engine);
        ads->Install();
        // The player comes a little later each day, so the daily reward's 24 hours have passed.
        const DateTime start = first.AddDays(day).AddHours(9).AddMinutes(5.0 * day);
        // Set before "First" loads, so start-up already sees the day's date. Day 1 starts at 09:00
        // and day 3 at 09:10, which puts 24 hours and 5 minutes between starts.
        Clock::Set(start);
        FramePacer pacer(engine, _options.step);
        if (!engine.scenes().LoadSceneNow("First")) return 2;
        if (const StartupEnd end = RunStartup(engine, pacer); end != StartupEnd::MainMenu) return Report(end);
        MenuDriver driver(engine, pacer, _options.step, ads.get(), ledger);
        driver.DismissSaveNotice(true);
        DayPlan plan(driver, day,
                     {.matches = _options.matches, .premium = _options.premium, .seed = _options.seed});
        std::string error;
        // The result is held back until the day's lines and coins are printed, so a day that
        // failed still shows how far it got.
        const bool played = plan.Play(error);
        std::printf("[day %d: %s]\n", day + 1, start.ToString().c_str());
        for (const std::string& line : plan.lines()) std::printf("  %s\n", line.c_str());
        std::printf("  %s\n", driver.report().CoinsLine().c_str());
        std::fflush(stdout);
        if (const int failed = FailedSaves(); failed > 0) {
            failedSaves += failed;
            lastProblem = LastProblem();
        }
        if (!played) {
            std::fprintf(stderr, "zrsim: day %d: %s\n", day + 1, error.c_str());
            return MenuDriver::StepFailed;
        }
        if (!driver.report().AddsUp()) {
            std::fprintf(stderr, "zrsim: day %d: the coins do not add up\n", day + 1);
            return MenuDriver::CoinsDoNotAddUp;
        }
        // Taken over only once the day's coins add up; the next day's driver starts from it.
        ledger = driver.report().ledger();
        if (day + 1 == _options.days && _options.printProfile) PrintProfile();
    }
    return NotSavedIfAny(0, failedSaves, lastProblem);
}

// A failed save outranks the other result: code 0 with two failed saves becomes 8, while without
// failures `code` passes through unchanged.
int SimRunner::NotSavedIfAny(int code, int failedSaves, SaveProblem problem) {
    if (failedSaves == 0) return code;
    std::fprintf(stderr, "zrsim: progress could not be saved: %s (%d saves failed)\n", ProblemText(problem),
                 failedSaves);
    return NotSaved;
}

int SimRunner::Run() {
    if (_options.days > 0) return RunDays();
    std::vector<MenuStep> menuSteps;
    // The script is read before the engine is built, so a mistake in it ends the run at once.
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
    _launched = WallClock::now();
    // Made before the engine, so the Java side outlives everything that may still call it.
    std::unique_ptr<AndroidAdsStandIn> ads;
    if (!_options.ads.empty()) ads = std::make_unique<AndroidAdsStandIn>(_options.ads == "watched");
    Engine engine({.fixedDeltaTime = 0.02f, .seed = _options.seed});
    SetUp(engine);
    if (ads) ads->Install();
    FramePacer pacer(engine, _options.step);

    if (!engine.scenes().LoadSceneNow("First")) {
        std::fprintf(stderr, "zrsim: the start-up scene \"First\" could not be loaded from %s\n",
                     _options.game.assetsDir.c_str());
        return 2;
    }
    StartupEnd end = RunStartup(engine, pacer);
    if (end == StartupEnd::MainMenu && _options.lingerSeconds > 0) Linger(pacer);
    // Comes after lingering, so the printed profile includes late answers, while the menu's
    // figures were taken when it loaded and do not grow.
    int result = Report(end);
    if (result == 0 && !menuSteps.empty())
        result = MenuDriver(engine, pacer, _options.step, ads.get()).Run(menuSteps);
    // A failed save explains a step that could not be done or coins that did not add up.
    const int failed = FailedSaves();
    // FailedSaves has its own statement above because the order in which arguments are evaluated
    // is not fixed, and LastProblem has to look after the flush.
    return NotSavedIfAny(result, failed, LastProblem());
}

}  // namespace zr
