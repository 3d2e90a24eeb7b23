/*
 * Gathers each frame's look into one pitch and one yaw and writes them to two transforms.
 * LateUpdate takes the input, lets the correction change it, adds the rotations queued since the
 * last frame and eases the recoil. Apply then turns the root by yaw and the eyes by pitch. Recoil
 * never enters the stored pitch: it is subtracted in Apply alone.
 */
#include "kit/controller/FirstPersonLook.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace zr {

void FirstPersonLook::Deserialize(const FieldReader& in) {
    in.Read("sensitivityX", sensitivityX);
    in.Read("sensitivityY", sensitivityY);
    in.Read("invertY", invertY);
    in.Read("minPitch", minPitch);
    in.Read("maxPitch", maxPitch);
    in.Read("maxRecoil", maxRecoil);
    in.Ref("cameraRoot", _cameraRoot);
}

void FirstPersonLook::Start() {
    // Spawned facing its spawn point: take the yaw the root was placed with.
    _yaw = transform().eulerAngles().y;
    Apply();
}

void FirstPersonLook::SetLook(float pitch, float yaw) {
    _pitch = std::clamp(pitch, minPitch, maxPitch);
    _yaw = yaw;
    Apply();
}

// With pitch 10 and offset -4 the stored pitch becomes 6 and the offset 0, so the sum Apply uses
// stays 6.
void FirstPersonLook::CombineVerticalOffset() {
    _pitch = std::clamp(_pitch + _verticalOffset, minPitch, maxPitch);
    _verticalOffset = 0;
}

void FirstPersonLook::SetRecoil(float amount, float speed) {
    _recoilSpeed = speed;
    _recoil = std::clamp(_recoil + amount, 0.0f, maxRecoil);
}

glm::vec2 FirstPersonLook::ReadInput() const {
    if (_source) return _source(sensitivityX);
    return {Input::GetAxis("Mouse X") * sensitivityX, Input::GetAxis("Mouse Y") * sensitivityY};
}

void FirstPersonLook::LateUpdate() {
    glm::vec2 input = lookEnabled ? ReadInput() : glm::vec2(0.0f);
    // Runs with look off too, on a zero input, so a correction can still turn the view.
    if (_correction) input = _correction(input);
    const float pitchInput = invertY ? input.y : -input.y;
    _input = glm::vec3(pitchInput, input.x, 0);
    _pitch = std::clamp(_pitch + pitchInput + _added.x, minPitch, maxPitch);
    _yaw += input.x + _added.y;
    _added = glm::vec3(0.0f);
    // Takes a share of what is left: 6 degrees at speed 2 over 0.1 s lose 1.2. The share is capped
    // at 1, so a long frame ends at 0.
    _recoil = std::max(_recoil - _recoil * std::clamp(Time::deltaTime() * _recoilSpeed, 0.0f, 1.0f), 0.0f);
    Apply();
}

void FirstPersonLook::Apply() {
    transform().SetRotation(glm::quat(glm::radians(glm::vec3(0, _yaw, 0))));
    if (GameObject* eyes = _cameraRoot.Get()) {
        const float pitch = std::clamp(_pitch + _verticalOffset - _recoil, minPitch, maxPitch);
        eyes->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(pitch, 0, 0))));
    }
}

}  // namespace zr
