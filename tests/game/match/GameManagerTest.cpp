// The match's game manager: the offline room of the battle, the start countdown and the match
// clock, the local player's spawn, the participants' records and the mode logic.
#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Label.h"
#include "game/match/BattleData.h"
#include "game/match/IGameModeLogic.h"
#include "game/match/MatchTypes.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/RoomMembersController.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/killfeed/KillFeed.h"
#include "kit/room/OfflineRoom.h"
#include "kit/timer/MatchTimer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Adds up the points it is handed and ignores the side, so a test can see which logic the manager
// passes points to.
struct CountingLogic : IGameModeLogic {
    int points = 0;
    void SetPoint(int p, Team) override { points += p; }
};

// Each test gets its own small world: a player template written to a temporary directory, match
// data made in code and a scene built by MakeMatch. The results therefore do not depend on the
// game's real assets or settings.
class GameManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterMatchTypes();
        // The stream is a temporary, closed at the end of this statement, so the whole template is
        // on disk before anything loads it. The AimTarget child sits 1.3 m up and is what other
        // members aim at.
        std::ofstream(dir / "Player.json")
            << R"({"name": "Player", "tag": "Player", "children": [{"name": "AimTarget", "position": [0, 1.3, 0]}]})";
        Resources::SetRoot(dir.path());
        data->Player1 = data->Player2 = "Player";
        data->MatchDurationSecond = 300;
        data->CountDownTime = 2;
        // Missions 0 to 2 exist, and only number 1 is given a duration here.
        data->MissionsData.resize(3);
        data->MissionsData[1].Duration = 90;
        data->gameModes.resize(1);
        data->gameModes[0].gameMode = GameMode::TDM;
        // The room takes the first option as its goal, so 75 and not 100.
        data->gameModes[0].GameGoalsOptions = {75, 100};
        zr_GameData::SetInstance(data);
    }
    // A match scene: spawn points (one common point at (5, 0, 5)), the clock and the manager.
    zr_GameManager* MakeMatch(GameMode mode, int mission = -1) {
        // The mode and mission are set before the manager exists, because the room's properties
        // are made from them.
        BattleData::currentGameMode = mode;
        BattleData::currentMissionNumber = mission;
        // The whole scene is created and wired inside one batch, which closes only when the
        // manager has its timer. Keep new parts of the scene between the two calls, so that none
        // starts half wired.
        engine->BeginBatch();
        GameObject* points = GameObject::Create("SpawnPoints");
        GameObject* common = GameObject::Create("Common", &points->transform());
        GameObject* point = GameObject::Create("Common_0", &common->transform());
        point->transform().SetPosition({5, 0, 5});
        point->AddComponent<SpawnPoint>();
        // Only the common container is given, so the single point in it is where the player has to
        // appear.
        points->AddComponent<SpawnPointsManager>()->SetContainers(nullptr, nullptr, common, nullptr);
        timer = GameObject::Create("Timer")->AddComponent<MatchTimer>();
        countDown = GameObject::Create("CountDown")->AddComponent<Label>();
        timer->SetCountDownLabel(countDown);
        auto* manager = GameObject::Create("GameManager")->AddComponent<zr_GameManager>();
        manager->SetMatchTimer(timer);
        engine->EndBatch();
        return manager;
    }
    test::TempDir dir;
    std::shared_ptr<zr_GameData> data = std::make_shared<zr_GameData>();
    MatchTimer* timer = nullptr;
    Label* countDown = nullptr;
};

