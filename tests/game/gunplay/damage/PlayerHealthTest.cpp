// The player's health over a life: protection and the waiting match, death below 1,
// regeneration, the red overlay, falls, suicide, damage over time and the armour kept when
// never hit.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/profile/InventorySystem.h"
#include "kit/events/KitEvents.h"
#include "tests/game/gunplay/damage/DamageScene.h"

namespace zr {
namespace {

using test::DamageTest;

// Sends hits, falls, fire and suicide through zr_PlayerHealthManager and reads back its health,
// timers and armour. Most tests build their damage with Hit, which makes a bot's shot, and pass it
// as a named variable to GetDamage, whose effect can be checked at once. Protection, regeneration,
// the overlay and repeated damage depend on game time, so those tests run frames up to a limit and
// then past it. Whether a hit counts also depends on the match state, which must be Playing.
DamageData Hit(float damage, bool armoured = false) {
    DamageData d;
    d.Damage = damage;
    d.IsInArmor = armoured;
    d.From = "Bot_1";
    d.Cause = DamageCause::Bot;
    return d;
}

TEST_F(DamageTest, HitsAreRefusedDuringSpawnProtectionAndWhileTheMatchWaits) {
    zr_GameManager* match = Match();
    engine->BeginBatch();
    GameObject* root = GameObject::Create("Player");
    auto* player = root->AddComponent<zr_PlayerHealthManager>();
    // Set inside the batch so that the protection is in place from the player's first frame.
    player->protecTime = 2;
    engine->EndBatch();
    Tick();
    DamageData d = Hit(10);
    player->GetDamage(d);
    Run(1.0f);
    EXPECT_EQ(player->protecTime, 1);
    player->GetDamage(d);
    EXPECT_EQ(player->health, 100) << "protected for two seconds";
    Run(1.0f);
    EXPECT_FALSE(player->isProtectionEnable());
    // Protection has already run out here, so the waiting state alone refuses this hit. The same
    // hit then costs 10 once play starts.
    match->SetMatchState(MatchState::Waiting);
    player->GetDamage(d);
    EXPECT_EQ(player->health, 100) << "no damage while the match waits";
    match->SetMatchState(MatchState::Playing);
    player->GetDamage(d);
    EXPECT_EQ(player->health, 90);
}

TEST_F(DamageTest, TheStartCountdownRefusesHitsAndProtectionCountsFromPlay) {
    data->useCountDownOnStart = true;
    data->CountDownTime = 7;
    zr_GameManager* match = Match();
    ASSERT_EQ(match->GetMatchState(), MatchState::Starting);
    engine->BeginBatch();
    auto* player = GameObject::Create("Player")->AddComponent<zr_PlayerHealthManager>();
    player->protecTime = 5;
    engine->EndBatch();
    Tick();
    DamageData d = Hit(10);
    // Six of the seven countdown seconds pass. The protection must still be the full 5, or it
    // would be partly used up before play begins.
    Run(6.0f);
    player->GetDamage(d);
    EXPECT_EQ(player->health, 100) << "no hits during the countdown";
    EXPECT_EQ(player->protecTime, 5) << "protection waits for play";
    Run(1.5f);
    ASSERT_EQ(match->GetMatchState(), MatchState::Playing);
    player->GetDamage(d);
    EXPECT_EQ(player->health, 100) << "protected at the start of play";
    // About 0.5 s of play had passed, so this makes some 4.7 s. The protection drops by whole
    // seconds: four have gone and 5 - 4 = 1 is left.
    Run(4.2f);
    EXPECT_EQ(player->protecTime, 1);
    player->GetDamage(d);
    EXPECT_EQ(player->health, 100);
    Run(1.0f);
    player->GetDamage(d);
    EXPECT_EQ(player->health, 90) << "five seconds into play the protection is over";
}

TEST_F(DamageTest, HealthBelowOneIsDeath) {
    auto* player = Player({0, 0, 0}, false);
    int deaths = 0;
    auto died = player->Died.Scoped([&] { ++deaths; });
    // 1.5 - 1 leaves 0.5, which is above zero but below 1. That already counts as dead, and the
    // remainder is cleared to 0.
    player->health = 1.5f;
    DamageData d = Hit(1);
    player->GetDamage(d);
    EXPECT_TRUE(player->dead);
    EXPECT_EQ(player->health, 0);
    EXPECT_EQ(deaths, 1);
    player->GetDamage(d);
    EXPECT_EQ(deaths, 1) << "the dead take no more hits";
}

TEST_F(DamageTest, AKillingHitShowsZeroHealthNeverBelow) {
    auto* player = Player({0, 0, 0});
    auto* label = GameObject::Create("HealthText")->AddComponent<Label>();
    player->HealthTextUI = label;
    // Taken plainly from 100 this would leave -4, so both the health and the label show that the
    // value is held at 0.
    DamageData d = Hit(104);
    player->GetDamage(d);
    EXPECT_TRUE(player->dead);
    EXPECT_EQ(player->health, 0);
    EXPECT_EQ(label->text(), "0");
}

TEST_F(DamageTest, RegenerationWaitsItsDelayRunningAQuarterFasterThenAddsItsSpeed) {
    auto* player = Player({0, 0, 0});
    player->StartRegenerateIn = 2.3f;  // 2 s at 1.15 times the clock
    player->RegenerationSpeed = 10;
    DamageData d = Hit(50);
    player->GetDamage(d);
    ASSERT_EQ(player->health, 50);
    Run(1.9f);
    EXPECT_EQ(player->health, 50);
    // Now 3 s after the hit: 2 s of waiting and 1 s of healing at 10 a second, so 50 becomes about
    // 60. The margin of 1 allows for the frame in which healing starts.
    Run(1.1f);
    EXPECT_NEAR(player->health, 60, 1);
    // The missing 40 points need only 4 s, so the rest of the run would overshoot if the maximum
    // did not hold.
    Run(10);
    EXPECT_EQ(player->health, 100) << "never above the maximum";
}

TEST_F(DamageTest, TheRedOverlayRisesWithAHitAndFadesAway) {
    auto* player = Player({0, 0, 0});
    GameObject* overlay = GameObject::Create("Overlay");
    player->DamageAlpha = overlay->AddComponent<Image>();
    player->DamageAlpha->SetColor({1, 0, 0, 0});
    DamageData d = Hit(30);
    player->GetDamage(d);
    EXPECT_NEAR(player->damageAlphaValue, 6, 0.01f) << "(0 x dt x pi + 30) x 0.2";
    // The value starts at 6, far above a full alpha of 1, so the overlay is still nearly opaque
    // after half a second although it is fading.
    Run(0.5f);
    EXPECT_GT(player->DamageAlpha->color().a, 0.9f);
    Run(6);
    EXPECT_EQ(player->DamageAlpha->color().a, 0);
}

TEST_F(DamageTest, AHardLandingSuicideAndDamageOverTimeGoThroughTheHealth) {
    auto* player = Player({0, 0, 0});
    // The fall arrives through the kit's event, not a direct call, so this also shows that the
    // player listens to it. The player counts as the giver of its own fall damage.
    KitEvents::CallLocalPlayerFallDamage(12);
    EXPECT_EQ(player->health, 88);
    EXPECT_EQ(player->lastDamageGiverActor, "Player");

    DamageData burn;
    burn.Cause = DamageCause::Fire;
    player->DoRepetingDamage(5, 1, &burn);
    EXPECT_EQ(player->health, 83) << "the first tick at once";
    // Two more ticks of 5 fall due at 1 s and 2 s, taking 83 to 73. The extra 0.01 s makes sure
    // that the second one is reached.
    Run(2.01f);
    EXPECT_EQ(player->health, 73);
    player->CancelRepetingDamage();
    // Long enough for two further ticks, so an unchanged 73 shows that the cancelling worked.
    Run(2);
    EXPECT_EQ(player->health, 73);

    auto* other = Player({3, 0, 0}, false, "Dummy");
    other->Suicide();
    EXPECT_FALSE(other->dead) << "only the local player can";
    player->Suicide();
    EXPECT_TRUE(player->dead);
}

TEST_F(DamageTest, AnArmourNeverHitGoesBackToTheInventory) {
    InventorySystem& inventory = InventorySystem::Instance();
    // The inventory is shared by the whole process, so the test compares with the count it finds
    // instead of a fixed number.
    const int items = inventory.ArmorItemsCount();
    ASSERT_GT(items, 1);
    auto* untouched = Player({0, 0, 0});
    EXPECT_EQ(inventory.ArmorItemsCount(), items - 1) << "one item worn for the life";
    EXPECT_EQ(untouched->_armor->armorPoints, data->ArmorPoints);
    Object::Destroy(&untouched->gameObject());
    Tick();
    EXPECT_EQ(inventory.ArmorItemsCount(), items);

    // The same steps with one armoured hit before the player goes. That hit alone decides that the
    // item is not given back.
    auto* hit = Player({0, 0, 0});
    DamageData d = Hit(10, true);
    hit->GetDamage(d);
    Object::Destroy(&hit->gameObject());
    Tick();
    EXPECT_EQ(inventory.ArmorItemsCount(), items - 1) << "a hit armour is spent";
}

}  // namespace
}  // namespace zr
