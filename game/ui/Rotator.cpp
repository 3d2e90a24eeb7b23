/*
 * Collects pointer events and applies them once a frame. OnPointerDown sets the start point,
 * OnDrag only records the latest one, and Update turns the live objects by the distance between
 * the two and then moves the start point up, so several drag events in one frame add up to one
 * turn.
 */
#include "game/ui/Rotator.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"

namespace zr {

void Rotator::SetObject(Transform& object) {
    GameObject* target = &object.gameObject();
    if (std::none_of(_objects.begin(), _objects.end(), [target](const auto& o) { return o == target; }))
        _objects.emplace_back(target);
    object.SetLocalEulerAngles(_defaultRotation);
}

void Rotator::ResetToDefault() {
    for (auto& object : _objects)
        if (object) object->transform().SetLocalEulerAngles(_defaultRotation);
}

void Rotator::OnEnable() {
    if (_objects.empty()) return;
    _rotation = _defaultRotation;
    for (auto& object : _objects)
        if (object && object->activeInHierarchy()) object->transform().SetLocalEulerAngles(_rotation);
}

void Rotator::OnPointerDown(PointerEventData& data) {
    if (std::none_of(_objects.begin(), _objects.end(), [](const auto& o) { return bool(o); })) return;
    _isRotating = true;
    // Equal points make the first offset zero, so a press does not jump from the last drag's
    // position.
    _mouseReference = _pointer = data.position;
}

void Rotator::OnPointerUp(PointerEventData&) {
    _isRotating = false;
}

void Rotator::OnDrag(PointerEventData& data) {
    _pointer = data.position;
}

void Rotator::Update() {
    if (!_isRotating) return;
    const glm::vec2 offset = _pointer - _mouseReference;
    // A screen offset has just x and y, so Z gives no movement instead of an index out of range.
    const float movement = axisRotateMouse == AxisRotate::Z ? 0.0f : offset[static_cast<int>(axisRotateMouse)];
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (!_objects[i]) continue;
        _rotation = glm::vec3(0.0f);
        // Sensitivity 0.5 and a drag of 20 pixels give 0.5 * -20 = -10 degrees.
        _rotation[static_cast<int>(axisRotateObject)] = Sensitivity(i) * -movement;
        _objects[i]->transform().Rotate(_rotation);
    }
    _mouseReference = _pointer;
}

float Rotator::Sensitivity(std::size_t index) const {
    if (_sensitivity.empty()) return 1.0f;
    // Objects past the end share the last value: with {0.5, 2}, the third object gets 2.
    return _sensitivity[std::min(index, _sensitivity.size() - 1)];
}

void Rotator::Deserialize(const FieldReader& in) {
    in.RefArray("_objects", _objects);
    in.Read("_sensitivity", _sensitivity);
    in.ReadEnum("axisRotateMouse", axisRotateMouse, {{"X", AxisRotate::X}, {"Y", AxisRotate::Y}, {"Z", AxisRotate::Z}});
    in.ReadEnum("axisRotateObject", axisRotateObject, {{"X", AxisRotate::X}, {"Y", AxisRotate::Y}, {"Z", AxisRotate::Z}});
    in.Read("_defaultRotation", _defaultRotation);
}

}  // namespace zr
