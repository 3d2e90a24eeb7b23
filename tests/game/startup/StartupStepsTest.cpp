/*
 * Runs the whole start-up sequence against a fake configuration server and checks what each step
 * makes of the answer. A test prepares the responses, preferences and platform values first, then
 * calls RunStartup, which loads First and ticks until the menu loads or the application asks to
 * quit. Results are read from the static state that the steps leave behind, such as Settings,
 * ConfigWeb and the log. A failed download is survivable, an unreadable configuration ends the
 * application, and too old a version holds the sequence in place.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeJavaRuntime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/web/FakeWebTransport.h"
#include "game/GameTypes.h"
#include "game/backend/Settings.h"
#include "game/config/ConfigWeb.h"
#include "game/localization/LocalizationController.h"
#include "game/startup/AppVersion.h"
#include "game/startup/UpdatePopup.h"
#include "game/ui/NewsWindow.h"
#include "game/ui/WindowManager.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

TEST(AppVersion, ComparesDottedVersionsWithMissingPartsRankingLowest) {
    // Dereferences the parse result unchecked, so it is only for text that is known to parse.
    auto v = [](const char* text) { return *AppVersion::Parse(text); };
    EXPECT_LT(v("0.8"), v("0.8.0"));
    EXPECT_LT(v("0.8.0"), v("0.8.1"));
    EXPECT_LT(v("0.9.9.9"), v("1.0"));
    EXPECT_EQ(v("1.4.2"), v("1.4.2"));
    // Two to four parts made of digits are accepted; everything here breaks that by count, by an
    // empty part or by another character.
    for (const char* bad : {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.a", "-1.0", "v1.0"})
        EXPECT_FALSE(AppVersion::Parse(bad)) << bad;
}

class StartupStepsTest : public test::EngineTest {
protected:
    FakeWebTransport* web = nullptr;
    std::vector<std::string> loaded;
    // The root address set in SetUp followed by the file name that start-up asks for. If the two
    // differ, the prepared response is not found.
    const std::string configUrl = "http://config.test/Config_VX7_GooglePlay.json";

    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        // Two tests call SetUp again for each case on the same fixture object, so names from the
        // case before have to go.
        loaded.clear();
        web = &FakeWebTransport::Install(*engine);
        // Must be set before First loads, because the configuration is requested during start-up.
        ConfigWeb::SetRootAddress("http://config.test/");
        engine->scenes().sceneLoaded.Subscribe([this](Scene& s) { loaded.push_back(s.name()); });
    }
    // Ends on the second scene, on a quit request or after maxFrames, whichever comes first. It
    // does not tell which, so callers check ReachedMenu or the quit flag afterwards.
    void RunStartup(int maxFrames = 600) {
        ASSERT_TRUE(engine->scenes().LoadSceneNow("First"));
        for (int i = 0; i < maxFrames && loaded.size() < 2 && !Application::isQuitRequested(); ++i) Tick();
    }
    bool ReachedMenu() const { return loaded.size() == 2 && loaded[1] == "MainMenu"; }
};

TEST_F(StartupStepsTest, WithoutAConfigurationServerStartUpGoesOnWithTheBuiltInOne) {
    LogCapture log;
    // The step logs the error and still ends, so the built-in configuration is used and the menu
    // loads.
    web->Fail(configUrl, "Couldn't connect to server");
    RunStartup();
    EXPECT_TRUE(ReachedMenu());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ConfigWebLoadStep::Act] Error: Couldn't connect to server"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[ConfigWebInitStep::Act] Config is not loaded"));
    EXPECT_FALSE(ConfigWeb::IsLoaded());
}

TEST_F(StartupStepsTest, TheDownloadedConfigurationNamesTheBackend) {
    // The minimum of 0.1 is low enough to pass the version check, which leaves the backend address
    // as the point of the test.
    web->Respond(configUrl, 200, R"({"WebHost": "https://elsewhere.test/", "MinVersion": "0.1"})");
    Prefs::SetString("language", "German");
    RunStartup();
    EXPECT_TRUE(ReachedMenu());
    EXPECT_TRUE(ConfigWeb::IsLoaded());
    EXPECT_EQ(Settings::WebHost(), "https://elsewhere.test/");
    EXPECT_EQ(Settings::MyLanguage(), Language::German);
    EXPECT_EQ(static_cast<int>(Settings::MyGameType()), 118);
    EXPECT_EQ(Settings::MyStore(), Store::GooglePlay);
}

TEST_F(StartupStepsTest, AConfigurationThatDoesNotParseEndsTheApplication) {
    LogCapture log;
    // Valid JSON, but the minimum is a number where text is expected. That is enough to fail the
    // step and quit, unlike a server that cannot be reached.
    web->Respond(configUrl, 200, R"({"MinVersion": 7})");
    RunStartup();
    EXPECT_FALSE(ReachedMenu());
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ConfigWebInitStep::Act] Exception: "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[StartupController::OnStepFailed] Step ConfigWebInitStep (40) failed: "));
}

TEST_F(StartupStepsTest, VersionBelowTheMinimumHoldsStartUpOnTheUpdatePopup) {
    struct Case {
        const char* installed;
        const char* minimum;
        bool passes;
    } cases[] = {{"0.8", "0.8.0", false}, {"0.8.0", "0.8.0", true}, {"1.0", "0.8.0", true}};
    for (const auto& c : cases) {
        // Each case needs a new engine, with no scenes, popup or preferences from the one before.
        // The framework's own TearDown then closes the last case.
        TearDown();
        SetUp();
        LogCapture log;
        Application::SetVersion(c.installed);
        // Joins the pieces into a text such as {"MinVersion": "0.8.0"}.
        web->Respond(configUrl, 200, std::string(R"({"MinVersion": ")") + c.minimum + R"("})");
        // A version that is too low holds start-up for good, so the frame limit is what ends this
        // run. 120 frames leave room for well over ten repeated checks.
        RunStartup(120);
        EXPECT_EQ(ReachedMenu(), c.passes) << c.installed;
        if (!c.passes) {
            // The versions are written out in the message because only the first case, 0.8 against
            // 0.8.0, is held.
            EXPECT_GT(log.Count("[VersionCheckStep::Act] Version not available! Cur: 0.8. Min: 0.8.0"), 10)
                << "checked again every frame";
            ASSERT_NE(UpdatePopup::Instance(), nullptr);
            EXPECT_TRUE(UpdatePopup::Instance()->IsOpen());
        }
    }
}

TEST_F(StartupStepsTest, AMinimumThatIsNotAVersionIsReportedAndSkipped) {
    LogCapture log;
    // The text is read without trouble and fails only when it is compared. The check then logs an
    // error and lets start-up go on, so a bad configuration does not lock players out.
    web->Respond(configUrl, 200, R"({"MinVersion": "soon"})");
    RunStartup();
    EXPECT_TRUE(ReachedMenu());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[VersionCheckStep::Act] Cannot compare versions."));
}

TEST_F(StartupStepsTest, AStoredLanguageThatIsNotABackendLanguageGivesZero) {
    web->Fail(configUrl);
    // The stored name matches no backend language, and start-up must end with the value 0 and not
    // with an error.
    Prefs::SetString("language", "Klingon");
    RunStartup();
    EXPECT_TRUE(ReachedMenu());
    EXPECT_EQ(static_cast<int>(Settings::MyLanguage()), 0);
}

TEST_F(StartupStepsTest, ABlankBackendAddressSkipsTheNewsAndTheMenuLoads) {
    LogCapture log;
    // Two spaces count as blank, just as an empty address would.
    web->Respond(configUrl, 200, R"({"WebHost": "  ", "MinVersion": "0.1"})");
    RunStartup();
    EXPECT_TRUE(ReachedMenu()) << log.Dump();
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[NewsLoadStep::Act] No news this run: WebHost in DAL is NULL or Empty"));
    // The news step gives up before it sends anything, so the configuration request stays the only
    // one.
    EXPECT_EQ(web->sent().size(), 1u) << "only the configuration was asked for";
}

// A stored choice wins over the system language. Ukrainian is mapped to Russian and stored, while
// Swedish has no match, so English is used but not stored.
TEST_F(StartupStepsTest, TheInterfaceLanguageIsTheStoredChoiceElseTheSystemLanguage) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        SystemLanguage system;
        const char* current;
        const char* storedAfter;  // nullptr: still nothing stored
        Language backend;
    } cases[] = {
        {nullptr, SystemLanguage::Russian, "Russian", "Russian", Language::Russian},
        {nullptr, SystemLanguage::Ukrainian, "Russian", "Russian", Language::Russian},
        {nullptr, SystemLanguage::Swedish, "English", nullptr, Language::English},
        {"German", SystemLanguage::Russian, "German", "German", Language::German},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        web->Fail(configUrl);
        // Preferences and system language are set after the new SetUp and before start-up reads
        // them.
        if (c.stored) Prefs::SetString("language", c.stored);
        Application::SetSystemLanguage(c.system);
        RunStartup();
        SCOPED_TRACE(SystemLanguageName(c.system));
        EXPECT_TRUE(ReachedMenu());
        EXPECT_EQ(LocalizationController::Language().Value(), c.current);
        // The default text stands for a missing entry, which tells nothing stored apart from a
        // stored language.
        EXPECT_EQ(Prefs::GetString("language", "(none)"), c.storedAfter ? c.storedAfter : "(none)");
        EXPECT_EQ(Settings::MyLanguage(), c.backend) << "the news come in the interface language";
    }
}

TEST_F(StartupStepsTest, ClickingTheNewsButtonReachesTheAnalyticsAdapter) {
    auto java = std::make_shared<FakeJavaRuntime>();
    std::vector<std::string> events;
    java->On("com.orvane.firebase.FirebaseOrvane", "logEvent",
             [&](auto&, const std::vector<JavaValue>& args) {
                 // The first argument is the event name, the only part this test compares.
                 events.push_back(std::get<std::string>(args.at(0)));
                 return JavaValue();
             });
    JavaBridge::Install(java);
    web->Respond(configUrl, 200, R"({"WebHost": "https://backend.test/", "MinVersion": "0.1"})");
    // The address is the WebHost from the configuration followed by the path of the news request,
    // so both responses have to name the same host.
    web->Respond("https://backend.test/api/News/Get/Alone", 200,
                 R"({"error": 0, "Items": [{"Note": "Season 3", "ButtonName": "Play",
                     "ButtonLink": "https://news.test/season3", "ActivePicture": false}]})");
    RunStartup();
    ASSERT_TRUE(ReachedMenu());
    NewsWindow* news = nullptr;
    // The news window opens some frames after the menu has loaded. The manager can still be
    // missing at first, so both are looked up again on each frame, for at most 60 frames.
    for (int i = 0; i < 60 && !(news && news->isShown); ++i) {
        Tick();
        if (WindowManager* manager = WindowManager::Instance()) news = manager->GetWindowByType<NewsWindow>();
    }
    ASSERT_TRUE(news && news->isShown);
    // Click reports whether the button took the click, so a button that is present but cannot be
    // used fails here.
    ASSERT_TRUE(news->transform().Find("Content/Panel/Button")->gameObject().GetComponent<Button>()->Click());
    EXPECT_EQ(events, std::vector<std::string>{"NewsClick"});
    // One click does both: it logs the event and opens the link that came with the news item.
    EXPECT_EQ(Application::openedUrls().back(), "https://news.test/season3");
}

}  // namespace
}  // namespace zr
