/*
 * Drives the weapon screen from a list built once at creation, with one entry per catalogue weapon
 * joined to its inventory record. Taps and store events change the inventory; its
 * WeaponDataUpdated notification refreshes the matching entry, and the window then redraws from
 * that entry. The selected weapon is a pointer into this list, and SetButtonState turns its state
 * into visible buttons, a price and the action the main button will take. Coin payments run inside
 * SaveTogether, and a failed save leads to a redraw of the current tab and both equipped slots.
 */
#include "game/menus/ArsenalWindow.h"

#include <exception>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/IAPButton.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/menus/ArsenalItemTable.h"
#include "game/menus/ArsenalItemUI.h"
#include "game/menus/ArsenalWeaponInfo.h"
#include "game/menus/ArsenalWeaponModel.h"
#include "game/menus/ArsenalWeaponTab.h"
#include "game/menus/BankWindow.h"
#include "game/profile/Currency.h"
#include "game/profile/RewardManager.h"
#include "game/services/AdvertisingViewer.h"
#include "game/services/AnalyticEventManager.h"
#include "game/storage/DataStorage.h"
#include "game/storage/RoutineContainer.h"
#include "game/ui/Rotator.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

bool IsPhoneStore() {
    const Store store = GameSettings::Instance()->Store;
    return store == Store::GooglePlay || store == Store::IOS;
}

// Zero or less gives an empty string, so the label goes blank instead of showing 0; a count of 3
// gives "3".
std::string CountText(int count) {
    return count > 0 ? std::to_string(count) : std::string();
}

}  // namespace

void ArsenalWindow::ShowWindow() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<ArsenalWindow>();
}

// ---- Creation ----

void ArsenalWindow::OnCreate() {
    // The label shows the same WeaponPartsForAdvert value that OnGetDetailsButtonClicked grants,
    // so the promise and the reward stay equal.
    SetText(getDetailsCount, Format("+{0}", zr_GameData::Instance()->WeaponPartsForAdvert));
    BuildWeaponList();
    for (auto& tab : _tabs)
        if (tab) _subscriptions.push_back(tab->OnTabClicked.Scoped([this](GunSlot slot) { SelectTab(slot); }));
    if (table) _subscriptions.push_back(table->OnItemClicked.Scoped([this](int id) { OnItemClick(id); }));
    // This is how inventory changes reach the list. Without it, isHaveItem and inventoryInfo would
    // keep the values read in BuildWeaponList, and buying or upgrading would redraw stale data.
    _subscriptions.push_back(InventorySystem::Instance().WeaponDataUpdated.Scoped([this](int id) { UpdateArsenalItems(id); }));
    _subscriptions.push_back(BindClick(buyOrUpgradeButton, [this] { OnBuyOrUpgradeButtonClicked(); }));
    _subscriptions.push_back(BindClick(equipButton, [this] { OnEquipButtonClicked(); }));
    _subscriptions.push_back(BindClick(getDetailsButton, [this] { OnGetDetailsButtonClicked(); }));
    _subscriptions.push_back(BindClick(_primarySlotButton, [this] { OnEquippedPrimarySlotClicked(); }));
    _subscriptions.push_back(BindClick(_secondarySlotButton, [this] { OnEquippedSecondarySlotClicked(); }));
    SetUpTopTierPurchase();
}

// Entries point into the catalogue's allWeapons, and _selectedItem points into _arsenalWeapons.
// Calling this again would leave _selectedItem dangling until SelectTab sets it anew, and the
// catalogue must not move its weapons while the window lives.
void ArsenalWindow::BuildWeaponList() {
    WeaponData& catalogue = WeaponData::Instance();
    _arsenalWeapons.clear();
    _arsenalWeapons.reserve(catalogue.allWeapons.size());
    for (const zr_GunInfo& weapon : catalogue.allWeapons) {
        ArsenalItemData data;
        data.weaponInfo = &weapon;
        data.isHaveItem = InventorySystem::Instance().TryGetItem(weapon.id, data.inventoryInfo);
        _arsenalWeapons.push_back(std::move(data));
    }
}

