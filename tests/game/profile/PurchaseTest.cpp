/*
 * Runs purchases from the store to the player's profile and checks what each one leaves behind:
 * coins, flags, analytics and the store's confirmation. The active scene decides the path. In
 * "MainMenu" a purchase is applied and confirmed at once, while in "First" it is held unconfirmed
 * until the next scene loads. The tests therefore load a scene before they create the purchaser,
 * and read the balance before the step that should pay. Several of them deliver a purchase again
 * or reload the scene to show that nothing is given twice.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/profile/Currency.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/PurchaseData.h"
#include "game/profile/Purchaser.h"
#include "game/profile/TopTierGunPurchase.h"
#include "tests/game/profile/EconomyFixture.h"

namespace zr::test {
namespace {

class PurchaseTest : public EconomyTest {
protected:
    // The base SetUp has to run first, because it prepares the engine used right after it. The
    // scene source accepts any name, so tests can load scenes by name alone.
    void SetUp() override {
        EconomyTest::SetUp();
        engine->scenes().SetSceneSource([](const std::string&) { return true; });
        PurchaseData::OnRealProductBought().Subscribe([this] { ++realProductNotices; });
    }
    // A purchaser in a scene of that name, with the store up.
    Purchaser& StartIn(const std::string& scene) {
        // The scene must be active before the purchaser exists: a transaction left over in the
        // store arrives while the purchaser starts, and the scene decides whether it is held.
        engine->scenes().LoadSceneNow(scene);
        auto* purchaser = GameObject::Create("Purchaser")->AddComponent<Purchaser>();
        Tick(2);
        return *purchaser;
    }
    // Ticks once after the request, so the caller's checks see the purchase after a frame has run.
    void Buy(const std::string& id) {
        InAppPurchasing::Instance().InitiatePurchase(id);
        Tick();
    }
    // Counts from zero in each test, since the test framework builds a new fixture object for each
    // one.
    int realProductNotices = 0;
};

// Any coin pack also sets the no-advertising flag, in the profile object and in the stored key.
TEST_F(PurchaseTest, ACoinPackPaysItsCoinsAndSwitchesAdvertisingOff) {
    StartIn("MainMenu");
    const int before = Currency::Balance();
    Buy("gold_small");
    EXPECT_EQ(Currency::Balance(), before + 5000);
    EXPECT_TRUE(PurchaseData::Instance().IsNoAdsBought());
    EXPECT_EQ(StoredInt("removeads"), 1);
    EXPECT_EQ(realProductNotices, 1);
    // Compares the whole list, so a second event for the same purchase would fail here too.
    EXPECT_EQ(analytics, std::vector<std::string>{"PurchaseBuy Id=gold_small"});
    EXPECT_FALSE(InAppPurchasing::Instance().IsUnconfirmed("gold_small")) << "applied, so confirmed";
}

TEST_F(PurchaseTest, EachProductSetsItsOwnFlag) {
    StartIn("MainMenu");
    Buy("allmissions");
    Buy("pass_premium");
    Buy("pass_prev_season");
    Buy("removeads");
    PurchaseData& data = PurchaseData::Instance();
    EXPECT_TRUE(data.IsAllMissionsBought());
    EXPECT_TRUE(PurchaseData::IsBattlePassPremium());
    EXPECT_TRUE(PurchaseData::BattlePassPreviousSeasonAvailable());
    // Four purchases give 1 + 1 + 1 + 2 = 5 notices.
    EXPECT_EQ(realProductNotices, 5) << "one per purchase, and twice for the no-advertising product";

    PurchaseData::ResetBattlePassPreviousSeasonOffer();
    EXPECT_FALSE(PurchaseData::BattlePassPreviousSeasonAvailable());
    // The offer's key is removed rather than set to 0, and the premium pass keeps its own key.
    EXPECT_FALSE(Prefs::HasKey("pass_prev_season"));
    EXPECT_TRUE(Prefs::HasKey("pass_premium"));
}

// The game stopped after a purchase was saved and before the store heard of it: the store
// delivers it again at the next start, and it is only confirmed, not given twice.
TEST_F(PurchaseTest, APurchaseSavedButNotConfirmedIsOnlyConfirmedWhenTheStoreDeliversItAgain) {
    // The record is a list of transaction ids, each closed by a semicolon. T9-2 is the one
    // delivered again below; T7-1 is not, so its entry has to stay.
    Prefs::SetString(std::string(Purchaser::DeliveredKey), "T7-1;T9-2;");
    const int before = Currency::Balance();
    InAppPurchasing::Instance().AddUnfinishedTransaction("gold_medium", "T9-2");
    // The delivery happens in here, which is why the balance is read and the transaction added
    // beforehand.
    StartIn("MainMenu");
    EXPECT_EQ(Currency::Balance(), before) << "given once, before the game stopped";
    EXPECT_FALSE(InAppPurchasing::Instance().IsUnconfirmed("gold_medium"));
    EXPECT_EQ(Prefs::GetString(std::string(Purchaser::DeliveredKey)), "T7-1;") << "confirmed, so forgotten";

    // A new purchase is given and, once confirmed, leaves no record.
    Buy("gold_small");
    EXPECT_EQ(Currency::Balance(), before + 5000);
    EXPECT_FALSE(InAppPurchasing::Instance().IsUnconfirmed("gold_small"));
    EXPECT_EQ(Prefs::GetString(std::string(Purchaser::DeliveredKey)), "T7-1;");
}

TEST_F(PurchaseTest, APurchaseDuringStartUpIsHeldAndAppliedOnceWhenTheStartUpEnds) {
    InAppPurchasing::Instance().AddUnfinishedTransaction("gold_medium");
    Purchaser& purchaser = StartIn("First");
    const int before = Currency::Balance();
    EXPECT_TRUE(Purchaser::IsNeedRestore());
    EXPECT_FALSE(Prefs::HasKey("removeads")) << "nothing changes while it is held";
    EXPECT_TRUE(InAppPurchasing::Instance().IsUnconfirmed("gold_medium"));

    // Leaving "First" applies the held purchase during the load itself; no tick is needed.
    engine->scenes().LoadSceneNow("MainMenu");
    ASSERT_EQ(Purchaser::Instance(), &purchaser) << "kept across scenes";
    EXPECT_FALSE(Purchaser::IsNeedRestore());
    EXPECT_EQ(Currency::Balance(), before + 15000);
    EXPECT_EQ(StoredInt("removeads"), 1);
    EXPECT_FALSE(InAppPurchasing::Instance().IsUnconfirmed("gold_medium"));
    // Nothing is held any more, so neither this call nor another scene load may pay: a second
    // payment would show as 30000.
    purchaser.Restore();  // what the bank asks for when the store restores its transactions
    engine->scenes().LoadSceneNow("MainMenu");
    EXPECT_EQ(Currency::Balance(), before + 15000) << "applied once";
}

TEST_F(PurchaseTest, AWeaponPurchaseHeldAtStartUpBringsItsCoinsAndTheKeptWeaponAtItsTop) {
    Purchaser& purchaser = StartIn("First");
    const Product* gun = InAppPurchasing::Instance().GetProduct("onegun");
    ASSERT_NE(gun, nullptr);
    // Weapon 3 was kept at the tap; without a kept weapon the equipped primary (4) gets it.
    for (const int kept : {3, -1}) {
        SCOPED_TRACE(kept);
        // Read before delivery, because delivery equips the weapon it upgrades and may change the
        // slot. The second pass also relies on the first having forgotten its kept weapon;
        // otherwise weapon 3 would be chosen again.
        const int weapon = kept >= 0 ? kept : InventorySystem::Instance().GetItemInSlot(GunSlot::Primary)->id;
        if (kept >= 0) TopTierGunPurchase::Remember(kept);
        // The pass before ended in "MainMenu", where the purchase would be applied at once and
        // never be held.
        engine->scenes().LoadSceneNow("First");
        // Hands the product straight to the purchaser, so no store transaction is involved.
        purchaser.OnPurchaseComplete(*gun);
        ASSERT_TRUE(Purchaser::IsNeedRestore());
        const int before = Currency::Balance();
        engine->scenes().LoadSceneNow("MainMenu");
        EXPECT_EQ(Currency::Balance(), before + TopTierGunPurchase::BonusCoins);
        InventorySystem::ItemPtr item;
        ASSERT_TRUE(InventorySystem::Instance().TryGetItem(weapon, item));
        EXPECT_TRUE(item->isMaxUpgrade);
        EXPECT_TRUE(item->isEquipped);
        EXPECT_FALSE(Prefs::HasKey(TopTierGunPurchase::WeaponKey)) << "delivered, so forgotten";
    }
}

TEST_F(PurchaseTest, AFailedOrCancelledPurchaseChangesNothing) {
    StartIn("MainMenu");
    const int before = Currency::Balance();
    // Both answers run against one starting balance, so a payment in either pass shows in the
    // check after the loop.
    for (auto answer : {InAppPurchasing::Answer::Decline, InAppPurchasing::Answer::Cancel}) {
        InAppPurchasing::Instance().answer = answer;
        Buy("gold_large");
    }
    EXPECT_EQ(Currency::Balance(), before);
    EXPECT_FALSE(Prefs::HasKey("removeads"));
    EXPECT_EQ(realProductNotices, 0);
    EXPECT_TRUE(analytics.empty());
}

// The first purchaser stays the shared instance, and the newcomer is gone after one tick, so a
// purchase is not handled by two of them.
TEST_F(PurchaseTest, ASecondPurchaserRemovesItself) {
    Purchaser& first = StartIn("MainMenu");
    GameObject::Create("Another")->AddComponent<Purchaser>();
    Tick();
    EXPECT_EQ(Purchaser::Instance(), &first);
    EXPECT_EQ(engine->FindObjectsOfType<Purchaser>().size(), 1u);
}

}  // namespace
}  // namespace zr::test
