// A screen marker that follows something in the world (a bot), placed a little above it by its
// controller after every frame. It has its own drawing surface, switched off while the marker is
// inactive or its point is behind the camera.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class Camera;
class Canvas;
class FieldReader;
class IndicatorsController;
class RectTransform;

class Indicator : public Component {
public:
    zr::IndicatorsController* IndicatorsController() const { return _indicatorsController.Get(); }
    Handle<GameObject> Target;
    bool IsActive = true;

    // Taken by its controller: remembers it and the height above the target.
    void Init(zr::IndicatorsController& controller);
    // Moves the marker to the target's point on `camera`'s screen; shown while active and in front.
    void UpdatePosition(const Camera& camera);
    bool isVisible() const { return _isVisible; }

    // Fields: "_canvas" (path of the marker's own Canvas; its own object's by default), "_yOffset".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    // Leaves the controller (and is destroyed by it).
    void RemoveFromController();

private:
    void SetVisible(bool visible);

    Handle<Canvas> _canvas;
    Handle<RectTransform> _rectTransform;
    float _yOffset = 2.1f;  // metres above the target's root
    Handle<zr::IndicatorsController> _indicatorsController;
    glm::vec3 _offset{0.0f};
    bool _isVisible = true;
};

}  // namespace zr
