/*
 * Builds the scene the gun tests run in and puts an armed player into it. SetUp lays out the
 * world, the pools and the labels but makes no player; Arm does that and fills in the player and
 * gun manager that Gun and Draw rely on, so a test calls Arm before either. From then on each
 * bullet spawned by one of the guns raises one shared counter, whichever gun fired it.
 */
#include "tests/game/gunplay/gun/GunFixture.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_WeaponHud.h"
#include "game/weapons/SceneObjectPool.h"
#include "kit/pool/ObjectPool.h"
#include "kit/weapons/Crosshair.h"

namespace zr::test {
namespace {

void Box(const char* name, const glm::vec3& centre, const glm::vec3& size, const char* tag) {
    GameObject* box = GameObject::Create(name);
    box->SetTag(tag);
    box->transform().SetPosition(centre);
    box->AddComponent<BoxCollider>()->SetSize(size);
}

}  // namespace

void GunTest::SetUp() {
    EngineTest::SetUp();
    RegisterGameTypes();
    Input::AddDriver(input);
    // Centred half a unit below zero and one unit thick, so its top lies at y = 0, where Arm
    // places the player. In the same way the wall, centred at z = 15.5 and one unit deep, has its
    // near face at 15.
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60}, "Concrete");
    Box("Wall", {0, 5, 15.5f}, {60, 10, 1}, "Concrete");
    auto* pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    pool->AddTemplate("bullet", "Effects/Bullet", 16);
    pool->AddTemplate("decalc", "Effects/Decal", 4);
    pool->AddTemplate("blood", "Effects/Blood", 2);
    pool->AddTemplate("explosion", "Effects/Explosion", 1);
    engine->BeginBatch();
    auto* characters = GameObject::Create("SceneObjectPool")->AddComponent<SceneObjectPool>();
    characters->PoolableTemplates.push_back({"Characters/Character_1/Arms/Character_1_Arms", 0, 1, {}, {}, {}});
    engine->EndBatch();
    GameObject* hud = GameObject::Create("Hud");
    auto* labels = hud->AddComponent<zr_WeaponHud>();
    magazine = GameObject::Create("Magazine", &hud->transform())->AddComponent<Label>();
    reserve = GameObject::Create("Reserve", &hud->transform())->AddComponent<Label>();
    GameObject::Create("Crosshair", &hud->transform())->AddComponent<Crosshair>();
    labels->MagazineDesktop = magazine;
    labels->Reserve = reserve;
}

void GunTest::Arm(const std::vector<int>& ids) {
    // Handed over before the player is made, because the manager comes with the template and takes
    // its weapons from this call.
    zr_GunManager::SetNextLoadout(ids);
    player = Resources::LoadPrefab("Characters/Player_Team1")->Instantiate({0, 0, 0}, glm::quat(1, 0, 0, 0));
    guns = player->GetComponentInChildren<zr_GunManager>();
    ASSERT_NE(guns, nullptr);
    // The order matters: Gun() dereferences the current gun, so it is only asked once the manager
    // is ready.
    ASSERT_TRUE(RunUntil([&] { return guns->isReady() && Gun().CanFire; }));
    for (const auto& gun : guns->Guns())
        gun->BulletSpawned.Subscribe([this](GameObject&) { ++bulletsSpawned; });
}

zr_Gun& GunTest::Draw(int index) {
    guns->ChangeCurrentWeaponTo(index);
    // The index is checked as well as the switching flag, since the flag could still be down from
    // before the change. This is an EXPECT because a fatal assertion needs a function returning
    // void, and Draw returns a reference.
    EXPECT_TRUE(RunUntil([&] { return !guns->isSwitching() && guns->CurrentIndex() == index && Gun().CanFire; }));
    return Gun();
}

}  // namespace zr::test
