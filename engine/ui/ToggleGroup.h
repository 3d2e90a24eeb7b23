// Makes its toggles exclusive: turning one on turns the others off. Unless switching off is
// allowed, the last toggle that is on cannot be turned off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;  // the toggles that are on
    void SetAllTogglesOff(bool sendCallback = true);

    // Called by toggles as they join and leave.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off because `toggle` came on.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);
    bool AnyOtherOn(const Toggle& toggle) const;

    void Deserialize(const FieldReader& in);

private:
    std::vector<Handle<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace zr
