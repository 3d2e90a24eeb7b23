/*
 * Keeps a list of handles to registered toggles and switches the others off when one comes on. The
 * calls run both ways: a toggle's Set calls NotifyToggleOn, which calls Set on the others with
 * false, and that path does not notify the group again, so the exchange ends.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Toggle.h"

namespace zr {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // A toggle may register from both SetGroup and OnEnable, so duplicates are ignored.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Also drops handles that have become null, so the list is tidied whenever a toggle leaves.
    std::erase_if(_toggles, [&](const Handle<Toggle>& t) { return t == &toggle || t == nullptr; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    for (auto& t : _toggles)
        if (t.Get() && t.Get() != &toggle && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& t : _toggles)
        if (Toggle* toggle = t.Get(); toggle && toggle->isOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Handlers may change the group; walk a copy.
    auto toggles = _toggles;
    for (auto& t : toggles) {
        Toggle* other = t.Get();
        if (!other || other == &toggle || !other->isOn()) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = _allowSwitchOff;
    // Without this, Toggle::Set would refuse to turn off the last toggle that is on; the earlier
    // setting returns after the loop.
    _allowSwitchOff = true;
    auto toggles = _toggles;
    for (auto& t : toggles) {
        if (Toggle* toggle = t.Get(); toggle && sendCallback) toggle->SetIsOn(false);
        else if (toggle) toggle->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::Deserialize(const FieldReader& in) { in.Read("allowSwitchOff", _allowSwitchOff); }

}  // namespace zr
