// A push button: a click (through the pointer, or Click() from code) raises onClick while the
// button is interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace zr {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // Presses the button as a tap would: raises onClick when interactable. Returns whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& data) override;

    void Deserialize(const FieldReader& in);
};

}  // namespace zr
