#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/config/GameOptions.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/menus/zr_ResultsScreen.h"
#include "game/profile/Currency.h"
#include "game/profile/Experience.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

class ResultsScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The match scene is an empty one; going back builds the real menu.
        engine->scenes().SetSceneSource([](const std::string& name) {
            return name == "MainMenu" ? Resources::BuildScene(name) : true;
        });
        BattleData::currentGameMode = GameMode::FFA;
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Map_Test"));
    }
    static MatchOutcome Outcome(BattleData::MatchResult result) {
        MatchOutcome outcome;
        outcome.score = 250;
        outcome.playedSeconds = 120.4;
        outcome.kills = 5;
        outcome.deaths = 2;
        outcome.result = result;
        return outcome;
    }
};

TEST(ResultsFigures, ExperienceAndKillsPerDeath) {
    MatchOutcome won;
    won.score = 250;
    won.playedSeconds = 120;
    won.result = BattleData::MatchResult::Win;
    EXPECT_EQ(zr_ResultsScreen::ExperienceFor(won), 250 + 3 * 120 + 100);
    won.playedSeconds = 120.5;  // halves go to the even second
    won.result = BattleData::MatchResult::Lose;
    EXPECT_EQ(zr_ResultsScreen::ExperienceFor(won), 250 + 3 * 120);
    struct Case {
        int kills, deaths;
        const char* figure;
    };
    for (const Case& c : {Case{5, 2, "2.5"}, Case{3, 0, "3.0"}, Case{0, 4, "0.0"}, Case{0, 0, "0.0"},
                          Case{2, 3, "0.7"}, Case{7, 1, "7.0"}})
        EXPECT_EQ(zr_ResultsScreen::KillDeathFigure(c.kills, c.deaths), c.figure) << c.kills << "/" << c.deaths;
}

TEST_F(ResultsScreenTest, AWonMatchPaysItsCoinsTripledForAWatchedVideo) {
    const int before = Currency::Balance();
    const int battles = GameOptions::BattleCount();
    zr_ResultsScreen* screen = zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Win));
    ASSERT_NE(screen, nullptr);
    Tick(2);
    const int coins = zr_GameData::Instance()->CoinsAfterMultiplayerWin;
    EXPECT_TRUE(screen->isShown());
    EXPECT_EQ(BattleData::matchResult, BattleData::MatchResult::Win);
    EXPECT_EQ(Currency::Balance(), before + coins);
    EXPECT_EQ(Experience::Points(), 710);
    EXPECT_EQ(GameOptions::BattleCount(), battles + 1);
    EXPECT_EQ(ads->interstitials, 1) << "the interstitial after a battle";
    EXPECT_EQ(Text(*screen, "Panel/Box/Triple/Count"), std::to_string(coins * 3));
    EXPECT_EQ(Text(*screen, "Panel/Box/KD"), "2.5");

    Tap(*screen, "Panel/Box/Triple");
    EXPECT_EQ(Currency::Balance(), before + 3 * coins);
    EXPECT_FALSE(Shown(*screen, "Panel/Box/Triple"));
    screen->OnTripleClicked();
    EXPECT_EQ(Currency::Balance(), before + 3 * coins);

    Tap(*screen, "Panel/Box/Continue");
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
}

TEST_F(ResultsScreenTest, ALostMatchPaysTheLoseCoinsAndReturnsByItselfAfterAMinute) {
    const int before = Currency::Balance();
    zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Lose));
    Tick(2);
    EXPECT_EQ(BattleData::matchResult, BattleData::MatchResult::Lose);
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->CoinsAfterMultiplayerLose);
    Run(59.0f);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Map_Test");
    Run(1.5f);
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
}

TEST_F(ResultsScreenTest, TheBackKeyReturnsToTheMenuAtOnce) {
    zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Draw));
    Tick(2);
    EXPECT_EQ(BattleData::matchResult, BattleData::MatchResult::Lose) << "a draw is not a win";
    PressBack();
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
}

}  // namespace
}  // namespace zr::test
