// A slot tab of the arsenal (primary or secondary weapons): tapping it asks for its slot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/weapons/WeaponEnums.h"

namespace zr {

class Button;
class FieldReader;

class ArsenalWeaponTab : public Component {
public:
    Event<GunSlot> OnTabClicked;
    GunSlot tabType = GunSlot::Primary;

    void SetSelected(bool selected);

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<GameObject> selectedPart;
    Handle<GameObject> notSelectedPart;
    Handle<Button> _button;
    Subscription _tap;
};

}  // namespace zr
