// The on-screen movement stick: a finger pressed on it and dragged sets a direction, -1..1 on
// each axis (x right, y forward), up to `range` pixels from where it went down; it springs back
// to the middle when the finger leaves. The first-person controller adds it to the key axes.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace zr {

class FieldReader;

class TouchJoystick : public Component, public IPointerDownHandler, public IPointerUpHandler,
                      public IDragHandler {
public:
    // The stick of the scene, or (0, 0) without one.
    static glm::vec2 Current();

    glm::vec2 value() const { return _value; }
    // As a finger would: the offset in pixels from the press point.
    void SetOffset(glm::vec2 pixels);
    void Release() { _value = glm::vec2(0.0f); }

    float range = 80;  // pixels for full deflection

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    // Fields: "range".
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 _origin{0.0f};
    glm::vec2 _value{0.0f};
};

}  // namespace zr
