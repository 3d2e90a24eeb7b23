// An on/off switch: a click flips it (while interactable) and onValueChanged reports the new
// state. In a ToggleGroup it is one of a set of exclusive choices.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace zr {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Changes the state and raises onValueChanged when it changed (the group may keep it on).
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    // Flips the toggle as a tap would, when interactable. Returns whether it did.
    bool Click();
    void OnPointerClick(PointerEventData& data) override;

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);

    bool _isOn = true;
    Handle<ToggleGroup> _group;
};

}  // namespace zr
