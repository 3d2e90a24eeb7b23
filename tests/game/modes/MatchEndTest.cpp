// How free-for-all and team matches count points and end: at the room's goal or when the time is
// up, with the winner named in the final text and the result for the player, and the end's
// steps in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/bots/BotController.h"
#include "game/match/MatchEndData.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/modes/zr_TeamDeathMatch.h"
#include "kit/room/OfflineRoom.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// Each test calls Make for a match with its own goal, moves the score with PlayerKills, BotKills
// or SetPoint, and reads the ends collected in `results`, where one entry means the match ended
// once. The helpers are public because the cases of the free-for-all test call them through a
// MatchEndTest&, which C++ does not allow a derived test class to do with protected members.
class MatchEndTest : public test::BotArena {
public:
    // The goal and the duration go into the game data before Build makes the match from it. With a
    // single goal option there is no other to play for.
    void Make(GameMode mode, int goal) {
        for (GameModesEnabled& entry : data->gameModes)
            if (entry.gameMode == mode) entry.GameGoalsOptions = {goal};
        data->MatchDurationSecond = 60;
        Build(mode, {.stubBots = true});
        // Make can run several times within one test, so ends from an earlier match are dropped.
        results.clear();
        ended = zr_EventHandler::OnMatchEnded().Scoped(
            [this](const MatchEndData& end) { results.push_back(end); });
    }
    // Adds all the kills in one change of the player's room property. No SetPoint follows: the
    // change itself makes the match check its goal, so the end may already have run when this
    // returns.
    void PlayerKills(int kills) {
        OfflineRoom::Current()->LocalPlayer().CustomProperties.Add("Kills", kills);
    }
    // Kills for the bot, each a free-for-all point unless `scored` is false.
    void BotKills(BotController& bot, int kills, bool scored = true) {
        for (int i = 0; i < kills; ++i) {
            // The kill is recorded before the point is given, so the goal check set off by the
            // point sees the new count. Needs the stub bots that Make asks for.
            stub->SetBotKill(bot.RoomMember->Id);
            if (scored) manager->SetPoint(1, GameMode::FFA, Team::All);
        }
    }
    std::vector<MatchEndData> results;
    Subscription ended;

protected:
};

TEST_F(MatchEndTest, FreeForAllEndsWhenThePlayerOrTheBestBotReachesTheGoal) {
    struct Case {
        const char* what;
        std::function<void(MatchEndTest&, BotController& lead)> play;
        bool won, namesBot;
    };
    const std::vector<Case> cases{
        {"the player first",
         [](MatchEndTest& t, BotController& lead) { t.BotKills(lead, 3), t.PlayerKills(5); }, true, false},
        {"a bot first", [](MatchEndTest& t, BotController& lead) { t.PlayerKills(2), t.BotKills(lead, 5); },
         false, true},
        // The bot's kills are counted without a check, so both stand at the goal when it runs.
        {"level at the goal",
         [](MatchEndTest& t, BotController& lead) {
             t.BotKills(lead, 5, false);
             t.PlayerKills(5);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(GameMode::FFA, 5);
        BotController* lead = SpawnBot({-10, 0, -10}, 0, Team::None, false);
        BotController* other = SpawnBot({10, 0, -10}, 0, Team::None, false);
        // A second bot with one kill trails in every case, so the match has to pick out the
        // leading bot.
        BotKills(*other, 1);
        c.play(*this, *lead);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].reason, MatchEndReason::Goal);
        EXPECT_EQ(results[0].localPlayerWon, c.won);
        // A player level with the best bot is still the one named, although the result is not a
        // win.
        EXPECT_EQ(results[0].finalText,
                  c.namesBot ? lead->RoomMember->Name : manager->LocalZOLTPlayer()->Name);
        EXPECT_TRUE(manager->GameFinish);
        // Gives the next case a fresh arena. The test framework calls TearDown once more after the
        // body, so the SetUp after the last case is needed too.
        TearDown();
        SetUp();
    }
}

TEST_F(MatchEndTest, TeamPointsCountOneAtATimeAndTheFirstTeamToTheGoalWins) {
    Make(GameMode::TDM, 3);
    manager->SetPoint(5, GameMode::TDM, Team::Team2);  // a point is one, whatever it says
    manager->SetPoint(1, GameMode::FFA, Team::Team2);  // another mode's point does not count here
    manager->SetPoint(1, GameMode::TDM, Team::Team1);
    manager->SetPoint(1, GameMode::TDM, Team::Team1);
    EXPECT_TRUE(results.empty());
    // A reference, so the read after the end below sees the room as it is then, not a copy from
    // before.
    const RoomProperties& room = OfflineRoom::Current()->CustomProperties;
    EXPECT_EQ(room.GetInt("rTs1"), 2);
    EXPECT_EQ(room.GetInt("rTs2"), 1);
    manager->SetPoint(1, GameMode::TDM, Team::Team1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].localPlayerWon);
    EXPECT_EQ(results[0].finalText, data->Team1Name);
    manager->SetPoint(1, GameMode::TDM, Team::Team2);
    EXPECT_EQ(room.GetInt("rTs2"), 1) << "no points after the end";
}

TEST_F(MatchEndTest, ATeamMatchLevelWhenTheTimeRunsOutHasNoWinnerAndIsALoss) {
    // Two points are far from 50, which leaves the clock as the one way to end.
    Make(GameMode::TDM, 50);
    manager->SetPoint(1, GameMode::TDM, Team::Team1);
    manager->SetPoint(1, GameMode::TDM, Team::Team2);
    Run(61, 0.25f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].reason, MatchEndReason::Time);
    EXPECT_FALSE(results[0].localPlayerWon);
    // Unlike a level free-for-all, a level team match names nobody.
    EXPECT_EQ(results[0].finalText, "");
    // The time moves in steps of 0.25 seconds, so the end may come up to one step late; 0.3 leaves
    // room for that.
    EXPECT_NEAR(results[0].playedSeconds, 60, 0.3);
}

TEST_F(MatchEndTest, TheEndStopsTheBotsThenTellsTheWinnerThenTheResults) {
    Make(GameMode::FFA, 2);
    BotController* bot = SpawnBot({-10, 0, -10}, 0, Team::None, false);
    // All three handlers write into one list, so comparing it checks their order as well as their
    // content.
    std::vector<std::string> steps;
    auto roundEnd = zr_EventHandler::OnRoundEnd().Scoped(
        [&] { steps.push_back(bot->enabled() ? "round end, bot still running" : "round end, bot stopped"); });
    auto win = zr_EventHandler::OnWinRound().Scoped([&](bool won) { steps.push_back(won ? "won" : "lost"); });
    auto resultsShown = zr_EventHandler::OnMatchEnded().Scoped([&](const MatchEndData& end) {
        // The word "finished" is added only if GameFinish is already set when the results are
        // told.
        steps.push_back("results " + std::to_string(end.kills) + " " +
                        (manager->GameFinish ? "finished" : ""));
    });
    // The whole end runs inside this call: the steps are compared straight after it, without a
    // tick.
    PlayerKills(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"round end, bot stopped", "won", "results 2 finished"}));
    EXPECT_EQ(manager->GetMatchState(), MatchState::Finishing);
}

}  // namespace
}  // namespace zr
