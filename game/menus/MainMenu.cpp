/*
 * Runs the main menu: it opens the other windows, offers rewarded advertisements for armour, MGL
 * items and coins, and hides the buttons that have nothing behind them. OnCreate sets what is
 * fixed for the menu's life and binds the taps; OnShow refreshes what depends on the profile and
 * the coin timer, and OnVisible repaints the season offer and the weapon picture. Rewards go
 * through RewardManager inside the advertisement callbacks, followed by a refresh of the button
 * concerned. The coin timer's subscription lives from OnShow to OnHide, while the taps stay in
 * _taps.
 */
#include "game/menus/MainMenu.h"

#include <exception>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigWeb.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/gunplay/audio/zr_AudioController.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/menus/ArsenalWindow.h"
#include "game/menus/BattlePassWindow.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/DailyTasksWindow.h"
#include "game/menus/MainMenuModel.h"
#include "game/menus/MissionMapWindow.h"
#include "game/menus/MultiplayerWindow.h"
#include "game/menus/OfferWindow.h"
#include "game/menus/OptionsWindow.h"
#include "game/menus/OurGamesPopup.h"
#include "game/profile/BattlePassItems.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyTasksData.h"
#include "game/profile/ImageLoader.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/RewardManager.h"
#include "game/services/AdvertForCoinsTimer.h"
#include "game/services/AdvertisingViewer.h"
#include "game/services/AnalyticEventManager.h"
#include "game/ui/ConfirmWindow.h"
#include "game/ui/Rotator.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {
namespace {

// Lets a button binding name just the window type; without a WindowManager the tap does nothing.
template <class Window>
void Open() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<Window>();
}

// A rewarded advertisement for consumables: the grant, the refresh and the analytics event run
// only when it was watched.
void ShowRewardedFor(std::function<void()> onWatched) {
    // An exception from the advertising service ends here as a log entry, so a failed
    // advertisement does not break the tap handler.
    try {
        AdvertisingViewer::Instance().ShowRewarded(std::move(onWatched));
    } catch (const std::exception& e) {
        Log::Error(Format("ShowRewardedAdsThread {0}", e.what()));
    }
}

}  // namespace

void MainMenu::OnCreate() {
    SetShown(_debugMark, GameSettings::Instance()->IsTest || DefineHelper::IsDebug());
    // The rotator is given a target only when the menu model is found and has a camera point;
    // otherwise it keeps the one it had.
    if (rotator)
        if (auto* model = MainMenuModel::Find(true); model && model->CameraPoint)
            rotator->SetObject(model->CameraPoint->transform());
    const zr_GameData& data = *zr_GameData::Instance();
    SetText(_armorItemsCountForAd, Format("+{0}", data.ArmorItemsForAdvert));
    SetText(_mglItemsCountForAd, Format("+{0}", data.MGLItemsForAdvert));
    SetText(_coinsCountForAd, Format("+{0}", data.CoinsForAdvert));
    if (zr_AudioController* audio = zr_AudioController::Instance()) audio->PlayBackground();
    SetShown(_battlePassOfferWidget, BattlePassManager::Instance().ShowPreviousSeasonOffer());
    // The button depends on the web configuration as it stands at creation and is not looked at
    // again in later shows.
    SetShown(_ourGameButton, !ConfigWeb::Data().OurGames.empty());
    BindButtons();
}

void MainMenu::BindButtons() {
    _taps.push_back(BindClick(_addArmorButton, [this] { OnAddArmorClicked(); }));
    _taps.push_back(BindClick(_addMGLButton, [this] { OnAddMGLClicked(); }));
    _taps.push_back(BindClick(_addCoinsButton, [this] { OnAddCoinsClicked(); }));
    _taps.push_back(BindClick(_optionsButton, [this] { OnOptionsClicked(); }));
    _taps.push_back(BindClick(_dailyTasksButton, [] { Open<DailyTasksWindow>(); }));
    _taps.push_back(BindClick(_offersButton, [] { Open<OfferWindow>(); }));
    _taps.push_back(BindClick(_missionsButton, [] { Open<MissionMapWindow>(); }));
    _taps.push_back(BindClick(_multiplayerButton, [] { Open<MultiplayerWindow>(); }));
    _taps.push_back(BindClick(_arsenalButton, [this] { OnArsenalClicked(); }));
    _taps.push_back(BindClick(_dailyRewardsButton, [] { Open<DailyRewardWindow>(); }));
    _taps.push_back(BindClick(_ourGameButton, [] { Open<OurGamesPopup>(); }));
}

void MainMenu::OnShow(const std::any&) {
    RefreshConsumableButtons();
    ShowProgressionButtons();
    AdvertForCoinsTimer& timer = AdvertForCoinsTimer::Instance();
    // Assigned afresh on each show and reset in OnHide, so a hidden menu does not react when the
    // wait ends.
    _coinsTimerEnded = timer.OnEndWaiting.Scoped([this] { RefreshCoinsButton(); });
    // The timer is told of the menu while the coin advertisement is not yet available.
    // RefreshCoinsButton comes after it, so the button reflects the state this call leaves.
    if (!timer.IsCanShowCoinsAdvert()) timer.EnterToMenu();
    RefreshCoinsButton();
}

void MainMenu::OnHide() {
    _coinsTimerEnded.Reset();
}

