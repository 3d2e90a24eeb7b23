// The menus on a device that refuses to save: a purchase whose coins cannot be saved is neither
// given nor confirmed to the store, a claim or a purchase for coins that cannot be saved is taken
// back whole, and the player is told once, in a window of the game's, that progress cannot be
// saved. Once the device takes saves again the same taps work.
#include <gtest/gtest.h>

#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/menus/ArsenalWindow.h"
#include "game/menus/BankWindow.h"
#include "game/menus/DailyRewardItemUI.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/MainMenu.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/PurchaseData.h"
#include "game/storage/DataStorage.h"
#include "game/ui/SaveFailedWindow.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/support/FailingSettingsStore.h"

namespace zr::test {
namespace {

class FullDiskTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        auto owned = std::make_unique<FailingSettingsStore>();
        store = owned.get();
        Prefs::Install(std::move(owned));
        OpenMenu();
    }
    int StoredCoins() const {
        auto it = store->flushed().find(Currency::BalanceKey);
        return it == store->flushed().end() ? -1 : std::get<int>(it->second);
    }
    void CloseNotice() {
        ASSERT_EQ(TopWindow(), "SaveFailedWindow");
        Tap(Window<SaveFailedWindow>(), "Content/Panel/Ok");
    }
    FailingSettingsStore* store = nullptr;
};

TEST_F(FullDiskTest, ACoinPackThatCannotBeSavedIsNotGivenNorConfirmedAndThePlayerIsToldOnce) {
    const int before = Currency::Balance();
    const int storedBefore = StoredCoins();
    const std::string pack = zr_GameData::Instance()->Products[0].productId;
    store->failing = true;
    BankWindow::TryShow();
    Tick(3);
    Tap(Window<BankWindow>(), "Content/Panel/Featured");

    EXPECT_EQ(Currency::Balance(), before) << "not given";
    EXPECT_EQ(StoredCoins(), storedBefore);
    EXPECT_FALSE(PurchaseData::Instance().IsNoAdsBought()) << "nothing the pack brings";
    EXPECT_TRUE(InAppPurchasing::Instance().IsUnconfirmed(pack))
        << "the store delivers it again at the next start";
    EXPECT_EQ(Text(Window<MainMenu>(), "Content/Currency/Count"), std::to_string(before));
    ASSERT_EQ(TopWindow(), "SaveFailedWindow");
    EXPECT_EQ(Text(Window<SaveFailedWindow>(), "Content/Panel/Header"),
              LocalizationController::Get(SaveFailedWindow::OutOfSpaceKey));
    CloseNotice();

    // A second failure is not told again.
    Tap(Window<BankWindow>(), "Content/Panel/Featured");
    EXPECT_NE(TopWindow(), "SaveFailedWindow");
    EXPECT_EQ(Currency::Balance(), before);
}

TEST_F(FullDiskTest, AClaimThatCannotBeSavedLeavesTheDayClaimableAndShowsNoReward) {
    const int before = Currency::Balance();
    store->failNext = 1;
    Tap(Window<MainMenu>(), "Content/DailyRewards");
    Tap(Window<DailyRewardWindow>(), "Content/Panel/Day1");
    EXPECT_EQ(DailyRewardManager::Instance().DayNumberRewardGiven(), -1);
    EXPECT_TRUE(DailyRewardManager::Instance().IsDailyRewardAvailable());
    EXPECT_EQ(Currency::Balance(), before);
    EXPECT_FALSE(Window<DailyRewardWindow>().days()[0]->isGiven()) << "not shown as given";
    CloseNotice();

    // The device takes saves again: the same tap claims the day.
    Tap(Window<DailyRewardWindow>(), "Content/Panel/Day1");
    EXPECT_TRUE(Window<DailyRewardWindow>().days()[0]->isGiven());
    EXPECT_EQ(DailyRewardManager::Instance().DayNumberRewardGiven(), 0);
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->dailyRewards[0].count);
    EXPECT_EQ(StoredCoins(), Currency::Balance());
}

TEST_F(FullDiskTest, AWeaponBoughtForCoinsThatCannotBeSavedKeepsTheCoinsAndTheWeaponUnowned) {
    constexpr int kMagnum = 7;
    DataStorage::Instance().SaveTogether([] { Currency::AddCurrency(20000); });
    const int before = Currency::Balance();
    ArsenalWindow::ShowWindow();
    Tick();
    Tap(Window<ArsenalWindow>(), "Content/Panel/SecondaryTab");
    Tap(Window<ArsenalWindow>(), "Content/Panel/List/Rows/item Weapon_7");
    store->failNext = 1;
    Tap(Window<ArsenalWindow>(), "Content/Panel/BuyOrUpgrade");
    InventorySystem::ItemPtr item;
    EXPECT_FALSE(InventorySystem::Instance().TryGetItem(kMagnum, item));
    EXPECT_EQ(Currency::Balance(), before);
    EXPECT_EQ(StoredCoins(), before);
    EXPECT_EQ(InventorySystem::Instance().GetItemInSlot(GunSlot::Secondary)->id, 15)
        << "the start pistol stays equipped";
    CloseNotice();
}

}  // namespace
}  // namespace zr::test
