// Starting a battle from the menu: the interstitial due before a battle, then the map, then the
// "StartBattle" event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/match/BattleData.h"
#include "game/services/AdvertisingViewer.h"
#include "game/services/AnalyticEventManager.h"
#include "tests/game/services/AdsTestSupport.h"

namespace zr {
namespace {

// Writes events to a list owned by the fixture, because the adapter itself is handed over to
// AnalyticEventManager. The list must outlive the adapter's use. Events without parameters are
// stored with an empty set of them.
struct RecordingAnalytics : IAnalyticAdapter {
    std::vector<std::pair<std::string, AnalyticParameters>>* sent;
    explicit RecordingAnalytics(std::vector<std::pair<std::string, AnalyticParameters>>* out) : sent(out) {}
    void SendEvent(const std::string& name) override { sent->push_back({name, {}}); }
    void SendEvent(const std::string& name, const AnalyticParameters& values) override {
        sent->push_back({name, values});
    }
};

class BattleStartTest : public test::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Replaces the source set by AdsTest with one that also notes each requested scene, so
        // "loaded" gives the order of loading.
        engine->scenes().SetSceneSource([this](const std::string& name) {
            loaded.push_back(name);
            return true;
        });
        AnalyticEventManager::SetAdapter(std::make_unique<RecordingAnalytics>(&sent));
        AdvertisingViewer::Instance().InitAdapter(adapter);
        // The interstitial is due only strictly after the timer's creation; without this step the
        // one before the battle would be skipped.
        Clock::Advance(TimeSpan(1));
    }
    std::shared_ptr<test::RecordingAdapter> adapter = std::make_shared<test::RecordingAdapter>();
    std::vector<std::string> loaded;
    std::vector<std::pair<std::string, AnalyticParameters>> sent;
};

TEST_F(BattleStartTest, TheMapLoadsOnlyAfterTheInterstitialAndTheStartIsReported) {
    adapter->answerInterstitialAtOnce = false;
    // The arguments are the mode, the map index, the mission and the difficulty flag. BattleData
    // holds them as soon as the call returns, while the interstitial is still open.
    BattleData::StartBattle(GameMode::MS, 1, 4, true);
    EXPECT_EQ(BattleData::currentMapIndex, 1);
    EXPECT_EQ(BattleData::currentMissionNumber, 4);
    EXPECT_EQ(BattleData::currentGameMode, GameMode::MS);
    EXPECT_TRUE(BattleData::isValiantMode);
    ASSERT_EQ(adapter->interstitials, 1);
    // Gives a scene load the frame it needs, so an empty list means that none was requested and
    // not that one is still pending.
    Tick();
    EXPECT_TRUE(loaded.empty()) << "nothing loads while the interstitial shows";

    // Ends the interstitial, which lets the map load: index 1 gives "Map_Harbour". The event
    // carries the same name, the mission 4 and a count of 0 as text.
    adapter->pendingInterstitial();
    Tick();
    EXPECT_EQ(loaded, std::vector<std::string>{"Map_Harbour"});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "StartBattle");
    EXPECT_EQ(sent[0].second, (AnalyticParameters{{"Mode", "MS"}, {"Mission", "4"}, {"Difficulty", "True"},
                                                   {"Map", "Map_Harbour"}, {"Count", "0"}}));
}

TEST_F(BattleStartTest, WithoutAnInterstitialBeforeBattlesTheMapLoadsAtOnce) {
    AdsOptions().BeforeBattle = false;
    BattleData::StartBattle(GameMode::FFA, 0, -1, false);
    // Even without an interstitial the scene is loaded in the next frame, not inside StartBattle.
    // Index 0 gives "Map_Warehouse".
    Tick();
    EXPECT_EQ(adapter->interstitials, 0);
    EXPECT_EQ(loaded, std::vector<std::string>{"Map_Warehouse"});
}

}  // namespace
}  // namespace zr
