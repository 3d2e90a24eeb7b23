// Where the local player looks: yaw turns the player's root, pitch tilts the eyes. Each frame it
// takes the look input (the mouse axes, or the touch pad when one is installed) times the
// sensitivities, lets an installed correction adjust it (auto-aim), and adds the rotations
// others ask for this frame (view kicks) and a vertical offset (recoil). Degrees throughout.
// Its own simple recoil climbs by each kick and eases back.
#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/controller/IRecoilController.h"

namespace zr {

class FieldReader;

class FirstPersonLook : public Component, public IRecoilController {
public:
    // The look input of one frame (x yaw, y pitch, degrees) for a sensitivity.
    using InputSource = std::function<glm::vec2(float sensitivity)>;
    // Adjusts this frame's input (auto-aim pulls it towards a target).
    using InputCorrection = std::function<glm::vec2(glm::vec2 input)>;

    // Replaces the mouse axes (the touch pad); an empty source goes back to the mouse.
    void SetInputSource(InputSource source) { _source = std::move(source); }
    void SetInputCorrection(InputCorrection correction) { _correction = std::move(correction); }

    // Adds a rotation (Euler degrees: x pitch, y yaw) to the look this frame.
    void AddRotation(const glm::vec3& euler) { _added += euler; }
    // Pitch offset (degrees, up is negative) shown on top of the look until combined.
    void SetVerticalOffset(float degrees) { _verticalOffset = degrees; }
    // Folds the offset into the look: the view stays where it is.
    void CombineVerticalOffset();
    // The look change the player made this frame (x pitch, y yaw, as AddRotation takes it).
    glm::vec3 InputValue() const { return _input; }

    // IRecoilController: climb `amount` degrees more (up to maxRecoil), easing back at `speed`.
    void SetRecoil(float amount, float speed) override;
    float Recoil() const { return _recoil; }

    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }
    void SetLook(float pitch, float yaw);

    float sensitivityX = 2;
    float sensitivityY = 1.4f;
    bool invertY = false;
    float minPitch = -85, maxPitch = 85;
    float maxRecoil = 12;
    bool lookEnabled = true;

    // The object that pitches (rigs built in code).
    void SetCameraRoot(GameObject* eyes) { _cameraRoot = eyes; }

    // Fields: "sensitivityX", "sensitivityY", "invertY", "minPitch", "maxPitch", "maxRecoil",
    // "cameraRoot" (path of the object that pitches).
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    glm::vec2 ReadInput() const;
    void Apply();

    Handle<GameObject> _cameraRoot;
    InputSource _source;
    InputCorrection _correction;
    glm::vec3 _added{0.0f};
    glm::vec3 _input{0.0f};
    float _verticalOffset = 0;
    float _pitch = 0, _yaw = 0;
    float _recoil = 0, _recoilSpeed = 2;
};

}  // namespace zr
