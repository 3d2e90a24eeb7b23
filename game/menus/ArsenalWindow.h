// The arsenal: every weapon in a primary and a secondary tab, with the selected one's model,
// characteristics and parts, and the actions its state allows: buy or upgrade for coins (the
// bank opens when the coins fall short), parts for a rewarded advertisement, the top tier for
// real money (or 30000 coins where payments are not available) and equip. It also shows the
// two equipped weapons and the armour and launcher counts.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/menus/ArsenalItemData.h"
#include "game/profile/TopTierGunPurchase.h"
#include "game/ui/BaseWindow.h"
#include "game/weapons/WeaponEnums.h"

namespace zr {

class ArsenalItemTable;
class ArsenalItemUI;
class ArsenalWeaponInfo;
class ArsenalWeaponModel;
class ArsenalWeaponTab;
class Button;
class FieldReader;
class IAPButton;
class Image;
class Label;
class Rotator;

class ArsenalWindow : public BaseWindow {
public:
    static constexpr std::string_view GunProduct = TopTierGunPurchase::ProductId;
    static constexpr int BonusGoldForGunBuy = TopTierGunPurchase::BonusCoins;
    static constexpr int GunProductSoftPrice = 30000;

    enum class SoftButtonState : std::uint8_t { None = 0, Buy = 1, Upgrade = 2, NotEnoughDetails = 3 };

    static void ShowWindow();

    void OnShow(const std::any& windowData) override;

    void SelectTab(GunSlot slot);
    void OnItemClick(int id);
    void OnBuyOrUpgradeButtonClicked();
    void OnEquipButtonClicked();
    void OnGetDetailsButtonClicked();
    void OnEquippedPrimarySlotClicked() { SelectTab(GunSlot::Primary); }
    void OnEquippedSecondarySlotClicked() { SelectTab(GunSlot::Secondary); }
    // The store's answer for the top-tier purchase (the purchaser delivers it; this shows it);
    // other products are ignored.
    void OnRealBoughtFinished(const std::string& id);

    const ArsenalItemData* selectedItem() const { return _selectedItem; }
    SoftButtonState softButtonState() const { return _softButtonState; }
    int softPrice() const { return _softPrice; }
    GunSlot currentTab() const { return _currentTab; }

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    void BuildWeaponList();
    void SetUpTopTierPurchase();
    void BuyTopTierForCoins();
    void OnEndRealBuy();
    void ShowDeliveredPurchase();
    void UpdateArsenalItems(int id);
    ArsenalItemData* Find(int id);
    void FillItemInfo();
    // The weapon's model in the view, turned back to the start.
    void ShowModel(int id);
    void SetButtonState();
    void FillEquippedSlots();
    void FillEquippedSlot(GunSlot slot);
    void ShowConsumables();
    void Buy();
    void Upgrade();

    Handle<ArsenalWeaponModel> weaponModel;
    Handle<ArsenalWeaponInfo> weaponInfo;
    std::vector<Handle<ArsenalWeaponTab>> _tabs;
    Handle<ArsenalItemTable> table;
    Handle<GameObject> _armorEquippedMark;
    Handle<Label> _armorItemsCount;
    Handle<GameObject> _mglEquippedMark;
    Handle<Label> _mglItemsCount;
    Handle<ArsenalItemUI> _primaryEquippedWeapon;
    Handle<ArsenalItemUI> _secondaryEquippedWeapon;
    Handle<Button> buyOrUpgradeButton;
    Handle<Label> buyOrUpgradeLabel;
    Handle<Label> softCurrency;
    Handle<Button> buyMaxUpgradeButton;
    Handle<Label> buyRealPrice;
    Handle<GameObject> buyMaxUpgradeSoftImage;
    Handle<Button> equipButton;
    Handle<Button> getDetailsButton;
    Handle<Label> getDetailsCount;
    Handle<Rotator> _rotator;
    Handle<Button> _primarySlotButton;
    Handle<Button> _secondarySlotButton;

    std::vector<ArsenalItemData> _arsenalWeapons;
    ArsenalItemData* _selectedItem = nullptr;
    int _softPrice = 0;
    GunSlot _currentTab = GunSlot::Primary;
    SoftButtonState _softButtonState = SoftButtonState::None;
    std::vector<Subscription> _subscriptions;
};

}  // namespace zr
