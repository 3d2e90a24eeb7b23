/*
 * Routes pointer clicks through Click, so they obey the same interactable check as clicks made
 * from code.
 */
#include "engine/ui/Button.h"

namespace zr {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == 0) Click();
}

void Button::Deserialize(const FieldReader& in) { ReadSelectable(in); }

}  // namespace zr
