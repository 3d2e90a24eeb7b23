// The match's standing and countdowns as the HUD states them during a match: the player against
// the kills leader in a free-for-all (none before the first kill, the player when ahead), side against side
// in a team match, the room's goal, and "respawn in" only while the player is down and will come back.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Label.h"
#include "game/bots/BotController.h"
#include "game/hud/ScoreDisplay.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// Builds on the bot arena, which supplies the manager, the match data and the stub used below, and
// adds the match displays only for a test that asks for a notice.
class MatchStandingTest : public test::BotArena {
protected:
    // The displays are created on the first call and reused later. Call this after Build, so that
    // they come into a match that already exists.
    Label* Notice(const char* name) {
        if (!displays) displays = Resources::Instantiate("GUI/MatchDisplays");
        return displays->transform().Find(std::string("Notices/") + name)->gameObject().GetComponent<Label>();
    }
    GameObject* displays = nullptr;
};

TEST_F(MatchStandingTest, AFreeForAllSetsThePlayerAgainstTheKillsLeaderAndTheRoomsGoal) {
    Build(GameMode::FFA, {.stubBots = true});
    BotController* first = SpawnBot({-10, 0, -10}, 0, Team::None, false);
    BotController* second = SpawnBot({10, 0, -10}, 0, Team::None, false);
    EXPECT_EQ(ScoreDisplay::Current().other, "") << "nobody leads before the first kill";
    // Two kills for the second bot and one for the first make the second the leader, though it was
    // spawned later. At 50 points a kill its line reads "2 (100)".
    stub->SetBotKill(second->RoomMember->Id);
    stub->SetBotKill(second->RoomMember->Id);
    stub->SetBotKill(first->RoomMember->Id);
    // The player's kills and score are written straight into the room's properties, where the
    // display reads them. One kill is below the leader's two, so the bot still leads.
    OfflineRoom::Current()->LocalPlayer().CustomProperties.Set(OfflineRoomProperties::KillsKey, 1);
    OfflineRoom::Current()->LocalPlayer().CustomProperties.Set(OfflineRoomProperties::ScoreKey, 75);
    // A snapshot: the kills set further down do not change it, which is why the leader is then
    // read from a new call to Current.
    const ScoreDisplay::Lines lines = ScoreDisplay::Current();
    EXPECT_EQ(lines.own, "You 1 (75)");
    EXPECT_EQ(lines.other, "Leader: " + second->RoomMember->Name + " 2 (100)");
    // Three kills against the best bot's two put the player in the lead, and the line then says
    // "You" with no figures.
    OfflineRoom::Current()->LocalPlayer().CustomProperties.Set(OfflineRoomProperties::KillsKey, 3);
    EXPECT_EQ(ScoreDisplay::Current().other, "Leader: You") << "ahead of every bot";
    EXPECT_EQ(lines.goal, "Kill goal: " + std::to_string(OfflineRoom::Current()->CustomProperties.GetInt(
                                              OfflineRoomProperties::GoalKey)));
}

TEST_F(MatchStandingTest, ATeamMatchSetsSideAgainstSide) {
    Build(GameMode::TDM, {.stubBots = true});
    // One point for the first side and two for the second, so the line must read "1 : 2"; equal
    // points would not show whether the sides were swapped.
    manager->SetPoint(1, GameMode::TDM, Team::Team1);
    manager->SetPoint(1, GameMode::TDM, Team::Team2);
    manager->SetPoint(1, GameMode::TDM, Team::Team2);
    const ScoreDisplay::Lines lines = ScoreDisplay::Current();
    EXPECT_EQ(lines.own, data->Team1Name + " 1 : 2 " + data->Team2Name);
    EXPECT_EQ(lines.other, "");
}

TEST_F(MatchStandingTest, RespawnInCountsDownWhileThePlayerIsDownAndGoesAtTheSpawn) {
    Build(GameMode::FFA, {.stubBots = true});
    Label* respawn = Notice("Respawn");
    // One frame with the player alive shows that the notice is hidden by its own update and not
    // only after a death.
    Tick();
    EXPECT_FALSE(respawn->gameObject().activeSelf());
    zr_EventHandler::CallLocalDeath();
    Run(1.2f);
    EXPECT_TRUE(respawn->gameObject().activeSelf());
    // 1.2 s of the respawn time has gone and the rest is rounded up. With a respawn time of 5 s,
    // 3.8 s are left and the notice says 4, which is the whole time less one.
    EXPECT_EQ(respawn->text(), "Respawn in " + std::to_string(static_cast<int>(data->PlayerRespawnTime) - 1));
    // The spawn event ends the notice even though the respawn time has not run out; the frame
    // after it lets the display catch up.
    zr_EventHandler::CallLocalSpawn();
    Tick();
    EXPECT_FALSE(respawn->gameObject().activeSelf());
}

}  // namespace
}  // namespace zr
