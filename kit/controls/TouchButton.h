// An on-screen button a finger holds: held while pressed, a click on release over it, and a
// press counted once per frame. Buttons with a name can be asked by name (the first-person
// controller asks for "Jump" and "Crouch").
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace zr {

class FieldReader;

class TouchButton : public Component, public IPointerDownHandler, public IPointerUpHandler,
                    public IPointerClickHandler {
public:
    bool isHeld() const { return _held; }
    // Pressed in this frame.
    bool WasPressedThisFrame() const;
    const std::string& buttonName() const { return _name; }

    // The first active button of that name: held, or pressed in this frame. False without one.
    static bool IsHeld(std::string_view name);
    static bool WasPressed(std::string_view name);

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

    // As a finger would (tests, the autopilot).
    void Press();
    void Release(bool click = true);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    // Fields: "buttonName".
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _name;
    bool _held = false;
    std::int64_t _pressFrame = -1;
};

}  // namespace zr
