// Base of the controls a player operates (buttons, toggles, dropdowns, sliders): whether the
// control takes input. It does only when its own flag is on, every canvas group above allows
// interaction, and it is active and enabled.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class FieldReader;
class RectTransform;

class Selectable : public Component {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const;

    RectTransform* rectTransform() const;

protected:
    // Reads "interactable".
    void ReadSelectable(const FieldReader& in);

private:
    bool _interactable = true;
};

}  // namespace zr
