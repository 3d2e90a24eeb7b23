// The damage of one bullet from the shot to the health: fall-off over the distance from the
// shooter's root to the object hit, the hit boxes' multipliers and the armour.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/gunplay/damage/zr_BodyPartManager.h"
#include "game/gunplay/sight/SightController.h"
#include "game/profile/InventorySystem.h"
#include "tests/game/gunplay/damage/DamageScene.h"

namespace zr {
namespace {

using test::DamageTest;

// Fires real bullets at a bot's hit box, a player's capsule or a body with a box on each main
// bone, and compares the outcome with figures worked out by hand. On a bot the fall-off comes
// first and the head coefficient after it; on a player the armour takes its share before the
// health. DamageTest supplies the shots and targets, and BodyHitBoxTest adds the body. Where a
// test loops over cases with new targets, it destroys each one and ticks before the next shot.
TEST_F(DamageTest, FallOffCountsFromTheShootersRootToTheOriginOfTheObjectHit) {
    struct Case {
        float origin;  // metres from the shooter's root to the box's origin
        float front;   // metres the box's face stands before its origin
        float damage;
    };
    // Base 30 and fall-off 0.9: none under 10 m, 30 x 0.9^1.05 at 10.5 m even though the face
    // hit is at 9.5 m, 30 x 0.9^2.5 at 25 m.
    for (const Case& c : {Case{9.9f, 0.3f, 30}, Case{10.5f, 1.0f, 26}, Case{25, 0.3f, 23}}) {
        SCOPED_TRACE(c.origin);
        auto* health = Bot({0, 1, c.origin}, false, c.front);
        Fire(Shot(30, 0.9f), {0, 1, 0});
        ASSERT_EQ(health->hits.size(), 1u);
        // The fraction is dropped, not rounded: 30 x 0.9^1.05 is about 26.86 and arrives as 26.
        // Measured to the face at 9.5 m instead, that case would have given the full 30.
        EXPECT_EQ(health->hits[0], c.damage);
        // The boxes stand further away from case to case, so one left behind would stop the next
        // bullet before it reached its own target.
        Object::Destroy(&health->gameObject());
        Tick();
    }
}

TEST_F(DamageTest, AHeadHitOnABotTakesTheTiersCoefficientAfterTheFallOff) {
    auto* health = Bot({0, 1, 25}, true);
    Fire(Shot(30, 0.9f, 2));
    ASSERT_EQ(health->hits.size(), 1u);
    // At 25 m the 30 has fallen to about 23, and the head coefficient of 2 then makes it 46.
    EXPECT_EQ(health->hits[0], 46);
    EXPECT_EQ(health->weapons[0], "Weapon_0");
}

TEST_F(DamageTest, ABotsBulletOnThePlayersCapsuleIsSoakedByTheArmourFirst) {
    struct Case {
        int armour;
        int armourLeft;
        float healthLeft;
    };
    for (const Case& c : {Case{15, 0, 95}, Case{30, 10, 100}, Case{0, 0, 80}}) {
        SCOPED_TRACE(c.armour);
        auto* player = Player({0, 0, 8});
        ArmorManager* armour = player->_armor.Get();
        // Set after Player has returned, because its tick has already filled the armour from the
        // inventory and would have overwritten these values.
        armour->isHaveArmor = c.armour > 0;
        armour->maxArmor = 100;
        armour->armorPoints = c.armour;
        RoomMember bot("Bot_2", Team::Team2, 2, true, false);
        ZOLTPlayer botRecord;
        botRecord.Name = "Bot_2";
        botRecord.isRealPlayer = false;
        BulletData shot = Shot(20, 0.5f);  // a bot's shot on the capsule has no fall-off
        shot.ZOLTActor = &botRecord;
        // Passing the room member makes Fire set the bullet up as a bot's.
        Fire(shot, {0, 1, 0}, &bot);
        // With 15 points the armour takes 15 of the 20 and the health loses the other 5. With 30
        // it takes all 20 and keeps 10, and with none the health drops to 80.
        EXPECT_EQ(armour->armorPoints, c.armourLeft);
        EXPECT_EQ(player->health, c.healthLeft);
        EXPECT_EQ(player->lastDamageGiverActor, "Bot_2");
        Object::Destroy(&player->gameObject());
        Tick();
    }
}

// A match killed mid-way (the game stopped with kill -9) must not cost the armour item worn at the
// spawn: the stored inventory keeps it until its first hit spends it.
TEST_F(DamageTest, AWornArmourItemStaysInTheStoredInventoryUntilItsFirstHit) {
    InventorySystem& inventory = InventorySystem::Instance();
    // The stored count is read apart from the inventory's own count, since the two differ by one
    // while an unhit item is worn.
    const int stored = Prefs::GetInt(InventorySystem::ArmorCountKey);
    // Two items are needed: the first player's is spent, and one must be left for the second
    // player to put on.
    ASSERT_GT(stored, 1);
    auto* player = Player({0, 0, 8});
    ArmorManager* armour = player->_armor.Get();
    ASSERT_TRUE(armour->isHaveArmor);
    EXPECT_EQ(inventory.ArmorItemsCount(), stored - 1) << "worn";
    EXPECT_EQ(Prefs::GetInt(InventorySystem::ArmorCountKey), stored) << "still stored while never hit";

    RoomMember bot("Bot_2", Team::Team2, 2, true, false);
    ZOLTPlayer botRecord;
    botRecord.Name = "Bot_2";
    botRecord.isRealPlayer = false;
    BulletData shot = Shot(20, 0.5f);
    shot.ZOLTActor = &botRecord;
    Fire(shot, {0, 1, 0}, &bot);
    EXPECT_LT(armour->armorPoints, armour->maxArmor);
    EXPECT_EQ(Prefs::GetInt(InventorySystem::ArmorCountKey), stored - 1) << "spent by its first hit";
    // Further hits on the same item must not take another one from the store.
    Fire(shot, {0, 1, 0}, &bot);
    EXPECT_EQ(Prefs::GetInt(InventorySystem::ArmorCountKey), stored - 1) << "spent once";
    Object::Destroy(&player->gameObject());
    Tick();
    // The item was spent, so removing its wearer gives nothing back to the inventory's count.
    EXPECT_EQ(inventory.ArmorItemsCount(), stored - 1);

    // Never hit: the item goes back and nothing changed on disk.
    auto* untouched = Player({0, 0, 8});
    EXPECT_EQ(Prefs::GetInt(InventorySystem::ArmorCountKey), stored - 1);
    Object::Destroy(&untouched->gameObject());
    Tick();
    EXPECT_EQ(inventory.ArmorItemsCount(), stored - 1);
    EXPECT_EQ(Prefs::GetInt(InventorySystem::ArmorCountKey), stored - 1);
}

TEST_F(DamageTest, ADamageBelowNothingOrNotANumberNeitherHealsNorAddsArmour) {
    // Subtracting a negative damage would add points. A NaN fails every ordered comparison, so a
    // plain test for values at or below zero would let it through.
    for (float damage : {-5.0f, std::nanf(""), -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(damage);
        auto* player = Player({0, 0, 8});
        ArmorManager* armour = player->_armor.Get();
        armour->isHaveArmor = true;
        armour->maxArmor = armour->armorPoints = 100;
        // Half health leaves room for a wrongful healing to show.
        player->health = 50;
        RoomMember bot("Bot_2", Team::Team2, 2, true, false);
        ZOLTPlayer botRecord;
        botRecord.Name = "Bot_2";
        botRecord.isRealPlayer = false;
        BulletData shot = Shot(damage, 0.5f);
        shot.ZOLTActor = &botRecord;
        Fire(shot, {0, 1, 0}, &bot);
        EXPECT_EQ(armour->armorPoints, 100);
        // A NaN health fails this check too, since it is not less than 51.
        EXPECT_LT(player->health, 51) << "no more than a moment's regeneration";
        Object::Destroy(&player->gameObject());
        Tick();
    }
}

// The body template under a sparring player at 6 m: shots along +z at the head's and the left
// thigh's height.
class BodyHitBoxTest : public DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        dummy = Player({0, 0, 6}, false, "Dummy");
        dummy->gameObject().SetTag("Untagged");
        // With the capsule off, a shot meets the boxes on the bones instead of the capsule around
        // them.
        if (auto* capsule = dummy->GetComponent<CharacterController>()) capsule->SetEnabled(false);
        GameObject* body =
            Resources::Instantiate("Characters/Character_1/Body/Character_1_Body", &dummy->transform());
        ASSERT_NE(body, nullptr);
        body->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 180, 0))));
        // Added only once the body is in place, because the manager builds its boxes from the
        // colliders it finds on the bones as it is added.
        manager = body->AddComponent<zr_BodyPartManager>();
        dummy->BodyManager = manager;
        armour = dummy->_armor.Get();
        armour->isHaveArmor = true;
        armour->maxArmor = armour->armorPoints = 100;
        Tick();
    }
    // Gives a muzzle position at z = 0 with the bone's own x and y, so a bullet flying along +z
    // meets that bone. A bone's origin lies at its joint, so the height is shifted into the part
    // itself: up for the head, chest and spine, down for the thighs. The body must have the bone
    // asked for.
    glm::vec3 Aim(HumanBodyBones bone) const {
        const Transform* t = manager->animator()->GetBoneTransform(bone);
        glm::vec3 p = t->position();
        if (bone == HumanBodyBones::Head) p.y += 0.1f;
        if (bone == HumanBodyBones::Chest || bone == HumanBodyBones::Spine) p.y += 0.08f;
        if (bone == HumanBodyBones::RightUpperLeg || bone == HumanBodyBones::LeftUpperLeg) p.y -= 0.2f;
        return {p.x, p.y, 0};
    }
    zr_PlayerHealthManager* dummy = nullptr;
    zr_BodyPartManager* manager = nullptr;
    ArmorManager* armour = nullptr;
};

