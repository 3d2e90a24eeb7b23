// Missions on a small arena: the spawn points of a mission, its first wave and reinforcements,
// and how it ends.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/bots/BotController.h"
#include "game/bots/MissionBotSpawns.h"
#include "game/bots/MissionBotsManager.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/match/BattleData.h"
#include "game/match/MissionManager.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/missions/LessThanSpawnPoint.h"
#include "game/missions/MissionSpawnPointsManager.h"
#include "game/missions/StartSpawnPoint.h"
#include "game/missions/zr_Mission.h"
#include "kit/room/OfflineRoom.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// The mission bots manager with bots that stand still, so only the test kills them.
class QuietMissions : public MissionBotsManager {
public:
    using MissionBotsManager::MissionBotsManager;

protected:
    void LoadInitData() override {
        MissionBotsManager::LoadInitData();
        for (auto& initData : InitData) initData->BehaviourSet = std::make_shared<BotBehaviourSet>();
    }
};

class MissionTest : public test::BotArena {
protected:
    struct PlannedPoint {
        bool start;
        int threshold = 0;
    };
    // Mission 2 of map 1 with these points at the arena's common points, played to its first wave.
    void Play(std::initializer_list<PlannedPoint> points) {
        zr_GameManager::SetBotsManagerFactory([](zr_GameManager& gameManager, GameMode) {
            auto made = std::make_shared<QuietMissions>(gameManager, MissionBotSpawns::Find());
            made->Start();
            return zr_GameManager::BotsManagerHandle{made, [made] { made->Dispose(); }};
        });
        Build(GameMode::MS);
        BattleData::currentMapIndex = 1;
        BattleData::currentMissionNumber = 2;
        GameObject* root = GameObject::Create("MissionSpawnPoints");
        GameObject* mission = GameObject::Create("Mission_2", &root->transform());
        auto* container = mission->AddComponent<MissionSpawnPointsContainer>();
        int i = 0;
        for (const PlannedPoint& planned : points) {
            GameObject* place = commonPoints[static_cast<std::size_t>(i++)];
            MissionSpawnPoint* point =
                planned.start ? static_cast<MissionSpawnPoint*>(place->AddComponent<StartSpawnPoint>())
                           : place->AddComponent<LessThanSpawnPoint>();
            if (!planned.start) static_cast<LessThanSpawnPoint*>(point)->SetThreshold(planned.threshold);
            container->SpawnPoints.emplace_back(point);
        }
        spawns = root->AddComponent<MissionSpawnPointsManager>();
        spawns->SpawnPointsContainers = {{}, {}, container};
        mission_ = GameObject::Create("Rules")->AddComponent<zr_Mission>();
        Tick(2);
        ended = zr_EventHandler::OnRoundEnd().Scoped([this] { ++ends; });
        Run(MissionBotsManager::SpawnDelay + 0.1f);
    }
    BotsManager& Bots() { return *manager->BotsManager(); }
    void KillOne() {
        Bots().Bots.front()->HealthController->DoDamage(1000, "Weapon_8", {}, 1001, false, Team::None, false,
                                                        0);
        Tick();
    }
    void KillAll() {
        while (!Bots().Bots.empty()) KillOne();
    }

    Handle<MissionSpawnPointsManager> spawns;
    zr_Mission* mission_ = nullptr;
    Subscription ended;
    int ends = 0;
};

TEST_F(MissionTest, KillingEveryBotOfTheStartWaveWinsAndRecordsTheMissionOnce) {
    Play({{true}, {true}, {true}});
    EXPECT_EQ(Bots().Bots.size(), 3u);
    EXPECT_EQ(mission_->enemiesAmount(), 3);
    KillAll();
    EXPECT_TRUE(mission_->isFinished());
    EXPECT_TRUE(mission_->IsLocalPlayerWinner());
    EXPECT_TRUE(manager->GameFinish);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Prefs::GetString("MN1"), "2;");
    EXPECT_EQ(mission_->FinalText(), zr_GameData::Instance()->Team1Name);
    mission_->FinishGame(false);  // later calls change nothing
    EXPECT_TRUE(mission_->IsLocalPlayerWinner());
    EXPECT_EQ(ends, 1);
}

