/*
 * Holds an on/off state and settles each change with an optional group. The group is consulted
 * only while both it and the toggle are active and enabled, and enabling or disabling the toggle
 * registers or unregisters it.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/ToggleGroup.h"

namespace zr {

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = _group.Get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (!on && grouped && !g->allowSwitchOff() && _isOn && !g->AnyOtherOn(*this)) return;  // the last one stays on
    if (on == _isOn) return;
    // Stored before the group is told: the others switch off through Set, which refuses unless
    // AnyOtherOn finds this toggle already on.
    _isOn = on;
    if (grouped && on) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Raise(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        // A toggle that joins while on switches the group's others off.
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!_isOn);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == 0) Click();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = _group.Get()) g->RegisterToggle(*this);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(*this);
}

void Toggle::Deserialize(const FieldReader& in) {
    ReadSelectable(in);
    in.Read("isOn", _isOn);
    in.Ref("group", _group);
}

}  // namespace zr
