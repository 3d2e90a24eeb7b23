/*
 * Builds the match scene that bot tests run in and puts bots and plain members into it. SetUp
 * installs an editable copy of the game data; Build then creates the objects in one batch, ticks
 * once and leaves the manager, timer and spawn points in the fixture's members. SpawnBot and
 * AddMember use that result, so they come after Build, and SpawnBot also needs stubBots because it
 * spawns through stub.
 */
#include "tests/support/BotArena.h"

#include <filesystem>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/match/BattleData.h"
#include "game/match/RoomMembersController.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/modes/zr_FreeForAll.h"
#include "game/modes/zr_TeamDeathMatch.h"
#include "kit/pool/ObjectPool.h"
#include "kit/timer/MatchTimer.h"

namespace zr::test {
namespace {

GameObject* Block(const char* name, GameObject* parent, const glm::vec3& centre, const glm::vec3& size,
                  int layer) {
    GameObject* block = GameObject::Create(name, &parent->transform());
    block->SetLayer(layer);
    block->SetTag("Concrete");
    block->transform().SetPosition(centre);
    block->AddComponent<BoxCollider>()->SetSize(size);
    return block;
}

}  // namespace

void BotArena::SetUp() {
    EngineTest::SetUp();
    RegisterGameTypes();
    // Tests edit a copy, so the fields of the instance installed before keep their values.
    data = std::make_shared<zr_GameData>(*zr_GameData::Instance());
    data->useCountDownOnStart = false;
    data->Player1 = data->Player2 = "Characters/Character_1/Body/Character_1_Body";
    // Bots take hits from their first frame; a test of spawn protection gives it back.
    data->SpawnProtectedTime = 0;
    zr_GameData::SetInstance(data);
    MapNavigation::SetCacheDirectory({});
}

void BotArena::TearDown() {
    manager = nullptr;
    stub = nullptr;
    EngineTest::TearDown();
}

GameObject* BotArena::Point(const char* name, GameObject* parent, const glm::vec3& position, float yaw) {
    GameObject* point = GameObject::Create(name, &parent->transform());
    point->transform().SetPosition(position);
    point->transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    point->AddComponent<SpawnPoint>();
    return point;
}

zr_GameManager* BotArena::Build(GameMode mode, Options options) {
    BattleData::currentGameMode = mode;
    BattleData::currentMissionNumber = -1;
    // A second Build in one test would otherwise add its points behind those of the first.
    commonPoints.clear();
    teamOnePoints.clear();
    teamTwoPoints.clear();
    engine->BeginBatch();
    GameObject* map = GameObject::Create("Arena");
    // Centre and size put the floor's top at y = 0: -0.5 plus half of 1. The wall stands on it
    // from 0 to 3.
    Block("Floor", map, {0, -0.5f, 0}, {40, 1, 40}, Layers::Ground);
    Block("Wall", map, {0, 1.5f, 0}, {2 * kWallHalfWidth, 3, 1}, Layers::Default);
    map->AddComponent<MapNavigation>();

    GameObject* points = GameObject::Create("SpawnPoints");
    GameObject* common = GameObject::Create("Common", &points->transform());
    GameObject* one = GameObject::Create("TeamOne", &points->transform());
    GameObject* two = GameObject::Create("TeamTwo", &points->transform());
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::radians(36.0f * static_cast<float>(i));
        // Each point faces the centre: i = 0 stands at (0, 0, 15) with yaw 180, looking along -z,
        // and i = 5 at (0, 0, -15) with yaw 360, looking along +z.
        commonPoints.push_back(
            Point("Common", common, {15 * std::sin(angle), 0, 15 * std::cos(angle)}, 180 + 36.0f * i));
    }
    for (int i = 0; i < 3; ++i) {
        // x runs -4, 0, 4 for both teams, which face each other across the wall.
        teamOnePoints.push_back(Point("One", one, {-4.0f + 4.0f * i, 0, -15}, 0));
        teamTwoPoints.push_back(Point("Two", two, {-4.0f + 4.0f * i, 0, 15}, 180));
    }
    points->AddComponent<SpawnPointsManager>()->SetContainers(one, two, common, nullptr);

