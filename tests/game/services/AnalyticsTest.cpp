/*
 * Checks where analytics events go and in what form. A fake Java runtime records the arguments of
 * both Firebase logging calls, and UseStore selects the store and then initialises
 * AnalyticEventManager. Google Play and iOS send events through Java, YandexWeb only writes them
 * to the log, and nothing is sent before Init.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/FakeJavaRuntime.h"
#include "game/config/GameSettings.h"
#include "game/services/AnalyticEventManager.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class AnalyticsTest : public test::EngineTest {
protected:
    std::shared_ptr<FakeJavaRuntime> java = std::make_shared<FakeJavaRuntime>();
    // Holds the raw Java arguments of one call per entry: the name at 0 and, for events with
    // parameters, the keys at 1 and the values at 2.
    std::vector<std::vector<JavaValue>> events;
    void SetUp() override {
        EngineTest::SetUp();
        java->On("com.orvane.firebase.FirebaseOrvane", "logEvent", [this](auto&, const std::vector<JavaValue>& a) {
            events.push_back(a);
            return JavaValue();
        });
        java->On("com.orvane.firebase.FirebaseOrvane", "logEventWithParams",
                 [this](auto&, const std::vector<JavaValue>& a) {
                     events.push_back(a);
                     return JavaValue();
                 });
        JavaBridge::Install(java);
    }
    void UseStore(Store store) {
        // The store has to be set first, because Init chooses the adapter by it.
        GameSettings::Instance()->Store = store;
        AnalyticEventManager::Init();
    }
    // Throws when the event is missing or its first argument is not a string, so a wrong index
    // fails the test instead of reading past the end.
    std::string NameOf(std::size_t i) const { return std::get<std::string>(events.at(i).at(0)); }
};

TEST_F(AnalyticsTest, GooglePlayEventsGoToJavaWithKeysAndValuesInOrder) {
    UseStore(Store::GooglePlay);
    AnalyticEventManager::Send_StartBattle(GameMode::FFA, 3, true, "Arena", 4);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(NameOf(0), "StartBattle");
    EXPECT_EQ(std::get<std::vector<std::string>>(events[0][1]),
              (std::vector<std::string>{"Mode", "Mission", "Difficulty", "Map", "Count"}));
    // Keys and values travel as two separate lists matched by position, so the order matters as
    // much as the content. Numbers and flags arrive as text, such as "3" and "True".
    EXPECT_EQ(std::get<std::vector<std::string>>(events[0][2]),
              (std::vector<std::string>{"FFA", "3", "True", "Arena", "4"}));
    AnalyticEventManager::Send_NewsClick();
    EXPECT_EQ(NameOf(1), "NewsClick");
    EXPECT_EQ(events[1].size(), 1u);
}

TEST_F(AnalyticsTest, FromTheTenthMatchEachStartAlsoSendsTheCountedEvent) {
    UseStore(Store::IOS);
    AnalyticEventManager::Send_StartBattle(GameMode::TDM, 0, false, "Arena", 9);
    EXPECT_EQ(events.size(), 1u);
    // The last argument is the match count. With 9 one event is sent; with 10 both StartBattle and
    // StartBattle_10 are, which makes three in all and puts the counted one at index 2.
    AnalyticEventManager::Send_StartBattle(GameMode::TDM, 0, false, "Arena", 10);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(NameOf(2), "StartBattle_10");
    EXPECT_EQ(std::get<std::vector<std::string>>(events[2][1]), std::vector<std::string>{"Mode"});
}

TEST_F(AnalyticsTest, OtherStoresOnlyLogEvents) {
    LogCapture log;
    UseStore(Store::YandexWeb);
    AnalyticEventManager::Send_BuyWeapon(7);
    AnalyticEventManager::Send_GetAdsCoins();
    // The Java runtime is installed here as well, so an empty list proves that the store kept the
    // events away from it.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("[FakeAnalyticAdapter:SendInt] Send:BuyWeapon value:{\"Id\":\"7\"}"));
    EXPECT_TRUE(log.Contains("[FakeAnalyticAdapter:SendVoid] Send:GetAdsCoins"));
}

TEST_F(AnalyticsTest, EventsBeforeInitAreDropped) {
    AnalyticEventManager::Send_NewsClick();
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zr
