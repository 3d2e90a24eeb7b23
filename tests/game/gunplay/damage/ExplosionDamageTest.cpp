// Explosions: every enemy of the thrower within the radius and not behind a wall; the player by
// distance, a bot in full; a projectile's blast with its shot's numbers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/gunplay/damage/zr_ExplosionDamage.h"
#include "kit/projectile/Projectile.h"
#include "tests/game/gunplay/damage/DamageScene.h"

namespace zr {
namespace {

// Drives zr_ExplosionDamage against a TDM match whose thrower is Bot_1 of Team2, with victims
// registered as members of either team. A blast reaches its victims through the match's member
// list, so each target needs a RoomMember bound to its object before the explosion runs. The first
// two tests set the blast's numbers by hand, while the last lets a projectile's explosion event
// supply them. The match and thrower are made anew in SetUp, so no member carries over between
// tests.
class ExplosionDamageTest : public test::DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        match = Match(GameMode::TDM);
        thrower = Member("Bot_1", 1, Team::Team2, nullptr, true);
    }
    // The member of that id, added when new, alive in `object`.
    RoomMember* Member(const char* name, int id, Team team, GameObject* object, bool bot) {
        RoomMembersController& members = *match->RoomMembersController();
        // Name, team and bot flag count only for a new id. With a known id the existing member
        // stays and just gets the new object, which lets the distance cases reuse id 1001 for each
        // fresh player.
        if (!members.Get(id)) members.TryAdd(std::make_shared<RoomMember>(name, team, id, bot, !bot));
        RoomMember* member = members.Get(id);
        member->UpdateAfterSpawn(object, object);
        return member;
    }
    zr_ExplosionDamage* Blast(glm::vec3 at, float damage = 100, float radius = 5) {
        // The fields are filled in between BeginBatch and EndBatch, so the blast has its damage,
        // radius and thrower before the two ticks in which it goes off.
        engine->BeginBatch();
        GameObject* object = GameObject::Create("Explosion");
        object->transform().SetPosition(at);
        auto* blast = object->AddComponent<zr_ExplosionDamage>();
        blast->explosionDamage = damage;
        blast->explosionRadius = radius;
        blast->ActorViewID = 1;
        blast->isFromBot = true;
        blast->BotName = "Bot_1";
        blast->WeaponID = 10;
        engine->EndBatch();
        Tick(2);
        return blast;
    }
    zr_GameManager* match = nullptr;
    RoomMember* thrower = nullptr;
};

TEST_F(ExplosionDamageTest, ThePlayerTakesTheDamageScaledByDistanceAndNothingAtTheEdge) {
    struct Case {
        float distance, health;
    };
    // With damage 100 and radius 5, two metres away costs 100 x (5 - 2) / 5 = 60 and leaves 40. At
    // exactly 5 the factor is 0, and 6 lies outside.
    for (const Case& c : {Case{2, 40}, Case{5, 100}, Case{6, 100}}) {
        SCOPED_TRACE(c.distance);
        auto* player = Player({0, 0, 0});
        player->_armor->armorPoints = 100;
        Member("Player", 1001, Team::Team1, &player->gameObject(), false);
        Blast({c.distance, 0, 0});
        EXPECT_EQ(player->health, c.health) << "explosions are not armoured";
        EXPECT_EQ(player->_armor->armorPoints, 100);
        if (c.distance == 2) {
            EXPECT_EQ(player->lastDamageGiverActor, "Bot_1");
        }
        Object::Destroy(&player->gameObject());
        Tick();
    }
}

TEST_F(ExplosionDamageTest, ABotTakesTheFullDamageAndAWallShieldsWhoIsBehindIt) {
    GameObject* enemy = GameObject::Create("Bot_3");
    auto* health = enemy->AddComponent<test::RecordingBotHealth>();
    Member("Bot_3", 3, Team::Team1, enemy, true);
    GameObject* ally = GameObject::Create("Bot_4");
    auto* allyHealth = ally->AddComponent<test::RecordingBotHealth>();
    Member("Bot_4", 4, Team::Team2, ally, true);
    // Just inside the radius of 5. Scaled by distance the bot would lose only 2, so the recorded
    // 100 shows that bots skip the scaling.
    Blast({4.9f, 0, 0});
    ASSERT_EQ(health->hits.size(), 1u);
    EXPECT_EQ(health->hits[0], 100);
    EXPECT_EQ(health->weapons[0], "Grenade") << "a blast without a weapon name";
    EXPECT_TRUE(allyHealth->hits.empty()) << "the thrower's team mate";

    GameObject* wall = GameObject::Create("Wall");
    // The wall spans x from 1.85 to 2.15, between the blast at x = 4 and the bot at the origin.
    // The blast is within its radius, so only the wall can stop a second hit.
    wall->transform().SetPosition({2, 0.5f, 0});
    wall->AddComponent<BoxCollider>()->SetSize({0.3f, 3, 3});
    Blast({4, 0.5f, 0});
    EXPECT_EQ(health->hits.size(), 1u) << "behind the wall";
}

TEST_F(ExplosionDamageTest, AProjectilesBlastTakesItsShot) {
    auto* player = Player({0, 0, 0});
    Member("Player", 1001, Team::Team1, &player->gameObject(), false);
    GameObject* grenade = GameObject::Create("Grenade");
    grenade->transform().SetPosition({3, 0, 0});
    auto* projectile = grenade->AddComponent<Projectile>();
    projectile->explosionRadius = 6;
    projectile->explosionEffect = "";
    ProjectileData shot;
    shot.damage = 90;
    shot.weaponId = 10;
    shot.shooterViewId = 1;
    shot.shooterName = "Bot_1";
    projectile->SetUp(shot);
    // Without a pool the game arms an explosion object the test makes for the effect.
    engine->BeginBatch();
    // This blast gets no damage, radius or thrower of its own, so everything checked below must
    // come from the projectile through the event.
    auto* blast = GameObject::Create("Explosion")->AddComponent<zr_ExplosionDamage>();
    blast->transform().SetPosition({3, 0, 0});
    engine->EndBatch();
    // The checks follow with no tick in between, because the explosion takes place while the event
    // is being raised.
    Projectile::onExploded().Raise(*projectile, {3, 0, 0}, &blast->gameObject());
    EXPECT_TRUE(blast->hasExploded());
    EXPECT_TRUE(blast->isFromBot);
    // The shot carries only the shooter's name. The team comes from the member registered as Bot_1
    // in SetUp.
    EXPECT_EQ(blast->AITeam, Team::Team2);
    EXPECT_EQ(player->health, 100 - 45) << "90 x (6 - 3) / 6";
}

}  // namespace
}  // namespace zr
