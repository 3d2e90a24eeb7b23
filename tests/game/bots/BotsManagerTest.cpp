// The bots managers of the modes: sides by room capacity, names, respawns oldest first and none
// after the match, kills credited only to living bots, and mission bots with their
// reinforcements.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/bots/BotController.h"
#include "game/bots/CommandModeBotsManager.h"
#include "game/bots/MissionBotSpawns.h"
#include "game/bots/SingleModeBotsManager.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// The free-for-all manager with bots that stand still, so only the test kills them.
class QuietSingleMode : public SingleModeBotsManager {
public:
    using SingleModeBotsManager::SingleModeBotsManager;

protected:
    // The base call comes first because it fills InitData. Only the behaviour is then replaced, by
    // a set without actions; the rest of each bot's data stays as the real manager made it.
    void LoadInitData() override {
        SingleModeBotsManager::LoadInitData();
        for (auto& initData : InitData) initData->BehaviourSet = std::make_shared<BotBehaviourSet>();
    }
};

// Runs the real managers of the modes on the test arena, mostly with bots that stand still, and
// watches their lists and events while the tests kill bots and let time pass. Kills go through the
// bots' health controllers, so deaths, credits and respawns take the same path as in a match.
// Factory, provider and mission settings are static, so they have to be set before the manager
// that reads them is made.
class BotsManagerTest : public test::BotArena {
protected:
    // Returns a running free-for-all with its starting bots already spawned. The factory is
    // installed before Build and makes a QuietSingleMode whatever the mode, which is what the
    // static_cast below relies on.
    QuietSingleMode* QuietFreeForAll() {
        zr_GameManager::SetBotsManagerFactory([](zr_GameManager& gameManager, GameMode) {
            auto made = std::make_shared<QuietSingleMode>(gameManager);
            made->Start();
            // The cleanup function holds its own reference to the manager, so it is still alive
            // when Dispose runs.
            return zr_GameManager::BotsManagerHandle{made, [made] { made->Dispose(); }};
        });
        Build(GameMode::FFA, {.withRules = false});
        auto* bots = static_cast<QuietSingleMode*>(RegisterNoRules());
        bots->Events.Spawned.Subscribe([this](BotController& bot, bool onStart) {
            // Starting bots are left out, so the list holds only respawns, in the order they
            // happened.
            if (!onStart) respawned.push_back(bot.RoomMember->Id);
        });
        Run(SingleModeBotsManager::SpawnDelay + 0.1f);
        return bots;
    }
    static void Kill(BotController& bot, int byId) {
        bot.HealthController->DoDamage(1000, "Weapon_8", {}, byId, true, Team::None, false, 0);
    }
    std::vector<int> respawned;
};

TEST_F(BotsManagerTest, TheSidesFollowTheRoomsCapacity) {
    struct Case {
        int capacity, allies, enemies;
    };
    // Each side has half the capacity, rounded down, and the player takes one of the allied
    // places. Capacity 3 gives 1 a side, so 0 allies and 1 enemy; 10 gives 4 allies and 5 enemies.
    for (const Case& c : {Case{3, 0, 1}, Case{4, 1, 2}, Case{10, 4, 5}}) {
        SCOPED_TRACE(c.capacity);
        Build(GameMode::TDM, {.withRules = false});
        // Replaces the arena's room before the manager is made, so the sides are counted from this
        // capacity.
        OfflineRoom::Create("Offline Room", c.capacity, "Player");
        CommandModeBotsManager bots(*manager);
        bots.Start();
        int allies = 0, enemies = 0;
        std::set<const GameObject*> points;
        for (const auto& initData : bots.InitData) {
            const bool ally = initData->RoomMember->IsPlayerAlly;
            EXPECT_EQ(initData->RoomMember->Team, ally ? Team::Team1 : Team::Team2);
            // The arena's three points a side; a side of more goes to free common points.
            if ((ally ? allies : enemies) < 3) {
                // Allied points lie at negative z and enemy points at positive z; the factor flips
                // the sign so one comparison serves both.
                EXPECT_LT(initData->SpawnPoint->transform().position().z * (ally ? 1 : -1), 0)
                    << "at its team's points";
            }
            // insert reports false for a point already in the set, so two bots sharing one would
            // fail here.
            EXPECT_TRUE(points.insert(initData->SpawnPoint.Get()).second) << "one point each";
            (ally ? allies : enemies)++;
        }
        EXPECT_EQ(allies, c.allies);
        EXPECT_EQ(enemies, c.enemies);
        // Each capacity gets a fresh arena. Ending with SetUp leaves the fixture as the
        // framework's own TearDown expects it.
        TearDown();
        SetUp();
    }
}

TEST_F(BotsManagerTest, NamesAreFreeUntilTheListRunsOut) {
    Build(GameMode::FFA, {.withRules = false});
    SingleModeBotsManager bots(*manager);
    const auto& list = BotsManager::RandomBotNames();
    ASSERT_EQ(list.size(), 87u);
    std::vector<std::string> names;
    // 120 requests against 87 names force at least 33 repeats, so the list must run out and names
    // must still be handed out.
    for (int i = 0; i < 120; ++i) names.push_back(bots.GetName());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.begin() + 20).size(), 20u);
    for (const std::string& name : names)
        EXPECT_NE(std::find(list.begin(), list.end(), name), list.end()) << name;
    EXPECT_LT(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "later bots share names";
}