TEST_F(BodyHitBoxTest, TheBodyHasItsElevenBoxesWithTenTimesTheDamageOnTheHead) {
    ASSERT_EQ(manager->HitBoxs.size(), 11u);
    EXPECT_EQ(manager->HitBoxs.back().Bone, static_cast<int>(HumanBodyBones::Chest)) << "after the other ten";
    for (const BodyHitBox& box : manager->HitBoxs)
        EXPECT_EQ(box.DamageMultiplier, box.Bone == static_cast<int>(HumanBodyBones::Head) ? 10 : 1)
            << box.Bone;
    EXPECT_NE(manager->RightHand.Get(), nullptr);
    EXPECT_NE(manager->PelvisBone.Get(), nullptr);
}

TEST_F(BodyHitBoxTest, AHeadHitIsTenfoldAndArmouredALegHitPassesTheArmourUntouched) {
    // Shot's default fall-off base is 1, so distance takes nothing away. The head makes 8 into 80,
    // and the armour goes from 100 to 20.
    Fire(Shot(8), Aim(HumanBodyBones::Head));
    EXPECT_EQ(armour->armorPoints, 20) << "80 points soaked by the armour";
    EXPECT_EQ(dummy->health, 100);
    // The leg's multiplier is 1 and the armour does not cover it, so all 8 come off the health.
    Fire(Shot(8), Aim(HumanBodyBones::RightUpperLeg));
    EXPECT_EQ(armour->armorPoints, 20);
    EXPECT_EQ(dummy->health, 92);
    // Another 80 meets 20 points of armour; the 60 left over take the health from 92 to 32.
    Fire(Shot(8), Aim(HumanBodyBones::Head));
    EXPECT_EQ(armour->armorPoints, 0);
    EXPECT_EQ(dummy->health, 32) << "what the last 20 points could not hold";
}

