/*
 * Projects a target's position to the screen and moves the marker there, switching its canvas on
 * or off as needed. The controller must call Init before the first UpdatePosition, because the
 * height above the target is worked out there. Derived markers steer it through Target and
 * IsActive and end it with RemoveFromController.
 */
#include "game/hud/indicators/Indicator.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/indicators/IndicatorsController.h"

namespace zr {

void Indicator::Deserialize(const FieldReader& in) {
    in.Ref("_canvas", _canvas);
    in.Read("_yOffset", _yOffset);
}

void Indicator::Awake() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    _rectTransform = GetComponent<RectTransform>();
}

void Indicator::Init(zr::IndicatorsController& controller) {
    _indicatorsController = &controller;
    // Computed once: the default 2.1 gives (0, 2.1, 0), and a later change to _yOffset has no
    // effect until Init runs again.
    _offset = glm::vec3(0, 1, 0) * _yOffset;
}

void Indicator::UpdatePosition(const Camera& camera) {
    const GameObject* target = Target.Get();
    if (!IsActive || !target) {
        SetVisible(false);
        return;
    }
    const glm::vec3 screen = camera.WorldToScreenPoint(target->transform().position() + _offset);
    // A marker behind the camera is hidden; it is placed again when it comes back into view.
    SetVisible(screen.z > 0);
    if (!_isVisible) return;
    if (RectTransform* place = _rectTransform.Get()) place->SetScreenPosition({screen.x, screen.y});
}

void Indicator::SetVisible(bool visible) {
    // The canvas is touched only on a change. As _isVisible starts true, the canvas is expected to
    // start enabled.
    if (visible == _isVisible) return;
    _isVisible = visible;
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(visible);
}

void Indicator::RemoveFromController() {
    if (zr::IndicatorsController* controller = _indicatorsController.Get())
        controller->Remove(*this);
    else
        Object::Destroy(&gameObject());
}

}  // namespace zr
