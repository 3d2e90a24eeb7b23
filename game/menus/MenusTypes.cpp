/*
 * Ties the menu component classes to the strings under which ComponentRegistry knows them. The one
 * function is a flat list of calls, and the headers above supply the classes named as template
 * arguments. A new component therefore needs both its header and a line in the list.
 */
#include "game/menus/MenusTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/menus/ArsenalItemTable.h"
#include "game/menus/ArsenalItemUI.h"
#include "game/menus/ArsenalWeaponInfo.h"
#include "game/menus/ArsenalWeaponInfoChracteristic.h"
#include "game/menus/ArsenalWeaponModel.h"
#include "game/menus/ArsenalWeaponTab.h"
#include "game/menus/ArsenalWindow.h"
#include "game/menus/BankItemUI.h"
#include "game/menus/BankWindow.h"
#include "game/menus/BattlePassItemBundleUI.h"
#include "game/menus/BattlePassItemUI.h"
#include "game/menus/BattlePassOfferWidget.h"
#include "game/menus/BattlePassOfferWindow.h"
#include "game/menus/BattlePassWidget.h"
#include "game/menus/BattlePassWindow.h"
#include "game/menus/CurrencyPanel.h"
#include "game/menus/DailyRewardItemUI.h"
#include "game/menus/DailyRewardMenuButton.h"
#include "game/menus/DailyRewardSlotUI.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/DailyTaskItemUI.h"
#include "game/menus/DailyTasksWindow.h"
#include "game/menus/FreeOfferLinkUI.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MainMenuModel.h"
#include "game/menus/MissionItem.h"
#include "game/menus/MissionMapWindow.h"
#include "game/menus/MissionWindow.h"
#include "game/menus/MultiplayerWindow.h"
#include "game/menus/OfferWindow.h"
#include "game/menus/OptionsWindow.h"
#include "game/menus/OurGamesPopup.h"
#include "game/menus/RateWindow.h"
#include "game/menus/zr_ResultsScreen.h"

namespace zr {

// The strings are data keys: prefabs and scenes refer to components by them, so renaming a class
// must leave its string as it is, or the assets have to change with it. The compiler checks the
// class but not the string, so a slip in the string is not caught when building.
void RegisterMenusTypes() {
    ComponentRegistry::Register<MainMenu>("MainMenu");
    ComponentRegistry::Register<MainMenuModel>("MainMenuModel");
    ComponentRegistry::Register<OptionsWindow>("OptionsWindow");
    // LanguageItem is declared in OptionsWindow.h beside the window that lists it, so it has no
    // include of its own. OptionsWindow instantiates its entry template and then asks the new
    // object for this component.
    ComponentRegistry::Register<LanguageItem>("LanguageItem");
    ComponentRegistry::Register<MultiplayerWindow>("MultiplayerWindow");
    // MultiplayerItem likewise comes from MultiplayerWindow.h.
    ComponentRegistry::Register<MultiplayerItem>("MultiplayerItem");
    ComponentRegistry::Register<MissionMapWindow>("MissionMapWindow");
    ComponentRegistry::Register<MissionWindow>("MissionWindow");
    // MissionWindow looks for this component on each instance of its item template; an instance
    // without it is not added to the window's list.
    ComponentRegistry::Register<MissionItem>("MissionItem");
    ComponentRegistry::Register<RateWindow>("RateWindow");
    ComponentRegistry::Register<OurGamesPopup>("OurGamesPopup");
    ComponentRegistry::Register<OurGamesUIElement>("OurGamesUIElement");
    ComponentRegistry::Register<BankWindow>("BankWindow");
    ComponentRegistry::Register<BankItemUI>("BankItemUI");
    ComponentRegistry::Register<FreeOfferLinkUI>("FreeOfferLinkUI");
    ComponentRegistry::Register<CurrencyPanel>("CurrencyPanel");
    // OfferWindow adds no members to BaseWindow, but it is a type of its own and so has its own
    // entry.
    ComponentRegistry::Register<OfferWindow>("OfferWindow");
    ComponentRegistry::Register<ArsenalWindow>("ArsenalWindow");
    ComponentRegistry::Register<ArsenalItemUI>("ArsenalItemUI");
    ComponentRegistry::Register<ArsenalItemTable>("ArsenalItemTable");
    ComponentRegistry::Register<ArsenalWeaponTab>("ArsenalWeaponTab");
    ComponentRegistry::Register<ArsenalWeaponInfo>("ArsenalWeaponInfo");
    ComponentRegistry::Register<ArsenalWeaponInfoChracteristic>("ArsenalWeaponInfoChracteristic");
    ComponentRegistry::Register<ArsenalWeaponModel>("ArsenalWeaponModel");
    ComponentRegistry::Register<DailyRewardWindow>("DailyRewardWindow");
    ComponentRegistry::Register<DailyRewardItemUI>("DailyRewardItemUI");
    ComponentRegistry::Register<DailyRewardMenuButton>("DailyRewardMenuButton");
    ComponentRegistry::Register<DailyRewardSlotUI>("DailyRewardSlotUI");
    ComponentRegistry::Register<BattlePassWindow>("BattlePassWindow");
    ComponentRegistry::Register<BattlePassItemBundleUI>("BattlePassItemBundleUI");
    ComponentRegistry::Register<BattlePassItemUI>("BattlePassItemUI");
    ComponentRegistry::Register<BattlePassOfferWindow>("BattlePassOfferWindow");
    ComponentRegistry::Register<BattlePassWidget>("BattlePassWidget");
    ComponentRegistry::Register<BattlePassOfferWidget>("BattlePassOfferWidget");
    ComponentRegistry::Register<DailyTasksWindow>("DailyTasksWindow");
    ComponentRegistry::Register<DailyTaskItemUI>("DailyTaskItemUI");
    ComponentRegistry::Register<zr_ResultsScreen>("zr_ResultsScreen");
}

}  // namespace zr
