/*
 * Drives the arsenal window by tapping its elements by path, then compares what it shows with the
 * inventory, the coin balance, the stored keys and the analytics. Most cases select a weapon's
 * row, tap one of the buttons for it, claim the popups that follow and read the result from the
 * shared game services. For real-money purchases the store is told to hold its answer, so a test
 * can change the scene between the tap and the delivery. The list order and the fire rate
 * conversion are checked directly on their functions.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/InAppPurchasing.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/ui/RawImage.h"
#include "game/localization/LocalizationController.h"
#include "game/menus/ArsenalItemTable.h"
#include "game/menus/ArsenalWeaponInfoChracteristic.h"
#include "game/menus/ArsenalWindow.h"
#include "game/menus/MainMenuModel.h"
#include "game/profile/Currency.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/PurchaseData.h"
#include "game/storage/DataStorage.h"
#include "game/weapons/WeaponData.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

// Catalogue weapons the cases use: 3 a plain primary (4 tiers), 6 the daily reward's weapon,
// 7 a secondary pistol (parts 15 and 30 to its top tier).
constexpr int kShotgun = 3, kDailyRifle = 6, kMagnum = 7;

// Every case begins with the menu loaded and the arsenal open over it, with the inventory of a new
// player.
class ArsenalTest : public MenuTest {
protected:
    void SetUp() override {
        // The base fixture comes first, then the menu, then the window that opens over it; the
        // tick lets a frame pass before the first tap.
        MenuTest::SetUp();
        OpenMenu();
        ArsenalWindow::ShowWindow();
        Tick();
    }
    static ArsenalWindow& Arsenal() { return Window<ArsenalWindow>(); }
    // A row is tapped only once the tab of the weapon's slot is current. For weapon 7 that means
    // SecondaryTab first and then "item Weapon_7"; for a weapon of the open tab the first tap is
    // left out.
    void Select(int id) {
        const GunSlot slot = WeaponData::Instance().GetSlot(id);
        if (Arsenal().currentTab() != slot) Tap(Arsenal(), slot == GunSlot::Primary ? "Content/Panel/PrimaryTab" : "Content/Panel/SecondaryTab");
        Tap(Arsenal(), "Content/Panel/List/Rows/item Weapon_" + std::to_string(id));
    }
    bool ButtonShown(const std::string& name) const { return Shown(Arsenal(), "Content/Panel/" + name); }
    // Only for a weapon the player already owns, as the result of the lookup is not checked before
    // the item is dereferenced.
    static InventoryItem& Record(int id) {
        InventorySystem::ItemPtr item;
        InventorySystem::Instance().TryGetItem(id, item);
        return *item;
    }
    static const zr_GunInfo& Weapon(int id) { return WeaponData::Instance().GetWeapon(id); }
};

// One button serves both buying and upgrading, so its state, caption and price are checked
// together.
TEST_F(ArsenalTest, AWeaponNotOwnedIsForSaleAtItsFirstTierPrice) {
    Select(kShotgun);
    EXPECT_EQ(Arsenal().softButtonState(), ArsenalWindow::SoftButtonState::Buy);
    EXPECT_EQ(Text(Arsenal(), "Content/Panel/BuyOrUpgrade/Text"), LocalizationController::Get("ui.buy.button"));
    EXPECT_EQ(Text(Arsenal(), "Content/Panel/BuyOrUpgrade/Price"), std::to_string(Weapon(kShotgun).Price()));
    EXPECT_TRUE(ButtonShown("BuyOrUpgrade") && ButtonShown("GetParts") && ButtonShown("BuyMax"));
    EXPECT_FALSE(ButtonShown("Equip"));
}

TEST_F(ArsenalTest, TheDailyRewardWeaponIsNotSoldButCollectsParts) {
    // The case rests on this flag in the catalogue; if the data changes, the test stops here
    // instead of failing on the buttons.
    ASSERT_TRUE(Weapon(kDailyRifle).isFromDailyReward);
    Select(kDailyRifle);
    EXPECT_FALSE(ButtonShown("BuyOrUpgrade") || ButtonShown("BuyMax"));
    EXPECT_TRUE(ButtonShown("GetParts"));
    EXPECT_EQ(Text(Arsenal(), "Content/Panel/List/Rows/item Weapon_6/Price"),
              LocalizationController::Get("ui.arsenal.weapon.accessibilitydr.title"));
}

// The daily reward's row has text in its Price label but no price, so the coin has to depend on
// whether the weapon sells for coins and not on whether the label is filled.
TEST_F(ArsenalTest, TheCoinShowsOnlyBesideAPrice) {
    const auto row = [](int id) { return "Content/Panel/List/Rows/item Weapon_" + std::to_string(id) + "/"; };
    EXPECT_TRUE(Shown(Arsenal(), row(kShotgun) + "Price") && Shown(Arsenal(), row(kShotgun) + "PriceIcon"));
    // Looked up rather than written as a number, so the test holds whichever primary weapon a new
    // player starts with.
    const int owned = InventorySystem::Instance().GetItemInSlot(GunSlot::Primary)->id;
    EXPECT_FALSE(Shown(Arsenal(), row(owned) + "Price") || Shown(Arsenal(), row(owned) + "PriceIcon"));
    EXPECT_FALSE(Shown(Arsenal(), row(kDailyRifle) + "PriceIcon")) << "not sold for coins";
}

TEST_F(ArsenalTest, TooFewCoinsOpenTheBankAndSpendNothing) {
    Select(kMagnum);  // 5000 coins; a new player has fewer
    const int before = Currency::Balance();
    // With enough coins the tap would buy the weapon instead of opening the bank, so the starting
    // balance is checked first.
    ASSERT_LT(before, Weapon(kMagnum).Price());
    Tap(Arsenal(), "Content/Panel/BuyOrUpgrade");
    EXPECT_EQ(TopWindow(), "BankWindow");
    EXPECT_EQ(Currency::Balance(), before);
    InventorySystem::ItemPtr item;
    EXPECT_FALSE(InventorySystem::Instance().TryGetItem(kMagnum, item));
}

// Follows one weapon through its states: Buy, then NotEnoughDetails while parts are missing, then
// Upgrade once 15 are collected. BuyOrUpgrade is hidden in the middle state, where GetParts is the
// way on.
TEST_F(ArsenalTest, BuyingAndUpgradingSpendTheirPricesAndFollowTheParts) {
    // Has to cover the purchase and the upgrade together, or one of the taps would lead to the
    // bank.
    Currency::AddCurrency(20000);
    Select(kMagnum);
    const int before = Currency::Balance();
    Tap(Arsenal(), "Content/Panel/BuyOrUpgrade");
    ClaimPopups();
    EXPECT_EQ(Currency::Balance(), before - Weapon(kMagnum).Price());
    EXPECT_TRUE(Record(kMagnum).isEquipped) << "a bought weapon is equipped";
    EXPECT_EQ(Arsenal().softButtonState(), ArsenalWindow::SoftButtonState::NotEnoughDetails);
    EXPECT_FALSE(ButtonShown("BuyOrUpgrade"));
    EXPECT_TRUE(ButtonShown("GetParts"));

    // Three rewards bring the 15 parts that the first upgrade needs.
    for (int i = 0; i < 3; ++i) {
        Tap(Arsenal(), "Content/Panel/GetParts");
        ClaimPopups();
    }
    EXPECT_EQ(Record(kMagnum).currentPartsCount, 15);
    ASSERT_EQ(Arsenal().softButtonState(), ArsenalWindow::SoftButtonState::Upgrade);
    // The price of an upgrade is stored with the tier it leads to. Index 0 is the tier the weapon
    // is bought at, so the first upgrade costs what index 1 says.
    const int price = Weapon(kMagnum).upgrades[1].priceForUpgrade;
    const int beforeUpgrade = Currency::Balance();
    Tap(Arsenal(), "Content/Panel/BuyOrUpgrade");
    EXPECT_EQ(Record(kMagnum).currentTierNumber, Weapon(kMagnum).defaultTierNumber + 1);
    EXPECT_EQ(Currency::Balance(), beforeUpgrade - price);
    const std::vector<std::string> expected{"BuyWeapon Id=7", "GetAdsWeaponComponents Id=7", "UpgradeWeapon Id=7"};
    // Each event only has to be present; their order and other events between them are not
    // checked.
    for (const std::string& event : expected)
        EXPECT_NE(std::find(analytics.begin(), analytics.end(), event), analytics.end()) << event;
}

TEST_F(ArsenalTest, AtTheTopTierOnlyEquippingIsLeft) {
    // Added straight to the inventory and not bought, so the weapon is owned without being
    // equipped and Equip has something to do. Select comes after both changes, so the window shows
    // the finished state.
    InventorySystem::Instance().AddWeapon(kShotgun);
    InventorySystem::Instance().UpgradeWeaponToMax(kShotgun);
    Select(kShotgun);
    EXPECT_TRUE(ButtonShown("Equip"));
    EXPECT_FALSE(ButtonShown("BuyOrUpgrade") || ButtonShown("GetParts") || ButtonShown("BuyMax"));
    Tap(Arsenal(), "Content/Panel/Equip");
    EXPECT_TRUE(Record(kShotgun).isEquipped);
    EXPECT_FALSE(ButtonShown("Equip"));
}

TEST_F(ArsenalTest, TheTopTierPurchaseGivesTheWeaponAtItsTopWithCoinsAndNoAds) {
    Select(kShotgun);
    const int before = Currency::Balance();
    // Ask keeps the purchase open until AnswerPurchase, which makes the time between tap and
    // answer visible to the test.
    InAppPurchasing::Instance().answer = InAppPurchasing::Answer::Ask;
    Tap(Arsenal(), "Content/Panel/BuyMax");
    // The weapon's id is stored before the store answers, because the product is the same for
    // every weapon and does not tell which one was tapped. The default of -1 is no weapon's id, so
    // a missing key fails the check.
    EXPECT_EQ(DataStorage::Instance().GetInt(TopTierGunPurchase::WeaponKey, -1), kShotgun) << "kept until delivered";
    InAppPurchasing::Instance().AnswerPurchase(InAppPurchasing::Answer::Approve);
    Tick(3);
    EXPECT_FALSE(DataStorage::Instance().HasKey(TopTierGunPurchase::WeaponKey));
    ClaimPopups();
    // The balance only grows: the weapon's price in coins is not taken. The next delivery test
    // expects the same gain under TopTierGunPurchase::BonusCoins, so the two constants have to
    // stay equal.
    EXPECT_EQ(Currency::Balance(), before + ArsenalWindow::BonusGoldForGunBuy);
    EXPECT_TRUE(Record(kShotgun).isMaxUpgrade);
    EXPECT_TRUE(Record(kShotgun).isEquipped);
    EXPECT_TRUE(PurchaseData::Instance().IsNoAdsBought());
    // The label is read although its button is hidden for a weapon at its top tier.
    EXPECT_EQ(Text(Arsenal(), "Content/Panel/BuyMax/Price"), "4.99USD");
}

// Otherwise a later redelivery of an old purchase would go to the weapon of the failed one.
TEST_F(ArsenalTest, ADeclinedOrCancelledTopTierPurchaseForgetsItsWeapon) {
    Select(kShotgun);
    const int before = Currency::Balance();
    // Both refusals run on the same weapon, so the second round also shows that the purchase can
    // be started again after the first was declined.
    for (auto answer : {InAppPurchasing::Answer::Decline, InAppPurchasing::Answer::Cancel}) {
        InAppPurchasing::Instance().answer = InAppPurchasing::Answer::Ask;
        Tap(Arsenal(), "Content/Panel/BuyMax");
        // Makes sure the key was there, so that its absence below comes from the answer.
        ASSERT_TRUE(DataStorage::Instance().HasKey(TopTierGunPurchase::WeaponKey));
        InAppPurchasing::Instance().AnswerPurchase(answer);
        Tick(3);
        EXPECT_FALSE(DataStorage::Instance().HasKey(TopTierGunPurchase::WeaponKey));
    }
    EXPECT_EQ(Currency::Balance(), before);
}

// The store answers after the tap; whatever became of the arsenal meanwhile, the purchase is
// recorded once and brings its coins and the tapped weapon once.
TEST_F(ArsenalTest, TheTopTierPurchaseIsDeliveredOnceWhetherTheArsenalStaysClosesOrGoes) {
    enum class Meanwhile { StaysOpen, Closes, GoesWithTheScene };
    const struct {
        Meanwhile meanwhile;
        // Each case needs its own weapon: once delivered it is at its top tier, and BuyMax is no
        // longer offered for it.
        int weapon;
    } cases[] = {{Meanwhile::StaysOpen, kShotgun}, {Meanwhile::Closes, 5}, {Meanwhile::GoesWithTheScene, 8}};
    int notices = 0;
    PurchaseData::OnRealProductBought().Subscribe([&notices] { ++notices; });
    InAppPurchasing& store = InAppPurchasing::Instance();
    store.answer = InAppPurchasing::Answer::Ask;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        // The case that closes the window leaves the menu on top, so the next one has to open the
        // arsenal again.
        if (TopWindow() != "ArsenalWindow") {
            ArsenalWindow::ShowWindow();
            Tick();
        }
        Select(c.weapon);
        Tap(Arsenal(), "Content/Panel/BuyMax");
        ASSERT_TRUE(store.HasPurchaseAwaitingAnswer());
        // Back closes the window but keeps the menu scene. OpenMenu loads the menu anew, so the
        // answer then arrives with the tapped window gone.
        if (c.meanwhile == Meanwhile::Closes) PressBack();
        if (c.meanwhile == Meanwhile::GoesWithTheScene) OpenMenu();
        ASSERT_EQ(TopWindow() == "ArsenalWindow", c.meanwhile == Meanwhile::StaysOpen);
        // Balance, notices and analytics start afresh after the tap and before the answer, so what
        // is counted below belongs to this delivery alone.
        const int before = Currency::Balance();
        notices = 0;
        analytics.clear();
        store.AnswerPurchase(InAppPurchasing::Answer::Approve);
        Tick(3);
        ClaimPopups();

        EXPECT_EQ(Currency::Balance(), before + TopTierGunPurchase::BonusCoins);
        EXPECT_TRUE(Record(c.weapon).isMaxUpgrade);
        EXPECT_TRUE(Record(c.weapon).isEquipped);
        EXPECT_EQ(notices, 1) << "recorded once";
        EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "PurchaseBuy Id=onegun"), 1);
        EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "DonateToWeapon Id=" + std::to_string(c.weapon)), 1);
        // A purchase left unconfirmed would be delivered again by the store, and a key left behind
        // would name the weapon for it. Both have to be gone.
        EXPECT_FALSE(store.IsUnconfirmed(TopTierGunPurchase::ProductId));
        EXPECT_FALSE(DataStorage::Instance().HasKey(TopTierGunPurchase::WeaponKey));
        // Only here is there still an arsenal window to look at.
        if (c.meanwhile == Meanwhile::StaysOpen) {
            EXPECT_EQ(Arsenal().selectedItem()->id(), c.weapon);
            EXPECT_FALSE(ButtonShown("BuyMax") || ButtonShown("Equip")) << "shown owned, at its top and equipped";
        }
    }
}

TEST_F(ArsenalTest, TheViewShowsTheArsenalStageHoldingTheSelectedWeaponWhileTheMenuKeepsTheEquipped) {
    MainMenuModel* stage = MainMenuModel::Find(false);
    MainMenuModel* menu = MainMenuModel::Find(true);
    // Two separate models must exist, or the comparisons between the stage and the menu below
    // would prove nothing.
    ASSERT_TRUE(stage && menu && stage != menu && stage->camera());
    const int equipped = InventorySystem::Instance().GetItemInSlot(GunSlot::Primary)->id;
    Select(kShotgun);
    EXPECT_EQ(stage->shownWeapon(), kShotgun);
    EXPECT_EQ(menu->shownWeapon(), equipped) << "picking is not equipping";
    const RawImage* view = At(Arsenal(), "Content/Panel/ModelView/View").GetComponent<RawImage>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->camera(), stage->camera());
    EXPECT_FALSE(Shown(Arsenal(), "Content/Panel/ModelView/Picture")) << "the live view replaces the picture";
    // The stage's camera draws only in the view; the menu's draws as the scene.
    const std::vector<Camera*> order = Engine::Current().Service<CameraSystem>().DrawOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), stage->camera()), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), menu->camera()), 1);
    // The pistol belongs to the other slot, so the stage has to follow a change of tab as well.
    Select(kMagnum);
    EXPECT_EQ(stage->shownWeapon(), kMagnum);
}

// The list starts in mixed order. Both owned weapons come first, the upgradable one ahead; of the
// two unowned tier 1 weapons the cheaper leads, and tier 2 comes last. One owned entry has a null
// inventoryInfo, so the comparison has to get by without a record.
TEST_F(ArsenalTest, ListsOwnedFirstThenByTierUpgradableAndPrice) {
    const zr_GunInfo& cheap = Weapon(4);   // owned at the start, tier 1
    const zr_GunInfo& dear = Weapon(12);   // tier 2
    ArsenalItemData owned{true, &Weapon(8), nullptr};
    ArsenalItemData ownedUpgradable{true, &cheap, std::make_shared<InventoryItem>()};
    ownedUpgradable.inventoryInfo->currentTierNumber = 1;
    ownedUpgradable.inventoryInfo->isCanUpgrade = true;
    ArsenalItemData tier2{false, &dear, nullptr};
    ArsenalItemData tier1Cheap{false, &Weapon(3), nullptr};
    ArsenalItemData tier1Dear{false, &Weapon(6), nullptr};
    // The list holds pointers, so sorting moves no items and the result can be compared by
    // address.
    std::vector<const ArsenalItemData*> list{&tier2, &tier1Dear, &owned, &tier1Cheap, &ownedUpgradable};
    ArsenalItemTable::SortForList(list);
    EXPECT_EQ(list, (std::vector<const ArsenalItemData*>{&ownedUpgradable, &owned, &tier1Cheap, &tier1Dear, &tier2}));
}

// 60 / 0.07 is about 857.1 and gives 855; 60 / 0.085 is about 705.9 and gives 705. A fire rate of
// 0 gives 0, so it must be caught before the division. No engine is needed, hence the plain TEST.
TEST(ArsenalCharacteristics, ShotsPerMinuteRoundToFive) {
    struct Case {
        float fireRate;
        int shots;
    };
    for (const Case& c : {Case{0.1f, 600}, Case{0.07f, 855}, Case{0.5f, 120}, Case{0.085f, 705}, Case{0, 0}})
        EXPECT_EQ(ArsenalWeaponInfoChracteristic::ShotsPerMinute(c.fireRate), c.shots) << c.fireRate;
}

}  // namespace
}  // namespace zr::test
