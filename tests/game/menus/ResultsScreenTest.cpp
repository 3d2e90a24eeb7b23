/*
 * Checks the screen that follows a match, from its figures and texts to what it pays and how it
 * leads back to the menu. Each screen test builds a MatchOutcome by hand and passes it to
 * zr_ResultsScreen::Open, which shows the result and pays it in one go. Balances are therefore
 * read before Open and compared afterwards. The match itself is never played: an empty scene
 * stands in for it, while the menu returned to is the real one.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/config/GameOptions.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "engine/ui/Label.h"
#include "game/localization/LocalizationController.h"
#include "game/menus/zr_ResultsScreen.h"
#include "game/profile/Currency.h"
#include "game/profile/Experience.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/support/FailingSettingsStore.h"

namespace zr::test {
namespace {

class ResultsScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The match scene is an empty one; going back builds the real menu.
        engine->scenes().SetSceneSource([](const std::string& name) {
            // Any scene but the menu reports success with nothing built, which is all "Map_Test"
            // needs to become the active scene.
            return name == "MainMenu" ? Resources::BuildScene(name) : true;
        });
        BattleData::currentGameMode = GameMode::FFA;
        ASSERT_TRUE(engine->scenes().LoadSceneNow("Map_Test"));
    }
    // With these figures a win is worth 250 + 3 * 120 + 100 = 710 experience, the 120.4 seconds
    // counting as 120, and 5 kills to 2 deaths show as "2.5".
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

// Needs no fixture: both functions work from their arguments alone, without a scene or an open
// screen.
TEST(ResultsFigures, ExperienceAndKillsPerDeath) {
    MatchOutcome won;
    won.score = 250;
    won.playedSeconds = 120;
    won.result = BattleData::MatchResult::Win;
    EXPECT_EQ(zr_ResultsScreen::ExperienceFor(won), 250 + 3 * 120 + 100);
    won.playedSeconds = 120.5;  // halves go to the even second
    // Without the win the 100 is left out: 610 instead of 710.
    won.result = BattleData::MatchResult::Lose;
    EXPECT_EQ(zr_ResultsScreen::ExperienceFor(won), 250 + 3 * 120);
    struct Case {
        int kills, deaths;
        const char* figure;
    };
    // Without deaths the kills stand as they are, so 3 to 0 gives "3.0" rather than a division by
    // zero. The rest is rounded to one decimal: 2 / 3 = 0.667 gives "0.7".
    for (const Case& c : {Case{5, 2, "2.5"}, Case{3, 0, "3.0"}, Case{0, 4, "0.0"}, Case{0, 0, "0.0"},
                          Case{2, 3, "0.7"}, Case{7, 1, "7.0"}})
        EXPECT_EQ(zr_ResultsScreen::KillDeathFigure(c.kills, c.deaths), c.figure) << c.kills << "/" << c.deaths;
}

TEST_F(ResultsScreenTest, ThePlaceIsToldInEachLanguagesOwnWay) {
    struct Case {
        const char* language;
        int place, count;
        const char* text;
    };
    // English endings do not follow the last digit alone: 22 takes "nd", but 11 takes "th" and not
    // "st". Japanese names the number of players before the place, so the order of the two belongs
    // to the translation as well.
    for (const Case& c : {Case{"English", 1, 10, "1st of 10"}, Case{"English", 2, 10, "2nd of 10"},
                          Case{"English", 3, 5, "3rd of 5"}, Case{"English", 11, 12, "11th of 12"},
                          Case{"English", 22, 30, "22nd of 30"}, Case{"German", 2, 10, "2. von 10"},
                          Case{"Japanese", 3, 10, "10人中3位"}}) {
        LocalizationController::Language().SetValue(c.language);
        EXPECT_EQ(zr_ResultsScreen::PlaceText(c.place, c.count), c.text) << c.language << " " << c.place;
    }
    // Place 0 gives an empty text whatever the language; Japanese is still set here from the last
    // case.
    EXPECT_EQ(zr_ResultsScreen::PlaceText(0, 10), "") << "no place without the player's row";
}

TEST_F(ResultsScreenTest, TheScoreboardListsEveryoneBestFirstWithThePlayersRowMarked) {
    MatchOutcome outcome = Outcome(BattleData::MatchResult::Lose);
    // After the team come kills, deaths, score and the mark of the player's own row. The marked
    // row is second of three by score, hence "2nd of 3".
    outcome.scoreboard = {{"Komatsu", Team::None, 9, 2, 450, false},
                          {"Player", Team::All, 5, 2, 250, true},
                          {"Eva", Team::None, 1, 6, 50, false}};
    zr_ResultsScreen* screen = zr_ResultsScreen::Open(outcome);
    Tick(2);
    EXPECT_EQ(Text(*screen, "Panel/Box/Place"), "2nd of 3");
    EXPECT_EQ(Text(*screen, "Panel/Box/Row0/Name"), "Komatsu");
    EXPECT_EQ(Text(*screen, "Panel/Box/Row1/Name"), "Player");
    EXPECT_EQ(Text(*screen, "Panel/Box/Row1/Kills"), "5");
    EXPECT_EQ(Text(*screen, "Panel/Box/Row2/Deaths"), "6");
    EXPECT_EQ(Text(*screen, "Panel/Box/Row2/Score"), "50");
    EXPECT_TRUE(Shown(*screen, "Panel/Box/Row2"));
    EXPECT_FALSE(Shown(*screen, "Panel/Box/Row3")) << "rows past the participants are hidden";
    const auto colour = [&](const char* row) {
        return screen->transform().Find(std::string("Panel/Box/") + row + "/Name")->gameObject().GetComponent<Label>()->color();
    };
    EXPECT_NE(colour("Row1"), colour("Row0")) << "the player's row stands out";
    EXPECT_EQ(colour("Row0"), colour("Row2"));
}

TEST_F(ResultsScreenTest, AWonMatchPaysItsCoinsTripledForAWatchedVideo) {
    // Both are read before Open, which pays the coins and counts the battle.
    const int before = Currency::Balance();
    const int battles = GameOptions::BattleCount();
    zr_ResultsScreen* screen = zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Win));
    ASSERT_NE(screen, nullptr);
    Tick(2);
    const int coins = zr_GameData::Instance()->CoinsAfterMultiplayerWin;
    EXPECT_TRUE(screen->isShown());
    EXPECT_EQ(BattleData::matchResult, BattleData::MatchResult::Win);
    EXPECT_EQ(Currency::Balance(), before + coins);
    // The whole total, not a difference: 250 + 3 * 120 + 100 on a profile that starts with no
    // experience.
    EXPECT_EQ(Experience::Points(), 710);
    EXPECT_EQ(GameOptions::BattleCount(), battles + 1);
    EXPECT_EQ(ads->interstitials, 1) << "the interstitial after a battle";
    // The button names the tripled total, not what the video adds to the coins already paid.
    EXPECT_EQ(Text(*screen, "Panel/Box/Triple/Count"), std::to_string(coins * 3));
    EXPECT_EQ(Text(*screen, "Panel/Box/KD"), "2.5");

    Tap(*screen, "Panel/Box/Triple");
    // One share was paid on opening, so the video adds two more; adding three would make it four.
    EXPECT_EQ(Currency::Balance(), before + 3 * coins);
    EXPECT_FALSE(Shown(*screen, "Panel/Box/Triple"));
    // Calls the handler directly, past the hidden button: the tripling itself must refuse a second
    // time.
    screen->OnTripleClicked();
    EXPECT_EQ(Currency::Balance(), before + 3 * coins);

    Tap(*screen, "Panel/Box/Continue");
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
}

TEST_F(ResultsScreenTest, AResultThatCannotBeSavedIsNotShownAsGivenAndTheNextOneIsSavedWhole) {
    auto owned = std::make_unique<FailingSettingsStore>();
    // Prefs takes over the store, so the reference is taken before the move and keeps pointing at
    // the same object.
    FailingSettingsStore& store = *owned;
    Prefs::Install(std::move(owned));
    // Measured once the new store is installed, so that nothing the exchange changes is mistaken
    // for the result's doing.
    const int before = Currency::Balance(), points = Experience::Points(),
              battles = GameOptions::BattleCount();
    // Must be set before Open, since the saving happens there.
    store.failing = true;
    zr_ResultsScreen* screen = zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Win));
    ASSERT_NE(screen, nullptr);
    Tick(2);
    EXPECT_EQ(Currency::Balance(), before);
    EXPECT_EQ(Experience::Points(), points);
    EXPECT_EQ(GameOptions::BattleCount(), battles);
    EXPECT_EQ(screen->reward().count, 0);
    EXPECT_EQ(Text(*screen, "Panel/Box/Reward"), "0");
    EXPECT_FALSE(Shown(*screen, "Panel/Box/Triple")) << "nothing to triple";

    // Coins, experience and the count land in one save.
    store.failing = false;
    zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Win));
    Tick(2);
    // Reads what reached the store rather than the values in memory. The refused result is not
    // made up for later: one win's coins and one battle are added, not two.
    const auto& flushed = store.flushed();
    EXPECT_EQ(std::get<int>(flushed.at(std::string(Currency::BalanceKey))),
              before + zr_GameData::Instance()->CoinsAfterMultiplayerWin);
    EXPECT_EQ(std::get<int>(flushed.at(std::string(Experience::ExperienceKey))), Experience::Points());
    EXPECT_EQ(std::get<int>(flushed.at(std::string(GameOptions::BattleCountKey))), battles + 1);
    // The refused result cost a single flush, and the second result none.
    EXPECT_EQ(store.failedFlushes, 1);
}

TEST_F(ResultsScreenTest, ALostMatchPaysTheLoseCoinsAndReturnsByItselfAfterAMinute) {
    const int before = Currency::Balance();
    zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Lose));
    Tick(2);
    EXPECT_EQ(BattleData::matchResult, BattleData::MatchResult::Lose);
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->CoinsAfterMultiplayerLose);
    // Stops just short of the minute, with the match scene still up; the next 1.5 seconds carry it
    // past 60 without a tap.
    Run(59.0f);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Map_Test");
    Run(1.5f);
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
}

TEST_F(ResultsScreenTest, TheBackKeyReturnsToTheMenuAtOnce) {
    zr_ResultsScreen::Open(Outcome(BattleData::MatchResult::Draw));
    Tick(2);
    EXPECT_EQ(BattleData::matchResult, BattleData::MatchResult::Lose) << "a draw is not a win";
    // Leaves within the two ticks that PressBack runs, with no wait for the minute.
    PressBack();
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
}

}  // namespace
}  // namespace zr::test