TEST_F(GameManagerTest, TheOfflineRoomCarriesTheBattlesTimeModeAndGoal) {
    struct Case {
        GameMode mode;
        int mission, time, goal;
    };
    // Mission 1 has its own 90 s. The team match takes the general 300 s and the goal of 75.
    // Mission 9 is beyond the three that exist and falls back to 300 s. The mission mode has no
    // goal options here, so its goal is 0.
    for (const Case& c : {Case{GameMode::MS, 1, 90, 0}, Case{GameMode::TDM, -1, 300, 75},
                          Case{GameMode::MS, 9, 300, 0}}) {
        BattleData::currentGameMode = c.mode;
        BattleData::currentMissionNumber = c.mission;
        OfflineRoom& room = OfflineRoomProperties::CreateForBattle("Player", true);
        EXPECT_EQ(room.Name(), "Offline Room");
        EXPECT_EQ(room.MaxPlayers(), 10);
        EXPECT_EQ(room.CustomProperties.GetInt("rTr"), c.time) << GameModeName(c.mode) << " " << c.mission;
        EXPECT_EQ(room.CustomProperties.GetInt("rGm"), static_cast<int>(c.mode));
        EXPECT_EQ(room.CustomProperties.GetInt("rG"), c.goal);
        EXPECT_TRUE(room.CustomProperties.GetBool("rWb"));
        // The defaults are chosen to fail: a missing key would read as true here and as -1 below,
        // so both values must really have been stored.
        EXPECT_FALSE(room.CustomProperties.GetBool("rFf", true));
        EXPECT_EQ(room.LocalPlayer().CustomProperties.GetInt("Kills", -1), 0);
    }
}

// One process playing match after match (zrsim's soak runs) keeps no kills of the last match.
TEST_F(GameManagerTest, EachMatchStartsWithAnEmptyKillFeed) {
    MakeMatch(GameMode::FFA);
    Tick();
    KillFeed::SendKillMessage("Bot 1", "Bot 2", 3, 2, false);
    ASSERT_EQ(KillFeed::Messages().size(), 1u);
    // The second match must clear the feed while it is being set up: no frame is run before the
    // check. The count of 1 above proves there was something to clear.
    MakeMatch(GameMode::FFA);
    EXPECT_TRUE(KillFeed::Messages().empty());
}

TEST_F(GameManagerTest, ThePlayerSpawnsAtItsPointAndPlayStartsAfterTheCountdown) {
    int spawns = 0, roundEnds = 0;
    // The subscriptions last as long as these variables. The counters are declared first, so they
    // outlive the handlers that refer to them.
    auto spawned = zr_EventHandler::onLocalPlayerSpawn().Scoped([&] { ++spawns; });
    auto ended = zr_EventHandler::OnRoundEnd().Scoped([&] { ++roundEnds; });
    zr_GameManager* manager = MakeMatch(GameMode::FFA);
    Tick();
    ASSERT_NE(manager->LocalPlayer(), nullptr);
    EXPECT_EQ(spawns, 1);
    EXPECT_LT(glm::distance(manager->LocalPlayer()->transform().position(), glm::vec3(5, 0, 5)), 1e-4f);
    EXPECT_EQ(manager->LocalPlayerTeam(), Team::All);
    // The record is found by the player's name and must point at the very object that was spawned,
    // not at a second one.
    EXPECT_EQ(manager->GetZOLTPlayer("Player")->Actor.Get(), manager->LocalPlayer());
    EXPECT_EQ(manager->GetMatchState(), MatchState::Starting);
    EXPECT_FALSE(manager->IsGameStarted());
    // The countdown's seconds are shown; the clock stands at the match's time until play.
    EXPECT_EQ(countDown->text(), "2");
    EXPECT_TRUE(countDown->gameObject().activeSelf());
    EXPECT_EQ(timer->TimeText(), "05:00");
    Run(1.0f);
    EXPECT_EQ(countDown->text(), "1");
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(timer->TimeText(), "05:00");

    // With the second already run, this passes the 2 s countdown by a small margin.
    Run(1.05f);
    EXPECT_FALSE(countDown->gameObject().activeSelf()) << "gone once play starts";
    EXPECT_EQ(manager->GetMatchState(), MatchState::Playing);
    EXPECT_TRUE(manager->IsGameStarted());
    EXPECT_TRUE(timer->isRunning());
    // Play has run for a fraction of a second, yet the clock still shows the full time, so a part
    // of a second is not taken off the display.
    EXPECT_EQ(timer->TimeText(), "05:00");

    // Together with the little already played, this takes the clock past its 300 s. The round must
    // end once, even if frames go on after the clock has run out.
    Run(300.0f, 0.25f);
    EXPECT_EQ(roundEnds, 1);
    EXPECT_EQ(manager->GetMatchState(), MatchState::Finishing);
    EXPECT_FALSE(manager->IsGameStarted());
}