// Decides how the top tier is sold. With payments available the store button sells it and the coin
// image is hidden; on a phone store without payments nothing more is set up; elsewhere the same
// button is rebound to a coin purchase.
void ArsenalWindow::SetUpTopTierPurchase() {
    auto* storeButton = buyMaxUpgradeButton ? buyMaxUpgradeButton->GetComponent<IAPButton>() : nullptr;
    if (storeButton) {
        _subscriptions.push_back(storeButton->onPurchaseComplete.Scoped(
            [this](const Product& product) { OnRealBoughtFinished(product.definition.id); }));
        // Kept from the tap, so a purchase delivered at a later start still knows its weapon.
        _subscriptions.push_back(BindClick(buyMaxUpgradeButton, [this, store = Handle<IAPButton>(storeButton)] {
            if (_selectedItem && store && store->enabled()) TopTierGunPurchase::Remember(_selectedItem->id());
        }));
    }
    if (DefineHelper::IsPaymentsAvailable()) {
        SetShown(buyMaxUpgradeSoftImage, false);
        return;
    }
    if (IsPhoneStore()) return;
    // Disabling the store component also makes the enabled() check in the tap handler above fail,
    // so a coin purchase does not remember a weapon for a store delivery.
    if (storeButton) storeButton->SetEnabled(false);
    SetShown(buyMaxUpgradeSoftImage, true);
    SetText(buyRealPrice, std::to_string(GunProductSoftPrice));
    _subscriptions.push_back(BindClick(buyMaxUpgradeButton, [this] { BuyTopTierForCoins(); }));
}

// Refreshes the entry in place, so _selectedItem stays valid and sees the new values at once. It
// draws nothing; callers redraw afterwards. An id outside the catalogue is ignored.
void ArsenalWindow::UpdateArsenalItems(int id) {
    if (ArsenalItemData* data = Find(id)) data->isHaveItem = InventorySystem::Instance().TryGetItem(id, data->inventoryInfo);
}

ArsenalItemData* ArsenalWindow::Find(int id) {
    for (ArsenalItemData& data : _arsenalWeapons)
        if (data.id() == id) return &data;
    return nullptr;
}

// ---- Showing ----

void ArsenalWindow::OnShow(const std::any&) {
    SelectTab(GunSlot::Primary);
    FillEquippedSlots();
    ShowConsumables();
    if (IsPhoneStore() && GameSettings::Instance()->Store != Store::GamePush)
        if (const Product* gun = InAppPurchasing::Instance().GetProduct(GunProduct))
            SetText(buyRealPrice, gun->metadata.localizedPriceString + gun->metadata.isoCurrencyCode);
}

void ArsenalWindow::ShowConsumables() {
    const InventorySystem& inventory = InventorySystem::Instance();
    SetShown(_armorEquippedMark, inventory.ArmorItemsCount() > 0);
    SetText(_armorItemsCount, CountText(inventory.ArmorItemsCount()));
    SetShown(_mglEquippedMark, inventory.MGLItemsCount() > 0);
    SetText(_mglItemsCount, CountText(inventory.MGLItemsCount()));
}

void ArsenalWindow::FillEquippedSlots() {
    FillEquippedSlot(GunSlot::Primary);
    FillEquippedSlot(GunSlot::Secondary);
}

// An empty slot leaves the widget with its former contents, since Fill runs only when the
// inventory returns an item.
void ArsenalWindow::FillEquippedSlot(GunSlot slot) {
    const Handle<ArsenalItemUI>& widget = slot == GunSlot::Primary ? _primaryEquippedWeapon : _secondaryEquippedWeapon;
    if (auto item = InventorySystem::Instance().GetItemInSlot(slot); item && widget) widget->Fill(*item);
}

// Rebuilds the view for one slot and moves the selection to that slot's first equipped weapon, so
// a weapon picked by hand is lost when this runs. A slot with no weapons leaves _selectedItem
// null, and FillItemInfo then returns without touching the panel or buttons.
void ArsenalWindow::SelectTab(GunSlot slot) {
    _currentTab = slot;
    for (auto& tab : _tabs)
        if (tab) tab->SetSelected(tab->tabType == slot);
    std::vector<const ArsenalItemData*> weapons;
    _selectedItem = nullptr;
    for (ArsenalItemData& data : _arsenalWeapons) {
        if (data.weaponInfo->slot != slot) continue;
        weapons.push_back(&data);
        if (!_selectedItem && data.IsEquipped()) _selectedItem = &data;
    }
    // Every slot holds an equipped weapon; a damaged profile without one still shows the tab.
    if (!_selectedItem && !weapons.empty()) _selectedItem = const_cast<ArsenalItemData*>(weapons.front());
    if (table) {
        // Rows are filled before the marks are set, because the marks refer to weapons by id among
        // these rows.
        table->FillItems(weapons);
        if (_selectedItem) {
            table->MarkSelected(_selectedItem->id());
            table->MarkEquipped(_selectedItem->id());
        }
    }
    if (_primaryEquippedWeapon) _primaryEquippedWeapon->SetSelected(slot == GunSlot::Primary);
    if (_secondaryEquippedWeapon) _secondaryEquippedWeapon->SetSelected(slot == GunSlot::Secondary);
    FillItemInfo();
}

// Full redraw of the selected weapon, including its table row, for use after its data may have
// changed. OnItemClick leaves the row out because a tap changes only the selection.
void ArsenalWindow::FillItemInfo() {
    if (!_selectedItem) return;
    if (weaponInfo) weaponInfo->Fill(*_selectedItem);
    ShowModel(_selectedItem->id());
    if (table)
        if (ArsenalItemUI* row = table->GetRow(_selectedItem->id())) row->Fill(*_selectedItem);
    SetButtonState();
}

