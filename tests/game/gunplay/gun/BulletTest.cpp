// A bullet's flight and what its hit does: decals on surfaces, hit records with the fall-off
// for hit boxes, a bot's hit on the player, and the shots that must do nothing.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/EffectRotations.h"
#include "game/gunplay/gun/zr_Bullet.h"
#include "game/match/RoomMember.h"
#include "game/match/ZOLTPlayer.h"
#include "game/weapons/DamageData.h"
#include "game/weapons/IZOLTDamageable.h"
#include "kit/pool/ObjectPool.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Fires pooled bullets at box and capsule targets and reads what arrives in TakesHits, which keeps
// a copy of every damage it receives. Fire takes a bullet from the pool, turns it along the flight
// and hands it the fixture's shot data, so a test changes that data before firing. Bullets need
// time to fly, and every test runs frames before it looks at the result. The target's tag and
// layer, the shooter, the network flag and a bot's name decide whether a hit hurts.
class TakesHits : public Component, public IZOLTDamageable {
public:
    std::vector<DamageData> hits;
    void ReceiveDamage(DamageData& damage) override { hits.push_back(damage); }
};

class BulletTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        pool->AddTemplate("bullet", "Effects/Bullet", 2);
        pool->AddTemplate("decalc", "Effects/Decal", 1);
        pool->AddTemplate("blood", "Effects/Blood", 1);
        shooter.Name = "Player";
        data.Damage = 30;
        data.distanceDamageReducing = 0.9f;
        data.headDamageCoef = 2;
        data.Speed = 200;
        data.WeaponID = 8;
        // Points at the fixture's own record, which lives as long as the test. Tests set it to
        // null to fire a shot without a shooter.
        data.ZOLTActor = &shooter;
    }
    GameObject* Target(const char* name, const char* tag, int layer, const glm::vec3& at) {
        GameObject* target = GameObject::Create(name);
        target->SetTag(tag);
        target->SetLayer(layer);
        target->transform().SetPosition(at);
        // Half a metre thick, so the face a bullet meets lies 0.25 m in front of the position
        // given.
        target->AddComponent<BoxCollider>()->SetSize({2, 2, 0.5f});
        return target;
    }
    zr_Bullet* Fire(const glm::vec3& from, const glm::vec3& direction) {
        GameObject* bullet = pool->Instantiate("bullet", from, LookRotation(direction));
        auto* flight = bullet->GetComponent<zr_Bullet>();
        flight->SetUp(data);
        // Returned before any frame has run, so a caller can still call AISetUp while the bullet
        // is at its start.
        return flight;
    }
    ObjectPool* pool = nullptr;
    ZOLTPlayer shooter;
    BulletData data;
};

TEST_F(BulletTest, ABulletFliesToTheWallLeavesADecalThereAndGoesBack) {
    GameObject* wall = Target("Wall", "Concrete", Layers::Default, {0, 1, 20});
    std::vector<glm::vec3> hits;
    auto counted = zr_Bullet::onBulletHit().Scoped([&](const zr_Bullet&, const RaycastHit& hit) { hits.push_back(hit.point); });
    zr_Bullet* bullet = Fire({0, 1, 0}, {0, 0, 1});
    Run(0.05f);
    EXPECT_TRUE(hits.empty()) << "10 m at 200 m/s in a twentieth of a second";
    // The total of 0.15 s is worth 30 m at 200 m/s, enough to reach the wall. Its near face is at
    // 20 - 0.25 = 19.75.
    Run(0.1f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].z, 19.75f, 1e-3f);
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    // The bullet goes back to the pool at once, but the decal stays in use, parented to the wall
    // so that it would move with it.
    ASSERT_EQ(pool->BusyCount("decalc"), 1);
    EXPECT_EQ(wall->transform().childCount(), 1) << "the decal sticks to what was hit";
}