// The win waits for the last death to be handled, so its end counts the last kill and its score.
TEST_F(MissionTest, AWonMissionsEndCountsThePlayersLastKill) {
    Play({{true}, {true}});
    std::vector<MatchEndData> results;
    auto heard =
        zr_EventHandler::OnMatchEnded().Scoped([&](const MatchEndData& end) { results.push_back(end); });
    KillAll();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].reason, MatchEndReason::Goal);
    EXPECT_EQ(results[0].kills, 2);
    EXPECT_EQ(results[0].score, 2 * zr_GameData::Instance()->ScoreReward.ScorePerKill);
    EXPECT_TRUE(mission_->IsLocalPlayerWinner());
}

TEST_F(MissionTest, AThresholdOfOneCallsItsBotWhenTheLastDiesAndZeroNever) {
    Play({{true}, {true}, {false, 1}, {false, 0}});
    EXPECT_EQ(Bots().Bots.size(), 2u) << "the first wave: the start points";
    EXPECT_EQ(mission_->enemiesAmount(), 4);
    KillAll();  // the threshold-1 point's bot comes when none is left, and dies too
    EXPECT_FALSE(mission_->isFinished()) << "three of four dead: the threshold-0 point never called";
    EXPECT_EQ(Bots().StatsController->Stats().size(), 3u);
    manager->FinishMatch(MatchEndReason::Time);  // the match clock runs out
    EXPECT_TRUE(manager->GameFinish);
    EXPECT_FALSE(mission_->IsLocalPlayerWinner());
    EXPECT_FALSE(Prefs::HasKey("MN1"));
}

// A called bot raises the living count while the death before it is still being heard: the next
// points go by the new count, so two points of threshold 2 keep two alive rather than making three.
TEST_F(MissionTest, ReinforcementsGoByTheLivingCountAsItStands) {
    Play({{true}, {true}, {false, 2}, {false, 2}, {false, 1}});
    EXPECT_EQ(Bots().Bots.size(), 2u);
    for (const std::size_t alive : {2u, 2u, 1u, 1u}) {
        KillOne();
        EXPECT_EQ(Bots().Bots.size(), alive);
    }
    EXPECT_FALSE(mission_->isFinished());
    KillOne();
    EXPECT_TRUE(mission_->IsLocalPlayerWinner());
}

// The mission ends once the death has been handled, so its end counts the death; the last bot
// dying in the same frame does not turn it into a win.
TEST_F(MissionTest, ThePlayersDeathLosesTheMissionWithTheDeathCounted) {
    Play({{true}, {true}});
    std::vector<MatchEndData> results;
    auto heard =
        zr_EventHandler::OnMatchEnded().Scoped([&](const MatchEndData& end) { results.push_back(end); });
    zr_EventHandler::CallLocalDeath();
    OfflineRoom::Current()->LocalPlayer().CustomProperties.Add(OfflineRoomProperties::DeathsKey, 1);
    for (const Handle<BotController>& bot : std::vector<Handle<BotController>>(Bots().Bots))
        if (bot) bot->HealthController->DoDamage(1000, "Weapon_8", {}, 1001, false, Team::None, false, 0);
    Tick();
    EXPECT_TRUE(manager->GameFinish);
    EXPECT_FALSE(mission_->IsLocalPlayerWinner());
    EXPECT_EQ(mission_->FinalText(), zr_GameData::Instance()->Team2Name);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].reason, MatchEndReason::PlayerDeath);
    EXPECT_EQ(results[0].deaths, 1);
    EXPECT_FALSE(Prefs::HasKey("MN1"));
}

}  // namespace
}  // namespace zr
