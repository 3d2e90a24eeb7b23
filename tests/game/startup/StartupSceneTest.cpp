/*
 * Loads the real First scene and runs the start-up sequence frame by frame, with a fake web
 * transport in place of the network. Some tests let the game's own steps run, others replace them
 * through the steps registrar to control when a step ends, hangs or fails. The progress bar
 * follows the step numbers, and the main menu loads only once the last step has ended and the bar
 * has arrived. The fixture records scene names as they load, so two entries mean that start-up is
 * complete.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeJavaRuntime.h"
#include "engine/ui/Label.h"
#include "engine/web/FakeWebTransport.h"
#include "engine/ui/Slider.h"
#include "game/GameTypes.h"
#include "game/startup/StartupBar.h"
#include "game/startup/StartupController.h"
#include "game/startup/StartupView.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class StartupSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before a scene loads, since the scene's components are created from the
        // registered types.
        RegisterGameTypes();
        // A configuration server that answers with an empty file: the built-in values stay.
        FakeWebTransport::Install(*engine).SetDefault({200, "{}", "", 1, {}});
        // Subscribed before the first load, so First itself is the first entry.
        engine->scenes().sceneLoaded.Subscribe([this](Scene& s) { loaded.push_back(s.name()); });
    }
    std::vector<std::string> loaded;
};

TEST_F(StartupSceneTest, RunsEveryStepAndLoadsTheMainMenu) {
    LogCapture log;
    ASSERT_TRUE(engine->scenes().LoadSceneNow("First"));
    // Stops as soon as the second scene has loaded. The 600 frames are only a limit, so that a
    // stuck step fails the test and does not hang it.
    for (int i = 0; i < 600 && loaded.size() < 2; ++i) Tick();
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "MainMenu"}));
    for (const char* title : {"10/100", "15/100", "30/100", "50/100", "90/100", "100/100"})
        EXPECT_TRUE(log.Contains(std::string("[StartupBar::Process] ") + title)) << title;
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Dump();
}

// Works only while the First scene is loaded; the slider goes away with it when the main menu
// replaces it.
Slider* SceneSlider() {
    return GameObject::Find("Canvas")->transform().Find("StartupBar/Slider")->gameObject().GetComponent<Slider>();
}

// Waits a second, long enough for the bar to arrive at its number.
class SlowStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override {
        co_await Seconds{1.0f};
        EndStep();
    }
};

class LastStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override {
        // Ends in the same frame it starts, so any wait after it comes from the bar and not from
        // the step.
        EndStep();
        co_return;
    }
};

TEST_F(StartupSceneTest, TheMainMenuWaitsForTheBarsLastTween) {
    // The registrar takes the place of the game's own steps and has to be set before the scene
    // loads and asks for them.
    StartupController::SetStepsRegistrar([](StepsLoader& loader) {
        loader.AddStep(std::make_unique<SlowStep>(50));
        loader.AddStep(std::make_unique<LastStep>(100));
    });
    ASSERT_TRUE(engine->scenes().LoadSceneNow("First"));
    Run(0.9f);
    // At 0.9 s the slow step is still waiting, while the bar already stands at its number: a glide
    // from 0 takes 0/50 s.
    EXPECT_EQ(SceneSlider()->value(), 50);
    // The last step starts at 1 s; the glide from 50 to 100 takes 50/100 s.
    Run(0.5f);
    // 1.4 s have passed and the glide ends at 1.5 s. The next run reaches 1.6 s, which is past it.
    EXPECT_EQ(loaded.size(), 1u) << "still gliding";
    Run(0.2f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "MainMenu"}));
}

class EndlessStep : public StepsLoader::Step {
public:
    using Step::Step;
    // Waits on a condition that stays false, so start-up leaves the bar to the test.
    Routine Act() override { co_await Until{[] { return false; }}; }
};

// The length of a glide in seconds is the current value divided by the target, so it depends on
// where the bar stands and not on the distance.
TEST_F(StartupSceneTest, BarGlidesOverCurrentValueDividedByTheTarget) {
    StartupController::SetStepsRegistrar(
        [](StepsLoader& loader) { loader.AddStep(std::make_unique<EndlessStep>(1)); });
    ASSERT_TRUE(engine->scenes().LoadSceneNow("First"));
    Tick();
    auto* bar = GameObject::Find("Canvas")->transform().Find("StartupBar")->gameObject().GetComponent<StartupBar>();
    Slider* slider = SceneSlider();
    // Puts the bar back to 0 in a range up to 100, whatever the endless step has shown.
    bar->Setup(0, 100);
    bar->Process(10);
    Tick();
    EXPECT_EQ(slider->value(), 10) << "0 to 10 takes no time";
    bar->Process(15);
    // 10/15 is about 0.67 s, so 0.6 s is just short of the end and the next 0.1 s passes it.
    Run(0.6f);
    EXPECT_LT(slider->value(), 15);
    EXPECT_TRUE(bar->IsPlaying());
    Run(0.1f);
    EXPECT_EQ(slider->value(), 15) << "10 to 15 takes two thirds of a second";
    EXPECT_FALSE(bar->IsPlaying());
}

TEST_F(StartupSceneTest, VersionLabelShowsTheVersionCodeOrNA) {
    Application::SetVersion("1.4.2");
    // No Java runtime is installed at this point in the test, so there is nothing to ask for the
    // code.
    EXPECT_EQ(StartupView::GetBundleVersionCode(), "N/A");

    auto java = std::make_shared<FakeJavaRuntime>();
    auto activity = FakeJavaRuntime::MakeObject("android.app.Activity");
    auto manager = FakeJavaRuntime::MakeObject("android.content.pm.PackageManager");
    auto info = FakeJavaRuntime::MakeObject("android.content.pm.PackageInfo");
    // The version code is reached through a chain: the current activity gives the package manager
    // and the package name, and those two give the package info with this field.
    info->fields["versionCode"] = 57;
    java->SetStatic("com.zolt.engine.EnginePlayer", "currentActivity", activity);
    // The lambda copies the shared pointer, so the fake object lives as long as the handler does.
    java->On("android.app.Activity", "getPackageManager", [=](auto&, auto&) { return JavaValue(manager); });
    java->On("android.app.Activity", "getPackageName", [](auto&, auto&) { return JavaValue(std::string("com.zolt.rush")); });
    java->On("android.content.pm.PackageManager", "getPackageInfo", [=](auto&, const std::vector<JavaValue>& args) {
        EXPECT_EQ(std::get<std::string>(args.at(0)), "com.zolt.rush");
        EXPECT_EQ(std::get<int>(args.at(1)), 0);
        return JavaValue(info);
    });
    JavaBridge::Install(java);
    EXPECT_EQ(StartupView::GetBundleVersionCode(), "57");

    // Loaded only after the runtime is in place, because the label must show the version and the
    // code joined by an underscore.
    ASSERT_TRUE(engine->scenes().LoadSceneNow("First"));
    Label* version = GameObject::Find("Canvas")->transform().Find("StartupView/Version")->gameObject().GetComponent<Label>();
    EXPECT_EQ(version->text(), "1.4.2_57");
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

class FailingStep : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override {
        // Reports the failure without ending the step, so the sequence cannot move on by itself.
        FailStep("boom");
        co_return;
    }
};

TEST_F(StartupSceneTest, AFailedStepIsLoggedAndQuitsTheApplication) {
    LogCapture log;
    StartupController::SetStepsRegistrar(
        [](StepsLoader& loader) { loader.AddStep(std::make_unique<FailingStep>(20)); });
    ASSERT_TRUE(engine->scenes().LoadSceneNow("First"));
    Tick(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[StartupController::OnStepFailed] Step FailingStep (20) failed: boom"));
    EXPECT_TRUE(Application::isQuitRequested());
    // Only First was loaded.
    EXPECT_EQ(loaded.size(), 1u) << "no main menu after a failed step";
}

}  // namespace
}  // namespace zr