void MainMenu::OnVisible() {
    // Back from an offer: the previous season's may have been bought.
    SetShown(_battlePassOfferWidget, BattlePassManager::Instance().ShowPreviousSeasonOffer());
    if (!_weaponPicture) return;
    auto primary = InventorySystem::Instance().GetItemInSlot(GunSlot::Primary);
    // The primary slot may be empty, so the id is read only when an item is there.
    _weaponPicture->SetSprite(primary ? ImageLoader::GetIcon(ItemType::Weapon, primary->id) : std::string());
}

// A request to close the menu does not hide it: the player is asked to confirm, and agreeing quits
// the game.
void MainMenu::Hide() {
    ConfirmWindow::ShowWindow(LocalizationController::Get(CloseGameHeaderKey), [] { Application::Quit(); });
}

void MainMenu::RefreshConsumableButtons() {
    // The advertisement is offered only to a player who has no armour items left; the MGL button
    // follows the same rule.
    SetShown(_addArmorButton, !InventorySystem::Instance().IsHaveArmorItems());
    SetShown(_addMGLButton, !InventorySystem::Instance().IsHaveMGLItems());
}

void MainMenu::RefreshCoinsButton() {
    SetShown(_addCoinsButton, AdvertForCoinsTimer::Instance().IsCanShowCoinsAdvert());
}

void MainMenu::ShowProgressionButtons() {
    // Without seasons or tasks in the data there is nothing to open.
    SetShown(_battlePassWidget, BattlePassItems::Instance()->SeasonsCount() > 0);
    SetShown(_dailyTasksButton, !DailyTasksData::Instance()->allTasks.empty());
}

void MainMenu::OnAddArmorClicked() {
    ShowRewardedFor([this] {
        // The grant comes before the refresh, because RefreshConsumableButtons asks the inventory
        // and would otherwise leave the button standing.
        RewardManager::Instance().AddRewardToUser({ItemType::Armor, 0, zr_GameData::Instance()->ArmorItemsForAdvert});
        RefreshConsumableButtons();
        AnalyticEventManager::Send_GetAdsArmor();
    });
}

void MainMenu::OnAddMGLClicked() {
    ShowRewardedFor([this] {
        RewardManager::Instance().AddRewardToUser({ItemType::MGL, 0, zr_GameData::Instance()->MGLItemsForAdvert});
        RefreshConsumableButtons();
        AnalyticEventManager::Send_GetAdsMGL();
    });
}

void MainMenu::OnAddCoinsClicked() {
    // Coins take their own route through Currency rather than ShowRewardedFor, so the error
    // handling there does not cover this tap.
    Currency::TryAddCurrencyForAds([this] {
        RewardManager::Instance().AddRewardToUser({ItemType::Coins, 0, zr_GameData::Instance()->CoinsForAdvert});
        // The timer must learn of the advertisement before the button is refreshed, since
        // RefreshCoinsButton asks it whether another may be shown.
        AdvertForCoinsTimer::Instance().AdvertWasShowing();
        RefreshCoinsButton();
        AnalyticEventManager::Send_GetAdsCoins();
    });
}

void MainMenu::OnOptionsClicked() {
    try {
        // The options open from the interstitial's callback. If the call throws, the handler below
        // opens them directly, so a failing advertisement does not lock the player out of the
        // settings.
        AdvertisingViewer::Instance().ShowInterstitial([] { OptionsWindow::Show(); }, AdsCallPlace::Settings);
    } catch (const std::exception& e) {
        OptionsWindow::Show();
        Log::Error(Format("ShowSkippingAdsThread {0}", e.what()));
    }
}

void MainMenu::OnArsenalClicked() {
    // Puts the rotator back to its default before the arsenal opens; without a rotator the arsenal
    // still opens.
    if (rotator) rotator->ResetToDefault();
    ArsenalWindow::ShowWindow();
}

void MainMenu::Deserialize(const FieldReader& in) {
    // Reads the fields of the base window; the lines after it add the menu's own. The strings are
    // the keys in the serialized data, so renaming a member must leave its key alone.
    ReadBaseWindow(in);
    in.Ref("_debugMark", _debugMark);
    in.Ref("rotator", rotator);
    in.Ref("_weaponPicture", _weaponPicture);
    in.Ref("_addArmorButton", _addArmorButton);
    in.Ref("_armorItemsCountForAd", _armorItemsCountForAd);
    in.Ref("_addMGLButton", _addMGLButton);
    in.Ref("_mglItemsCountForAd", _mglItemsCountForAd);
    in.Ref("_addCoinsButton", _addCoinsButton);
    in.Ref("_coinsCountForAd", _coinsCountForAd);
    in.Ref("_battlePassOfferWidget", _battlePassOfferWidget);
    in.Ref("_ourGameButton", _ourGameButton);
    in.Ref("_optionsButton", _optionsButton);
    in.Ref("_dailyTasksButton", _dailyTasksButton);
    in.Ref("_battlePassWidget", _battlePassWidget);
    in.Ref("_offersButton", _offersButton);
    in.Ref("_missionsButton", _missionsButton);
    in.Ref("_multiplayerButton", _multiplayerButton);
    in.Ref("_arsenalButton", _arsenalButton);
    in.Ref("_dailyRewardsButton", _dailyRewardsButton);
}

}  // namespace zr