TEST_F(BotsManagerTest, TheDeadRespawnOldestFirstWithTheirRecordsAndTheirOldBodiesGo) {
    QuietSingleMode* bots = QuietFreeForAll();
    ASSERT_EQ(bots->Bots.size(), 9u);
    // The bot further down the list dies first, so a respawn in list order would be caught.
    BotController* first = bots->Bots[3].Get();
    BotController* second = bots->Bots[1].Get();
    // Copied now, because the dead bots' objects are removed before the ids are compared.
    const int firstId = first->RoomMember->Id, secondId = second->RoomMember->Id;
    Kill(*first, bots->Bots[0]->RoomMember->Id);
    Run(0.5f);
    Kill(*second, bots->Bots[0]->RoomMember->Id);
    EXPECT_EQ(bots->Bots.size(), 7u);
    EXPECT_EQ(bots->Dead.size(), 2u);
    // Counted from the second death, which is half a second after the first, so both respawns fall
    // within it.
    Run(zr_GameData::Instance()->PlayerRespawnTime + 0.6f);
    EXPECT_EQ(respawned, (std::vector<int>{firstId, secondId}));
    EXPECT_EQ(bots->Bots.size(), 9u);
    // Seven survivors and two respawned make nine; bodies left lying would make it eleven.
    EXPECT_EQ(engine->FindObjectsOfType<BotController>().size(), 9u) << "the old bodies are gone";
    // The record is found under the old id, so a respawned bot carries on with its deaths.
    EXPECT_EQ(bots->StatsController->Find(firstId)->Deaths, 1);
    EXPECT_EQ(bots->StatsController->Find(bots->Bots[0]->RoomMember->Id)->Kills, 2);
}

TEST_F(BotsManagerTest, AKillerThatDiedMeanwhileIsCreditedWithNothing) {
    QuietSingleMode* bots = QuietFreeForAll();
    int credited = 0;
    bots->Events.Killed.Subscribe([&](int) { ++credited; });
    BotController* killer = bots->Bots[2].Get();
    // Kept as a copy, since the name is used again after the bot has died.
    const std::string name = killer->RoomMember->Name;
    bots->SetBotKill(name);
    EXPECT_EQ(credited, 1);
    Kill(*killer, bots->Bots[0]->RoomMember->Id);
    // Reset because the kill just made can raise the event for its own killer.
    credited = 0;
    bots->SetBotKill(name);
    EXPECT_EQ(credited, 0);
}

TEST_F(BotsManagerTest, NobodyComesBackOnceTheMatchIsOver) {
    QuietSingleMode* bots = QuietFreeForAll();
    Kill(*bots->Bots[0], bots->Bots[1]->RoomMember->Id);
    // Ends the match while a bot is waiting to respawn, so the waiting list has to be emptied here
    // and not just left to run down.
    manager->FinishMatch();
    EXPECT_TRUE(bots->Dead.empty());
    Run(zr_GameData::Instance()->PlayerRespawnTime + 1);
    EXPECT_TRUE(respawned.empty());
    EXPECT_EQ(bots->Bots.size(), 8u);
}

// Two start points and one reinforcement point on the arena.
class ArenaMissionSpawns : public MissionBotSpawns {
public:
    // Hands out the same point twice, which gives two starting bots, and records the mission
    // number; askedFor is mutable because this method is const.
    std::vector<Point> StartSpawnPoints(int mission) const override {
        askedFor = mission;
        return {start, start};
    }
    Point start{BotBehaviourType::PassiveAggressive, BotTierType::SniperOne, 2, {}};
    mutable int askedFor = -1;
};

TEST_F(BotsManagerTest, MissionBotsComeFromTheirPointsAndReinforcementsAreNotOnStart) {
    for (bool valiant : {false, true}) {
        SCOPED_TRACE(valiant);
        ArenaMissionSpawns spawns;
        // The provider returns a pointer to a local object, so it is cleared at the end of each
        // pass before spawns is destroyed.
        MissionBotSpawns::SetProvider([&spawns] { return &spawns; });
        BattleData::isValiantMode = valiant;
        Build(GameMode::MS, {.withRules = false});
        BattleData::currentMissionNumber = 3;
        spawns.start.Transform = commonPoints[0];
        BotsManager* bots = RegisterNoRules();
        std::vector<std::pair<int, bool>> alive;
        bots->Events.AliveCounterChanged.Subscribe(
            [&](int value, bool onStart) { alive.emplace_back(value, onStart); });
        Run(4.1f);
        EXPECT_EQ(spawns.askedFor, 3);
        ASSERT_EQ(bots->Bots.size(), 2u);
        // The point asks for tier number 2; valiant mode adds its increment to the number and
        // leaves the tier type alone.
        const int number = 2 + (valiant ? zr_GameData::Instance()->ValiantModeBotTierIncrement : 0);
        EXPECT_EQ(bots->Bots[0]->InitData->TierData.Number, number);
        EXPECT_EQ(bots->Bots[0]->InitData->TierData.Type, BotTierType::SniperOne);
        EXPECT_FALSE(bots->Bots[0]->RoomMember->IsPlayerAlly);

        // Raising the event brings one bot at once, with no frame in between.
        spawns.LessIsLeft.Raise(spawns.start);
        // The two starting bots count up with onStart true and the reinforcement makes three with
        // false.
        EXPECT_EQ(alive, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, false}}));
        Kill(*bots->Bots[0], 1001);
        Run(zr_GameData::Instance()->PlayerRespawnTime + 0.5f);
        // Three bots less the one killed leaves two, even after the respawn time has passed.
        EXPECT_EQ(bots->Bots.size(), 2u) << "missions do not respawn";
        EXPECT_EQ(engine->FindObjectsOfType<BotController>().size(), 2u) << "the body is removed";
        MissionBotSpawns::SetProvider({});
        BattleData::isValiantMode = false;
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace zr