TEST_F(GameManagerTest, TheFirstLogicOfTheRoomsModeIsTheMatchsAndGetsTheBotsAndMembers) {
    int factoryCalls = 0;
    // Replaces the making of bots with a counter that returns no manager, so the test can tell how
    // often the match asks for one.
    zr_GameManager::SetBotsManagerFactory([&](zr_GameManager&, GameMode) {
        ++factoryCalls;
        return zr_GameManager::BotsManagerHandle{nullptr, {}};
    });
    zr_GameManager* manager = MakeMatch(GameMode::TDM);
    Tick();
    CountingLogic wrongMode, first, second;
    LogCapture log;
    // A logic of another mode is turned away without taking the place, so the next one can still
    // be accepted. The second logic of the right mode comes too late and causes the logged error.
    EXPECT_FALSE(manager->IsGameMode(GameMode::FFA, &wrongMode));
    EXPECT_TRUE(manager->IsGameMode(GameMode::TDM, &first));
    EXPECT_FALSE(manager->IsGameMode(GameMode::TDM, &second));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "A GameMode has been assigned before, only 1 game mode can be assigned per match."));
    // Three logics asked and one was accepted, so bots are requested once and not at each
    // question.
    EXPECT_EQ(factoryCalls, 1);
    ASSERT_NE(manager->RoomMembersController(), nullptr);
    const RoomMember* player = manager->RoomMembersController()->Get(manager->LocalPlayerViewID());
    ASSERT_NE(player, nullptr) << "the player spawned before the logic and still became a member";
    EXPECT_EQ(player->Transform.Get(), manager->LocalPlayer()) << "with the objects of its spawn";
    // Checked before it is used below: the aim target comes from a child of the spawned object and
    // would be empty if the member had been made without its objects.
    ASSERT_TRUE(player->AimTarget);
    EXPECT_EQ(player->AimTarget->name(), "AimTarget") << "others aim at the chest, not at the feet";

    manager->SetPoint(1, GameMode::TDM, Team::Team1);
    // This point carries a mode other than the match's and must be dropped, which leaves the total
    // at 1 and not 2.
    manager->SetPoint(1, GameMode::FFA, Team::All);
    EXPECT_EQ(first.points, 1) << "points of another mode are not counted";
    // The factory is static and its lambda refers to a local counter, so it is emptied before that
    // counter goes out of scope and before another test builds a match.
    zr_GameManager::SetBotsManagerFactory({});
}

TEST_F(GameManagerTest, ARemoteParticipantsRecordIsKeptAndUpdatedInPlace) {
    zr_GameManager* manager = MakeMatch(GameMode::FFA);
    ZOLTPlayer bot;
    bot.Team = Team::None;
    bot.isRealPlayer = false;
    // The last argument says whether the participant is present: true adds it or brings it back,
    // false marks it as gone.
    manager->OnRemoteActorChange("Sarah", bot, true);
    // This pointer is kept through the leaving and the return below, so the record must not be
    // erased or moved meanwhile.
    ZOLTPlayer* record = manager->GetZOLTPlayer("Sarah");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isRealPlayer);
    manager->OnRemoteActorChange("Sarah", bot, false);
    EXPECT_FALSE(record->isAlive) << "a leaving participant stays known, not alive";
    manager->OnRemoteActorChange("Sarah", bot, true);
    // The addresses are compared, not the contents: a new record with equal values would fail
    // here.
    EXPECT_EQ(manager->GetZOLTPlayer("Sarah"), record) << "shots in flight keep their shooter's record";
    EXPECT_TRUE(record->isAlive);
    // Asking for an unknown name returns null and does not create a record.
    EXPECT_EQ(manager->GetZOLTPlayer("Nobody"), nullptr);
}

}  // namespace
}  // namespace zr
