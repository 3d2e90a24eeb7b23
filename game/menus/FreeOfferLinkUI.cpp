/*
 * Opens a web link chosen by the player's language and pays coins for the first press. A key in
 * Prefs records the payment, and both the payment and the button's text depend on it, so Refresh
 * runs at the start and after each press.
 */
#include "game/menus/FreeOfferLinkUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/prefs/Prefs.h"
#include "game/config/ConfigWeb.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/profile/Currency.h"
#include "game/storage/DataStorage.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void FreeOfferLinkUI::Awake() {
    _tap = BindClick(_offerButton, [this] { OnOfferClick(); });
    Refresh();
}

void FreeOfferLinkUI::OnOfferClick() {
    const auto& links = ConfigWeb::Data().FreeOfferLinks;
    OpenWebLink(LocalizationController::Language().Value() == Russian ? links.Telegram : links.Youtube,
                "FreeOfferLinkUI::OnOfferClick");
    // Only the key's presence counts, not its value, so writing any number under it would end the
    // offer.
    if (!Prefs::HasKey(FreeOfferClaimed)) {
        // The mark and the coins are written inside one SaveTogether call, so keep them in the
        // same block: one stored without the other would lose the coins or pay twice.
        DataStorage::Instance().SaveTogether([] {
            Prefs::SetInt(FreeOfferClaimed, 1);
            Currency::AddCurrency(zr_GameData::Instance()->CoinsForFreeOffer);
        });
    }
    Refresh();
}

void FreeOfferLinkUI::Refresh() {
    SetText(_buttonText, LocalizationController::Get(Prefs::HasKey(FreeOfferClaimed) ? ClaimedLocalKey : FreeLocalKey));
}

void FreeOfferLinkUI::Deserialize(const FieldReader& in) {
    in.Ref("_offerButton", _offerButton);
    in.Ref("_buttonText", _buttonText);
}

}  // namespace zr
