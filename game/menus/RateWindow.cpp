/*
 * Asks for a rating and pays coins when the player comes back. OnRateClick opens the shop link and
 * sets _isWaitForRate; the next event that reports the game as no longer paused finds the flag,
 * clears it, records the rating, pays and closes the window. From OnCreate to OnDestroy,
 * RateUsData holds ShowWindow as its opener.
 */
#include "game/menus/RateWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/platform/Application.h"
#include "game/config/ConfigWeb.h"
#include "game/config/RateUsData.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/profile/Currency.h"
#include "game/storage/DataStorage.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {

void RateWindow::ShowWindow() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<RateWindow>();
}

void RateWindow::OnCreate() {
    RateUsData::SetWindowOpener(&RateWindow::ShowWindow);
    _rateTap = BindClick(_rateButton, [this] { OnRateClick(); });
    _pauseChanged = Application::pauseChanged().Scoped([this](bool paused) { OnApplicationPause(paused); });
}

void RateWindow::OnDestroy() {
    // Takes back the opener set in OnCreate, so that RateUsData does not go on asking for a window
    // that is gone.
    RateUsData::SetWindowOpener(nullptr);
}

void RateWindow::OnShow(const std::any&) {
    SetText(_contentTitle, LocalizationController::Get(RateUsKey, zr_GameData::Instance()->CoinsForRateUs));
}

void RateWindow::OnRateClick() {
    OpenWebLink(ConfigWeb::Data().ShopLink, "RateWindow::OnRateClick");
    _isWaitForRate = true;
}

void RateWindow::OnApplicationPause(bool paused) {
    // Back in the game after the store page: thanked once, and never asked again.
    if (paused || !_isWaitForRate) return;
    // Cleared before the reward, so further returns to the game pay nothing unless the button is
    // tapped again.
    _isWaitForRate = false;
    DataStorage::Instance().SaveTogether([] {
        RateUsData::SetWasRated();
        Currency::AddCurrency(zr_GameData::Instance()->CoinsForRateUs);
    });
    Hide();
}

void RateWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_contentTitle", _contentTitle);
    in.Ref("_rateButton", _rateButton);
}

}  // namespace zr
