/*
 * Repaints one label from Currency::Balance() on waking and after each Updated or Restored event,
 * and binds the bank button where payments are available.
 */
#include "game/menus/CurrencyPanel.h"

#include "engine/assets/FieldReader.h"
#include "game/config/DefineHelper.h"
#include "game/menus/BankWindow.h"
#include "game/profile/Currency.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void CurrencyPanel::Awake() {
    if (DefineHelper::IsPaymentsAvailable())
        _tap = BindClick(_bankButton, [] { BankWindow::TryShow(); });
    else if (_bankButton)
        _bankButton->SetInteractable(false);
    // The number the event carries is ignored; ShowBalance reads the balance afresh, so both
    // events and the first fill share one path.
    _updated = Currency::Updated().Scoped([this](int) { ShowBalance(); });
    _restored = Currency::Restored().Scoped([this](int) { ShowBalance(); });
    ShowBalance();
}

void CurrencyPanel::OnDestroy() {
    _updated.Reset();
    _restored.Reset();
}

void CurrencyPanel::ShowBalance() {
    SetText(_currencyCount, std::to_string(Currency::Balance()));
}

void CurrencyPanel::Deserialize(const FieldReader& in) {
    in.Ref("_currencyCount", _currencyCount);
    in.Ref("_bankButton", _bankButton);
}

}  // namespace zr