void ArsenalWindow::ShowModel(int id) {
    if (!weaponModel) return;
    weaponModel->FillInfo(id);
    if (Transform* dragged = weaponModel->dragged(); dragged && _rotator) _rotator->SetObject(*dragged);
}

void ArsenalWindow::OnItemClick(int id) {
    ArsenalItemData* data = Find(id);
    if (!data) return;
    _selectedItem = data;
    if (weaponInfo) weaponInfo->Fill(*data);
    ShowModel(id);
    if (table) table->MarkSelected(id);
    SetButtonState();
}

// Needs a non-null _selectedItem; callers check or set it first. Call it again after anything that
// changes ownership, parts, tier or equipment, since the buttons, _softPrice and _softButtonState
// are all derived here.
void ArsenalWindow::SetButtonState() {
    const ArsenalItemData& item = *_selectedItem;
    const zr_GunInfo& weapon = *item.weaponInfo;
    const auto& record = item.inventoryInfo;
    const bool owned = item.isHaveItem;
    const bool atTop = item.IsAtTopTier();
    const bool canUpgrade = item.CanUpgradeNow();
    // A weapon without a record counts as not full. With a record, 40 of 40 parts hides the
    // advertisement button, while 39 of 40 keeps it for an owned weapon below the top tier.
    const bool partsAtMax = record && record->currentPartsCount >= record->maxPartsCount;
    const bool special = item.IsSpecial();

    SetShown(equipButton, owned && !item.IsEquipped());
    // Parts can be collected before the weapon is owned, provided it is upgradeable; once owned,
    // they are offered until the top tier is reached.
    SetShown(getDetailsButton, !partsAtMax && ((weapon.IsUpgradeable() && !owned) || (owned && !atTop)));
    SetShown(buyOrUpgradeButton, (!owned && !special) || (owned && !atTop && canUpgrade));
    SetShown(buyMaxUpgradeButton, !special && !(owned && atTop));
    SetShown(softCurrency, !owned || canUpgrade);

    // OnBuyOrUpgradeButtonClicked acts on this stored state, not on the label. An owned weapon
    // that cannot be upgraded now gets NotEnoughDetails, for which a tap does nothing.
    _softButtonState = !owned ? SoftButtonState::Buy
                              : canUpgrade ? SoftButtonState::Upgrade : SoftButtonState::NotEnoughDetails;
    if (owned && atTop) return;  // the price texts keep their last values
    // An owned weapon must have an inventory record here, because the pointer is used without a
    // check.
    _softPrice = owned ? record->priceToNextUpgrade : weapon.Price();
    SetText(softCurrency, std::to_string(_softPrice));
    const char* key = !owned ? "ui.buy.button" : canUpgrade ? "ui.arsenal.uprade" : "ui.nodetails";
    SetText(buyOrUpgradeLabel, LocalizationController::Get(key));
}

// ---- Actions ----

void ArsenalWindow::OnBuyOrUpgradeButtonClicked() {
    if (!_selectedItem) return;
    // Coins are spent only for something they buy: a state with nothing to do spends nothing.
    if (_softButtonState != SoftButtonState::Buy && _softButtonState != SoftButtonState::Upgrade) return;
    // A balance equal to the price is enough: with a price of 500, 500 coins go through and 499
    // lead to the bank. The check stands before SaveTogether, so no coins are removed when they
    // fall short.
    if (Currency::Balance() < _softPrice) {
        BankWindow::TryShow();
        return;
    }
    // The coins and what they buy reach the profile together, so a crash loses neither alone;
    // when they cannot be saved the window shows the inventory as it stayed.
    const bool saved = DataStorage::Instance().SaveTogether([this] {
        Currency::RemoveCurrency(_softPrice);
        if (_softButtonState == SoftButtonState::Upgrade)
            Upgrade();
        else
            Buy();
    });
    if (!saved) ShowDeliveredPurchase();
}

// The order matters: the reward must update the entry through WeaponDataUpdated before
// OnEquipButtonClicked runs, because that method returns early while isHaveItem is false. The new
// weapon is then equipped without another tap.
void ArsenalWindow::Buy() {
    const int id = _selectedItem->id();
    RewardManager::Instance().AddRewardToUser({ItemType::Weapon, id, 0});
    FillItemInfo();
    OnEquipButtonClicked();
    AnalyticEventManager::Send_BuyWeapon(id);
}

void ArsenalWindow::Upgrade() {
    const int id = _selectedItem->id();
    InventorySystem::Instance().UpgradeWeapon(id);
    // The equipped-slot widget is separate from the table row, so it needs its own refill when the
    // upgraded weapon is the one in use.
    if (_selectedItem->IsEquipped()) FillEquippedSlot(_selectedItem->weaponInfo->slot);
    FillItemInfo();
    AnalyticEventManager::Send_UpgradeWeapon(id);
}

