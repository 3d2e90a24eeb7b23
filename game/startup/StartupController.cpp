/*
 * Builds the start-up queue and runs it as one routine. The steps come from the replacement
 * registrar when one is set, otherwise from the built-in list; the loader's events move the bar
 * and end the game on a failure. Listeners and steps must be in place before the loader starts,
 * and the next scene loads only when the queue is empty and the bar is still.
 */
#include "game/startup/StartupController.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "game/startup/ApplicationHelper.h"
#include "game/startup/steps/AdvertInitStep.h"
#include "game/startup/steps/AnalyticStep.h"
#include "game/startup/steps/AppTrackingTransparencyStep.h"
#include "game/startup/steps/ConfigWebInitStep.h"
#include "game/startup/steps/ConfigWebLoadStep.h"
#include "game/startup/steps/DalInitStep.h"
#include "game/startup/steps/FinalStep.h"
#include "game/startup/steps/FirstStep.h"
#include "game/startup/steps/NewsLoadStep.h"
#include "game/startup/steps/NotificationsInitStep.h"
#include "game/startup/steps/VersionCheckStep.h"
#include "game/startup/steps/WebGLInitStep.h"

namespace zr {
namespace {
// Made on first use and kept on the heap, so no destructor ends it at exit. The reset given to
// StaticState empties the function, which brings the built-in steps back.
StartupController::StepsRegistrar& Registrar() {
    static StartupController::StepsRegistrar* registrar = [] {
        auto* r = new StartupController::StepsRegistrar();
        StaticState::Register([] { Registrar() = nullptr; });
        return r;
    }();
    return *registrar;
}
}  // namespace

void StartupController::SetStepsRegistrar(StepsRegistrar registrar) { Registrar() = std::move(registrar); }

void StartupController::Awake() {
    if (_view) _view->Init();
}

void StartupController::Start() { StartRoutine(Run()); }

// The order carries data: ConfigWebInitStep parses the text that ConfigWebLoadStep fetched,
// DalInitStep takes the web host from the result, and NewsLoadStep asks through the client that
// DalInitStep set up. The numbers do not sort the queue, but a repeated one makes the loader drop
// the later step.
void StartupController::RegisterSteps(StepsLoader& loader) {
    loader.AddStep(std::make_unique<FirstStep>(10));
    loader.AddStep(std::make_unique<WebGLInitStep>(15));
    loader.AddStep(std::make_unique<ConfigWebLoadStep>(30));
    loader.AddStep(std::make_unique<ConfigWebInitStep>(40));
    loader.AddStep(std::make_unique<VersionCheckStep>(50));
    loader.AddStep(std::make_unique<DalInitStep>(60));
    loader.AddStep(std::make_unique<AdvertInitStep>(70));
    loader.AddStep(std::make_unique<AnalyticStep>(75));
    loader.AddStep(std::make_unique<NotificationsInitStep>(80));
    loader.AddStep(std::make_unique<AppTrackingTransparencyStep>(85));
    loader.AddStep(std::make_unique<NewsLoadStep>(90));
    loader.AddStep(std::make_unique<FinalStep>(100));
}

Routine StartupController::Run() {
    _loader = std::make_unique<StepsLoader>();
    _loader->StepStarted.Subscribe([this](StepsLoader::Step& step) { OnStepStarted(step); });
    _loader->StepFailed.Subscribe(&StartupController::OnStepFailed);
    if (Registrar())
        Registrar()(*_loader);
    else
        RegisterSteps(*_loader);
    // The maximum is the largest registered number, so this has to follow registration; the
    // built-in steps give a range of 0 to 100.
    if (_bar) _bar->Setup(0, _loader->MaxStepNumber());

    co_await _loader->Start();
    // The last step can end long before its glide: from 90 to 100 the bar takes 0.9 seconds, while
    // FinalStep ends at once. Without this wait the scene would change with the bar short of its
    // end.
    co_await While{[this] { return _bar && _bar->IsPlaying(); }};
    if (_bar) _bar->Kill();
    Engine::Current().scenes().LoadScene(kNextScene);
}

void StartupController::OnStepStarted(StepsLoader::Step& step) {
    if (_bar) _bar->Process(step.Number());
}

// The message may be empty, as from ConfigWebInitStep, which logs the cause itself; the game quits
// all the same.
void StartupController::OnStepFailed(StepsLoader::Step& step, const std::string& message) {
    Log::Error(Format("[StartupController::OnStepFailed] Step {0} ({1}) failed: {2}", step.Name(), step.Number(),
                      message));
    ApplicationHelper::Quit();
}

void StartupController::Deserialize(const FieldReader& in) {
    in.Ref("_view", _view);
    in.Ref("_bar", _bar);
}

}  // namespace zr