TEST_F(BulletTest, AHitBoxGetsTheDamageReducedByTheDistanceFromTheShooter) {
    struct Case {
        const char* tag;
        int layer;
        float distance;
        float damage;
    };
    // 30 × 0.9^(25/10) = 23.05: whole numbers only.
    for (const Case& c : {Case{"AI", Layers::HitBox, 25, 23}, Case{"AI", Layers::HitBox, 9.9f, 30},
                          Case{"BodyPart", Layers::Player, 25, 23}}) {
        GameObject* box = Target("Bot", c.tag, c.layer, {0, 1, c.distance});
        auto* taker = box->AddComponent<TakesHits>();
        Fire({0, 1, 0}, {0, 0, 1});
        Run(0.3f);
        ASSERT_EQ(taker->hits.size(), 1u) << c.tag << " at " << c.distance;
        const DamageData& hit = taker->hits[0];
        EXPECT_FLOAT_EQ(hit.Damage, c.damage) << c.tag << " at " << c.distance;
        EXPECT_FLOAT_EQ(hit.HeadDamageCoef, 2);
        EXPECT_EQ(hit.From, "Player");
        EXPECT_EQ(hit.Cause, DamageCause::Player);
        EXPECT_EQ(hit.GunID, 8);
        // Direction carries a position, as for explosions. It is the shot's recorded origin, not
        // the muzzle one metre above it.
        EXPECT_EQ(hit.Direction, glm::vec3(0.0f)) << "from where the shooter stood";
        // Every case fires along the same line, so a box left standing would catch the next
        // bullet.
        Object::Destroy(box);
        Tick();
    }
    EXPECT_GE(pool->CopyCount("blood"), 1);
}

TEST_F(BulletTest, ShotsThatMustNotHurtDoNot) {
    // The target has the same name as the shooter, and that is what marks it as the shooter's own
    // body, since the record holds no object.
    GameObject* self = Target("Player", "AI", Layers::HitBox, {0, 1, 10});
    auto* mine = self->AddComponent<TakesHits>();
    Fire({0, 1, 0}, {0, 0, 1});
    Run(0.2f);
    EXPECT_TRUE(mine->hits.empty()) << "a shooter cannot hit itself";

    // Five metres to the side, so the first target, which reaches only from -1 to 1 in x, is out
    // of the way.
    GameObject* bot = Target("Bot", "AI", Layers::HitBox, {5, 1, 10});
    auto* taker = bot->AddComponent<TakesHits>();
    data.ZOLTActor = nullptr;
    // Capturing starts before the shot, because the warning about the absent shooter is logged
    // while the shot is set up or flies.
    LogCapture log;
    Fire({5, 1, 0}, {0, 0, 1});
    Run(0.2f);
    EXPECT_TRUE(taker->hits.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ZOLT actor has not been assigned"));

    // The shooter is put back so that the network flag is the only reason left for the shot to do
    // nothing.
    data.ZOLTActor = &shooter;
    data.isNetwork = true;
    Fire({5, 1, 0}, {0, 0, 1});
    Run(0.2f);
    EXPECT_TRUE(taker->hits.empty()) << "a remote copy's shot deals nothing";
}

TEST_F(BulletTest, ABotsBulletHurtsThePlayerWholeAndArmouredButNotAnAllysShot) {
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    player->SetLayer(Layers::Player);
    player->transform().SetPosition({0, 0, 10});
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.4f);
    auto* health = player->AddComponent<TakesHits>();
    // With the fall-off used for hit boxes, 50 m would leave 30 x 0.9^5, about 17.7. The full 30
    // shows that the player's capsule is treated differently.
    data.Position = {0, 1, -40};  // 50 m away: no fall-off on the player's capsule
    RoomMember bot("Sarah", Team::Team2, 3, true, false);
    zr_Bullet* shot = Fire({0, 1, 0}, {0, 0, 1});
    // Must come before the frames run: the capsule is less than 10 m away, which the bullet covers
    // in under 0.05 s, and the hit needs the bot's name by then.
    shot->AISetUp(bot);
    Run(0.2f);
    ASSERT_EQ(health->hits.size(), 1u);
    EXPECT_FLOAT_EQ(health->hits[0].Damage, 30);
    EXPECT_TRUE(health->hits[0].IsInArmor);
    EXPECT_EQ(health->hits[0].Cause, DamageCause::Bot);
    EXPECT_EQ(health->hits[0].From, "Sarah");

    // The same shot without AISetUp. It reaches the same capsule, so an unchanged count shows that
    // the hit was dropped and not that the bullet missed.
    zr_Bullet* unnamed = Fire({0, 1, 0}, {0, 0, 1});
    (void)unnamed;
    Run(0.2f);
    EXPECT_EQ(health->hits.size(), 1u) << "a shot without a bot's name is not a bot's hit";
}

TEST_F(BulletTest, AHitPushesALooseBody) {
    GameObject* crate = Target("Crate", "Wood", Layers::Default, {0, 1, 8});
    auto* body = crate->AddComponent<Rigidbody>();
    // Without gravity the crate stays in the bullet's path, and the impact is the only thing that
    // can set it moving.
    body->SetUseGravity(false);
    data.ImpactForce = 50;
    Fire({0, 1, 0}, {0, 0, 1});
    Run(0.1f);
    EXPECT_GT(body->velocity().z, 0.1f);
}

}  // namespace
}  // namespace zr