void ArsenalWindow::OnEquipButtonClicked() {
    if (!_selectedItem || !_selectedItem->isHaveItem) return;
    InventorySystem::Instance().Equip(_selectedItem->id());
    if (table) table->MarkEquipped(_selectedItem->id());
    // Any slot other than Primary is drawn in the secondary widget.
    FillEquippedSlot(_selectedItem->weaponInfo->slot == GunSlot::Primary ? GunSlot::Primary : GunSlot::Secondary);
    SetButtonState();
}

void ArsenalWindow::OnGetDetailsButtonClicked() {
    if (!_selectedItem) return;
    const int id = _selectedItem->id();
    // The advertisement may end after the window is gone or another weapon is selected, so the
    // callback holds a handle and the id from the tap. The parts go to that weapon in either case;
    // only the redraw depends on the window and selection still matching.
    Handle<ArsenalWindow> self(this);
    try {
        AdvertisingViewer::Instance().ShowRewarded([self, id] {
            RewardManager::Instance().AddRewardToUser({ItemType::WeaponPart, id, zr_GameData::Instance()->WeaponPartsForAdvert});
            AnalyticEventManager::Send_GetAdsWeaponComponents(id);
            if (!self || !self->_selectedItem || self->_selectedItem->id() != id) return;
            if (self->_selectedItem->IsEquipped()) self->FillEquippedSlot(self->_selectedItem->weaponInfo->slot);
            self->FillItemInfo();
        });
    } catch (const std::exception& e) {
        Log::Error(Format("ShowRewardedAdsThread: {0}", e.what()));
    }
}

void ArsenalWindow::OnRealBoughtFinished(const std::string& id) {
    if (id != GunProduct) return;
    // The purchaser records and delivers it (also when this window has closed); shown a moment
    // later, once it is in.
    Handle<ArsenalWindow> self(this);
    RoutineContainer::DelayAction(0.001f, [self] {
        if (self) self->ShowDeliveredPurchase();
    });
}

void ArsenalWindow::BuyTopTierForCoins() {
    // Same as requiring at least the full price: 30000 coins pass, 29999 return without any
    // message.
    if (Currency::Balance() <= GunProductSoftPrice - 1) return;
    const bool saved = DataStorage::Instance().SaveTogether([this] {
        Currency::RemoveCurrency(GunProductSoftPrice);
        OnEndRealBuy();
    });
    if (!saved) ShowDeliveredPurchase();
}

void ArsenalWindow::OnEndRealBuy() {
    if (!_selectedItem) return;
    TopTierGunPurchase::GrantWeapon(_selectedItem->id());
    ShowDeliveredPurchase();
}

// Redraws from the inventory after a grant or a failed save. It reselects through SelectTab, so
// the selection may move away from the weapon the player had tapped.
void ArsenalWindow::ShowDeliveredPurchase() {
    // The tab opens on its equipped weapon, which is the one just granted when it is in this tab.
    SelectTab(_currentTab);
    FillEquippedSlots();
}

// The strings are the keys the references are read by, so renaming a member must leave its string
// as it is. References may stay unset, which is why the methods above test handles before using
// them.
void ArsenalWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("weaponModel", weaponModel);
    in.Ref("weaponInfo", weaponInfo);
    in.RefArray("_tabs", _tabs);
    in.Ref("table", table);
    in.Ref("_armorEquippedMark", _armorEquippedMark);
    in.Ref("_armorItemsCount", _armorItemsCount);
    in.Ref("_mglEquippedMark", _mglEquippedMark);
    in.Ref("_mglItemsCount", _mglItemsCount);
    in.Ref("_primaryEquippedWeapon", _primaryEquippedWeapon);
    in.Ref("_secondaryEquippedWeapon", _secondaryEquippedWeapon);
    in.Ref("buyOrUpgradeButton", buyOrUpgradeButton);
    in.Ref("buyOrUpgradeLabel", buyOrUpgradeLabel);
    in.Ref("softCurrency", softCurrency);
    in.Ref("buyMaxUpgradeButton", buyMaxUpgradeButton);
    in.Ref("buyRealPrice", buyRealPrice);
    in.Ref("buyMaxUpgradeSoftImage", buyMaxUpgradeSoftImage);
    in.Ref("equipButton", equipButton);
    in.Ref("getDetailsButton", getDetailsButton);
    in.Ref("getDetailsCount", getDetailsCount);
    in.Ref("_rotator", _rotator);
    in.Ref("_primarySlotButton", _primarySlotButton);
    in.Ref("_secondarySlotButton", _secondarySlotButton);
}

}  // namespace zr
