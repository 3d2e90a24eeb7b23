// Grenades and launched rounds: a fuse, an impact, the explosion effect and the event that tells
// the match.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/pool/ObjectPool.h"
#include "kit/projectile/Projectile.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class ProjectileTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The effect has a name and no components; the tests need only its transform, to see where
        // it was placed.
        std::ofstream(dir / "Boom.json") << R"({"name": "Boom"})";
        Resources::SetRoot(dir.path());
        GameObject::Create("Pool")->AddComponent<ObjectPool>()->AddTemplate("explosion", "Boom", 1);
        // The event is static and not tied to one projectile, so a single handler records every
        // explosion in the test. The three vectors grow together, and index 0 in each is the same
        // explosion.
        exploded = Projectile::onExploded().Scoped([this](const Projectile& p, const glm::vec3& at, GameObject* effect) {
            positions.push_back(at);
            weapons.push_back(p.data().weaponId);
            effects.push_back(effect);
        });
    }
    Projectile* Round(const glm::vec3& at, float speed, float fuse, bool impact) {
        GameObject* round = GameObject::Create("Round");
        round->SetLayer(Layers::Projectile);
        round->transform().SetPosition(at);
        round->AddComponent<SphereCollider>()->SetRadius(0.05f);
        auto* body = round->AddComponent<Rigidbody>();
        // Without gravity a round keeps its height: the grenade launched at speed 0 stays at its
        // start, and the fast one flies level at the wall.
        body->SetUseGravity(false);
        // At 40 units a second a step of 0.02 s would cover 0.8 units, more than the wall's
        // thickness of 0.5, so testing only the end positions could miss it.
        body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        auto* projectile = round->AddComponent<Projectile>();
        projectile->launchSpeed = speed;
        projectile->fuseTime = fuse;
        projectile->explodeOnImpact = impact;
        ProjectileData data;
        data.weaponId = 11;
        projectile->SetUp(data);
        return projectile;
    }
    test::TempDir dir;
    std::vector<glm::vec3> positions;
    std::vector<int> weapons;
    std::vector<GameObject*> effects;
    // Declared after the vectors, so it is destroyed before them; its handler captures this and
    // writes into them.
    Subscription exploded;
};

TEST_F(ProjectileTest, AFusedGrenadeExplodesWhenItsFuseBurnsDown) {
    // A Handle compares equal to null once its object is destroyed, which the last check relies
    // on; a raw pointer would dangle there.
    Handle<Projectile> grenade = Round({0, 1, 0}, 0, 2.5f, false);
    Run(2.4f);
    EXPECT_TRUE(positions.empty());
    Run(0.2f);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(weapons[0], 11);
    ASSERT_NE(effects[0], nullptr);
    EXPECT_EQ(effects[0]->transform().position(), positions[0]) << "the explosion is where the grenade was";
    EXPECT_EQ(grenade, nullptr) << "the grenade is gone";
}

TEST_F(ProjectileTest, ARoundThatExplodesOnImpactExplodesAtTheWall) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1, 10});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.5f});
    // The fuse is 0 here, yet the round must fly for about 0.24 s to reach the wall, so a zero
    // fuse may not set it off at launch.
    Round({0, 1, 0}, 40, 0, true);
    Run(1.0f);
    ASSERT_EQ(positions.size(), 1u);
    // The wall is centred at z = 10 and 0.5 thick, so its near face is at 9.75. The tolerance
    // leaves room for the round's radius and its movement within a step.
    EXPECT_NEAR(positions[0].z, 9.75f, 0.3f);
}

}  // namespace
}  // namespace zr
