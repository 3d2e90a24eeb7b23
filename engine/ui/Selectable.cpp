/*
 * Works out afresh on each call whether a control takes input, and gives derived controls a shared
 * rectangle lookup and field reader.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace zr {

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

void Selectable::ReadSelectable(const FieldReader& in) { in.Read("interactable", _interactable); }

}  // namespace zr
