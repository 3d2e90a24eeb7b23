/*
 * Awake ties the button's click to the privacy options. Start asks once whether they are required
 * and shows or hides the whole object by the answer.
 */
#include "game/services/UmpButton.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/Ump.h"

namespace zr {

void UmpButton::Awake() {
    if (!_button) _button = GetComponent<Button>();
    if (_button) _click = _button->onClick.Scoped([] { Ump::ShowPrivacyOptions(); });
}

void UmpButton::Start() {
    gameObject().SetActive(Ump::IsPrivacyOptionsRequired());
}

void UmpButton::Deserialize(const FieldReader& in) {
    in.Ref("_button", _button);
}

}  // namespace zr
