// Turns objects by dragging on a view: pressing starts, each frame the pointer's motion along
// one screen axis turns every object about one of its own axes (by its sensitivity, in degrees
// per pixel), releasing stops. The arsenal turns its weapon model with it, the main menu its
// camera point.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerHandlers.h"

namespace zr {

class FieldReader;

class Rotator : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    enum class AxisRotate { X = 0, Y = 1, Z = 2 };

    AxisRotate axisRotateMouse = AxisRotate::X;
    AxisRotate axisRotateObject = AxisRotate::Y;

    // Adds `object` once and turns it to the default angles.
    void SetObject(Transform& object);
    // Every object back to the default angles.
    void ResetToDefault();
    bool isRotating() const { return _isRotating; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float Sensitivity(std::size_t index) const;

    std::vector<Handle<GameObject>> _objects;
    std::vector<float> _sensitivity;  // degrees per pixel, one per object
    glm::vec3 _defaultRotation{0.0f};
    glm::vec2 _mouseReference{0.0f};
    glm::vec2 _pointer{0.0f};
    glm::vec3 _rotation{0.0f};
    bool _isRotating = false;
};

}  // namespace zr
