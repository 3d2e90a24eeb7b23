// The battle record carried from the menu into the match, and what happens when the way to the
// match fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "game/match/BattleData.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Replaces the scene source with one that records the requested names and reports success, so
// tests can see which map would load without needing its scene.
class BattleDataTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->scenes().SetSceneSource([this](const std::string& name) {
            loaded.push_back(name);
            return true;
        });
    }
    void TearDown() override {
        // The interstitial is static and would otherwise carry over into later tests.
        BattleData::SetInterstitial({});
        EngineTest::TearDown();
    }
    std::vector<std::string> loaded;
};

TEST_F(BattleDataTest, AFailingInterstitialStillStartsTheBattleAndIsLogged) {
    // The callback throws and never calls the continuation it was given, so the battle has to
    // start without it.
    BattleData::SetInterstitial([](std::function<void()>) { throw std::runtime_error("no network"); });
    // A leftover win makes the reset to None visible.
    BattleData::matchResult = BattleData::MatchResult::Win;
    LogCapture log;
    BattleData::StartBattle(GameMode::TDM, 0, -1, false);
    Tick();
    EXPECT_EQ(loaded, std::vector<std::string>{"Map_Warehouse"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShowSkippingAdsThread: no network")) << log.Dump();
    EXPECT_EQ(BattleData::matchResult, BattleData::MatchResult::None) << "a new battle has no result yet";
}

TEST_F(BattleDataTest, AMapTheGameDataDoesNotListLoadsNothing) {
    LogCapture log;
    // Map 40 is outside the game data's list, so the error is logged and no scene is requested.
    BattleData::StartBattle(GameMode::FFA, 40, -1, false);
    Tick();
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[BattleData::Load]")) << log.Dump();
}

}  // namespace
}  // namespace zr
