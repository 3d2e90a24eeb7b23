// A small match for damage tests: the player's record, a shooter's bullet fired along +z, a bot
// hit box or a player with health and armour to receive it.
#pragma once

#include <filesystem>
#include <fstream>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "game/GameTypes.h"
#include "game/gunplay/damage/ArmorManager.h"
#include "game/gunplay/damage/IAIShooterHealth.h"
#include "game/gunplay/damage/zr_AIHitBox.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/gunplay/gun/zr_Bullet.h"
#include "game/match/BattleData.h"
#include "game/match/IGameModeLogic.h"
#include "game/match/RoomMember.h"
#include "game/match/RoomMembersController.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/BulletData.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

struct RecordingBotHealth : Component, IAIShooterHealth {
    std::vector<float> hits;
    std::vector<std::string> weapons;
    void DoDamage(float damage, const std::string& weaponName, const glm::vec3&, int, bool, Team, bool,
                  int) override {
        hits.push_back(damage);
        weapons.push_back(weaponName);
    }
    void PlayHitSound(bool, bool) override {}
};

class DamageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        data->SpawnProtectedTime = 0;
        data->useCountDownOnStart = false;
        zr_GameData::SetInstance(data);
        shooter.Name = "Player";
        shooter.isRealPlayer = true;
    }

    // A shot of `damage` with fall-off base `coef` from a shooter standing at the origin.
    BulletData Shot(float damage, float coef = 1, float headCoef = 1) {
        BulletData b;
        b.Damage = damage;
        b.distanceDamageReducing = coef;
        b.headDamageCoef = headCoef;
        b.Speed = 300;
        b.ZOLTActor = &shooter;
        b.ActorViewID = 1001;
        return b;
    }
    // Fires `shot` from `from` along +z and runs until it has hit (or 1 s passed).
    zr_Bullet* Fire(const BulletData& shot, glm::vec3 from = {0, 1, 0}, const RoomMember* bot = nullptr) {
        GameObject* object = GameObject::Create("bullet");
        object->transform().SetPosition(from);
        auto* bullet = object->AddComponent<zr_Bullet>();
        bullet->SetUp(shot);
        if (bot) bullet->AISetUp(*bot);
        for (int i = 0; i < 60 && !bullet->hasHit; ++i) Tick();
        return bullet;
    }
    // A bot whose hit box object stands at `origin`: a 1 m box whose front face is `front`
    // metres before its origin.
    RecordingBotHealth* Bot(glm::vec3 origin, bool head = false, float front = 0.3f) {
        GameObject* bot = GameObject::Create("Bot_1");
        auto* health = bot->AddComponent<RecordingBotHealth>();
        GameObject* box = GameObject::Create(head ? "Head" : "Spine", &bot->transform());
        box->SetTag("AI");
        box->SetLayer(Layers::HitBox);
        box->transform().SetPosition(origin);
        auto* collider = box->AddComponent<BoxCollider>();
        collider->SetSize({1, 1, 2 * front});
        box->AddComponent<zr_AIHitBox>()->isHead = head;
        return health;
    }
    // A player standing at `feet`: capsule, health and armour, made in one batch so the
    // fields below are in place before it wakes.
    zr_PlayerHealthManager* Player(glm::vec3 feet, bool isMine = true, const char* name = "Player") {
        engine->BeginBatch();
        GameObject* player = GameObject::Create(name);
        player->SetTag("Player");
        player->SetLayer(Layers::Player);
        player->transform().SetPosition(feet);
        auto* capsule = player->AddComponent<CharacterController>();
        capsule->SetCenter({0, 0.9f, 0});
        player->AddComponent<ArmorManager>();
        auto* health = player->AddComponent<zr_PlayerHealthManager>();
        health->isMine = isMine;
        health->protecTime = 0;
        health->StartRegenerateIn = 4;
        engine->EndBatch();
        Tick();  // Start: full health, armour from the inventory
        return health;
    }

    struct NoPoints : IGameModeLogic {
        void SetPoint(int, Team) override {}
    };
    // A match of `mode` that spawns no one by itself, with its room members.
    zr_GameManager* Match(GameMode mode = GameMode::TDM) {
        BattleData::currentGameMode = mode;
        engine->BeginBatch();
        auto* manager = GameObject::Create("GameManager")->AddComponent<zr_GameManager>();
        const nlohmann::json fields = {{"spawnPlayerOnStart", false}};
        manager->Deserialize(FieldReader(fields, "test"));
        engine->EndBatch();
        manager->IsGameMode(mode, &logic);
        Tick();
        return manager;
    }
    // The game's assets plus a player template "Test/Player" the game manager spawns; a second
    // call replaces the template.
    void UsePlayerTemplate(const nlohmann::json& player) {
        for (const auto& entry : std::filesystem::directory_iterator(ZR_TEST_ASSETS_DIR)) {
            const std::filesystem::path link = assets / entry.path().filename().string();
            if (!std::filesystem::is_symlink(link)) std::filesystem::create_symlink(entry.path(), link);
        }
        std::filesystem::create_directories(assets / "Test");
        std::ofstream(assets / "Test/Player.json") << player.dump();
        Resources::SetRoot(assets.path());
        data->Player1 = data->Player2 = "Test/Player";
    }
    static nlohmann::json PlayerTemplate() {
        return {{"name", "Player"},
                {"tag", "Player"},
                {"layer", 8},
                {"components",
                 {{{"type", "CharacterController"}, {"center", {0, 0.9, 0}}},
                  {{"type", "ArmorManager"}},
                  {{"type", "zr_PlayerHealthManager"}, {"KillCamTemplate", "Characters/KillCamera"}}}},
                {"children", {{{"name", "Eyes"}, {"position", {0, 1.6, 0}}}}}};
    }

    std::shared_ptr<zr_GameData> data = std::make_shared<zr_GameData>();
    ZOLTPlayer shooter;
    NoPoints logic;
    TempDir assets;
};

}  // namespace zr::test