    GameObject* pool = GameObject::Create("Pool");
    auto* effects = pool->AddComponent<ObjectPool>();
    effects->AddTemplate("bullet", "Effects/Bullet", 8);
    effects->AddTemplate("blood", "Effects/Blood", 2);
    effects->AddTemplate("decalc", "Effects/Decal", 2);
    effects->AddTemplate("explosion", "Effects/Explosion", 1);
    effects->AddTemplate("explosionBlood", "Effects/ExplosionBlood", 1);
    timer = GameObject::Create("Timer")->AddComponent<MatchTimer>();
    GameObject* match = GameObject::Create("GameManager");
    manager = match->AddComponent<zr_GameManager>();
    manager->SetMatchTimer(timer);
    manager->SetSpawnPlayerOnStart(options.withPlayer);
    // MS gets no rules here even with withRules set.
    if (options.withRules) {
        if (mode == GameMode::FFA)
            match->AddComponent<zr_FreeForAll>();
        else if (mode != GameMode::MS)
            match->AddComponent<zr_TeamDeathMatch>();
    }
    // The factory must be swapped before the first tick, when registering rules makes the bots
    // manager.
    if (options.stubBots)
        zr_GameManager::SetBotsManagerFactory([](zr_GameManager& gameManager, GameMode) {
            auto made = std::make_shared<StubBotsManager>(gameManager);
            // The lambda holds its own share of made, so the object is still alive whenever
            // Dispose is called through it.
            return zr_GameManager::BotsManagerHandle{made, [made] { made->Dispose(); }};
        });
    engine->EndBatch();
    Tick();
    if (options.stubBots) {
        // Without rules, or in MS, nothing has registered by now, so the empty rules do it. The
        // cast below relies on the stub factory having made this manager, so the game's factory
        // returns only afterwards.
        if (!manager->BotsManager()) RegisterNoRules();
        stub = static_cast<StubBotsManager*>(manager->BotsManager());
        RegisterGameTypes();  // the game's own factory again
    }
    return manager;
}

BotsManager* BotArena::RegisterNoRules() {
    // Called for its side effect, with the result dropped. The manager gets a pointer to a member
    // of the fixture, not a copy.
    manager->IsGameMode(manager->GetGameMode(), &_noRules);
    return manager->BotsManager();
}

BotController* BotArena::SpawnBot(const glm::vec3& position, float yaw, Team team, bool isPlayerAlly,
                                  std::shared_ptr<BotBehaviourSet> set, const BotTier* tier) {
    auto initData = std::make_shared<BotInitData>();
    if (tier) {
        initData->TierData = *tier;
    } else {
        initData->TierData.WeaponId = 8;
        initData->TierData.Health = 100;
    }
    initData->BehaviourSet = set ? std::move(set) : std::make_shared<BotBehaviourSet>();
    initData->RoomMember = stub->NewMember(team, isPlayerAlly);
    GameObject* points = GameObject::Find("SpawnPoints");
    // The point hangs directly under SpawnPoints, outside the three containers and the fixture's
    // point lists.
    initData->SpawnPoint = Point("BotPoint", points, position, yaw);
    return stub->SpawnBot(initData, true);
}

std::shared_ptr<RoomMember> BotArena::AddMember(const glm::vec3& position, Team team, bool isBot) {
    GameObject* body = GameObject::Create("Member");
    body->transform().SetPosition(position);
    auto member =
        std::make_shared<RoomMember>("Member" + std::to_string(_memberIds), team, _memberIds, isBot, false);
    // Name and id share one number, the first being Member500 with id 500, so the counter moves
    // only after both are read.
    ++_memberIds;
    member->UpdateAfterSpawn(body, body);
    manager->RoomMembersController()->TryAdd(member);
    return member;
}

}  // namespace zr::test