TEST_F(BodyHitBoxTest, TheArmourCoversTheChestButNotTheBellyOrTheLegs) {
    using B = HumanBodyBones;
    struct Case {
        B bone;
        int armourTaken;
        float healthTaken;
    };
    for (const Case& c : {Case{B::Chest, 8, 0}, Case{B::Spine, 0, 8}, Case{B::RightUpperLeg, 0, 8}}) {
        SCOPED_TRACE(HumanBodyBoneName(c.bone));
        // All cases shoot the same dummy, so both values go back to 100 to keep the differences
        // below those of one shot.
        armour->armorPoints = 100;
        dummy->health = 100;
        Fire(Shot(8), Aim(c.bone));
        EXPECT_EQ(100 - armour->armorPoints, c.armourTaken);
        EXPECT_EQ(100 - dummy->health, c.healthTaken);
    }
}

TEST_F(BodyHitBoxTest, ThePlayersSightMarksAHitOnAnotherPlayerButNotTheHitThatKills) {
    engine->BeginBatch();
    GameObject* sight = GameObject::Create("Sight");
    sight->AddComponent<RectTransform>();
    auto* controller = sight->AddComponent<SightController>();
    GameObject* marker = GameObject::Create("Hit", &sight->transform());
    // The marker starts hidden, so finding it active later proves that the hit showed it.
    marker->SetActive(false);
    controller->hitReticle.reticle.entity = marker;
    engine->EndBatch();
    Tick();
    // Armour does not cover the thigh, so 60 comes straight off the health: the first shot leaves
    // 40 and the second kills.
    Fire(Shot(60), Aim(HumanBodyBones::RightUpperLeg));
    EXPECT_TRUE(marker->activeSelf()) << "a hit that leaves 40";
    // Hidden again by hand, or the marker of the first hit could still be showing when the second
    // is checked.
    marker->SetActive(false);
    Fire(Shot(60), Aim(HumanBodyBones::RightUpperLeg));
    EXPECT_TRUE(dummy->dead);
    EXPECT_FALSE(marker->activeSelf()) << "the killing hit shows no marker";
}

TEST_F(DamageTest, ABodyWithoutCollidersOrWithABoneMissingOneWarnsAndSetsUpWhatItCan) {
    // The capture has to begin before the managers are added, since they warn while being added.
    LogCapture log;
    // The arms alone give the manager no colliders to work with, so it warns and ends up with an
    // empty list.
    GameObject* bare = Resources::Instantiate("Characters/Character_1/Arms/Character_1_Arms");
    ASSERT_NE(bare, nullptr);
    auto* none = bare->AddComponent<zr_BodyPartManager>();
    EXPECT_TRUE(none->HitBoxs.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "This player has not been ragdolled yet."));

    GameObject* body = Resources::Instantiate("Characters/Character_1/Body/Character_1_Body");
    Transform* head = body->GetComponent<Animator>()->GetBoneTransform(HumanBodyBones::Head);
    // The head's collider must be gone before the manager is added, hence the tick after the
    // destroy. The other ten of the eleven boxes are still made.
    Object::Destroy(head->gameObject().GetComponent<Collider>());
    Tick();
    auto* manager = body->AddComponent<zr_BodyPartManager>();
    EXPECT_EQ(manager->HitBoxs.size(), 10u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The bone: Head doesn't have a collider."));
}

}  // namespace
}  // namespace zr
