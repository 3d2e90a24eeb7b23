// A bot's hit boxes: what they hand the bot's health for a bullet and for a knife blow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/gunplay/damage/IAIShooterHealth.h"
#include "game/gunplay/damage/zr_AIHitBox.h"
#include "game/match/ZOLTPlayer.h"
#include "game/weapons/DamageData.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Feeds hit boxes directly with damage records and knife blows, with no bullet or physics, and
// checks what reaches the bot's health. The recording health stands on the bot and the two boxes
// hang below it as children, so a call on a box ends as an entry in its lists. Hits and sounds are
// kept in the order they arrive, which lets a test match the first entry to its first call.
struct RecordingHealth : Component, IAIShooterHealth {
    struct Hit {
        float damage;
        std::string weapon;
        int dealer;
        bool fromBot, isHead;
        int box;
    };
    std::vector<Hit> hits;
    std::vector<std::pair<bool, bool>> sounds;
    void DoDamage(float damage, const std::string& weaponName, const glm::vec3&, int dealer, bool fromBot,
                  Team, bool isHead, int hitBoxId) override {
        hits.push_back({damage, weaponName, dealer, fromBot, isHead, hitBoxId});
    }
    void PlayHitSound(bool head, bool isFromBot) override { sounds.emplace_back(head, isFromBot); }
};

class AIHitBoxTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bot = GameObject::Create("Bot_1");
        health = bot->AddComponent<RecordingHealth>();
        body = Box("Spine", false, 0);
        head = Box("Head", true, 1);
        player.Name = "Player";
        player.isRealPlayer = true;
    }
    // The box is made as a child of the bot and is given no health, so its hits have to find the
    // recorder on the object above it.
    zr_AIHitBox* Box(const char* name, bool isHead, int id) {
        auto* box = GameObject::Create(name, &bot->transform())->AddComponent<zr_AIHitBox>();
        box->isHead = isHead;
        box->ID = id;
        return box;
    }
    // The head coefficient of 2 should show only on the head box, and gun 8 should come out as the
    // name "Weapon_8". The record keeps a pointer to the fixture's player, which outlives the
    // shots of a test.
    DamageData Shot(float damage) {
        DamageData d;
        d.Damage = damage;
        d.HeadDamageCoef = 2;
        d.GunID = 8;
        d.ActorViewID = 1001;
        d.ZOLTActor = &player;
        return d;
    }
    GameObject* bot = nullptr;
    RecordingHealth* health = nullptr;
    zr_AIHitBox *body = nullptr, *head = nullptr;
    ZOLTPlayer player;
};

TEST_F(AIHitBoxTest, TheHeadBoxAppliesTheTierCoefficientAndTheBodyBoxDoesNot) {
    DamageData onBody = Shot(23), onHead = Shot(23);
    body->ReceiveDamage(onBody);
    head->ReceiveDamage(onHead);
    ASSERT_EQ(health->hits.size(), 2u);
    EXPECT_EQ(health->hits[0].damage, 23);
    EXPECT_FALSE(health->hits[0].isHead);
    EXPECT_EQ(health->hits[0].box, 0);
    // The head box doubles the shot, 23 x 2 = 46, while the same coefficient left the body's 23
    // alone.
    EXPECT_EQ(health->hits[1].damage, 46);
    EXPECT_TRUE(health->hits[1].isHead);
    EXPECT_EQ(health->hits[1].box, 1);
    for (const auto& hit : health->hits) {
        EXPECT_EQ(hit.weapon, "Weapon_8");
        EXPECT_EQ(hit.dealer, 1001);
        EXPECT_FALSE(hit.fromBot) << "the player's record is a real player";
    }
    // Each pair is head first and from a bot second, in the order of the two shots.
    EXPECT_EQ(health->sounds, (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}}));
}

TEST_F(AIHitBoxTest, ABotsShotIsMarkedAsFromABotAndSoundsPositional) {
    ZOLTPlayer shooter;
    shooter.Name = "Bot_2";
    shooter.isRealPlayer = false;
    DamageData d = Shot(10);
    // The shooter's record and the cause are both changed to a bot's, so the two agree as they do
    // for the player's shots.
    d.ZOLTActor = &shooter;
    d.Cause = DamageCause::Bot;
    body->ReceiveDamage(d);
    ASSERT_EQ(health->hits.size(), 1u);
    EXPECT_TRUE(health->hits[0].fromBot);
    EXPECT_EQ(health->sounds.back(), std::make_pair(false, true));
}

TEST_F(AIHitBoxTest, AKnifeOnTheHeadDealsExactlyAHundredAndOnTheBodyItsDamage) {
    // A knife calls DoDamage itself and brings no head coefficient. The head box replaces the 35
    // with a fixed 100 instead of multiplying it.
    head->DoDamage(35, "Weapon_9", {}, 1001, false, Team::Team1);
    body->DoDamage(35, "Weapon_9", {}, 1001, false, Team::Team1);
    ASSERT_EQ(health->hits.size(), 2u);
    EXPECT_EQ(health->hits[0].damage, 100);
    EXPECT_EQ(health->hits[1].damage, 35);
    EXPECT_EQ(health->hits[0].weapon, "Weapon_9");
}

TEST_F(AIHitBoxTest, ANegativeWeaponIdNamesTheKillFeedsCustomIcon) {
    // The source is set on the class, so no box is involved. The sign is dropped to get the index:
    // -2 asks for icon 2 and gets "cmd:Barrel", while -3 asks for icon 3, which has no name here,
    // and ends as "Weapon_0".
    zr_AIHitBox::SetCustomIconNameSource(
        [](int index) { return index == 2 ? std::string("Barrel") : std::string(); });
    EXPECT_EQ(zr_AIHitBox::WeaponNameFor(-2), "cmd:Barrel");
    EXPECT_EQ(zr_AIHitBox::WeaponNameFor(-3), "Weapon_0")
        << "an icon the feed lacks falls back to the record";
    EXPECT_EQ(zr_AIHitBox::WeaponNameFor(5), "Weapon_5");
}

TEST_F(AIHitBoxTest, AHealthGivenToTheBoxWinsOverTheOneAboveIt) {
    GameObject* other = GameObject::Create("Other");
    auto* given = other->AddComponent<RecordingHealth>();
    // The body box still hangs below the bot, so both healths are within its reach and the one set
    // by hand must take the hit alone.
    body->SetHealthController(*given);
    DamageData d = Shot(5);
    body->ReceiveDamage(d);
    EXPECT_EQ(given->hits.size(), 1u);
    EXPECT_TRUE(health->hits.empty());
}

}  // namespace
}  // namespace zr
