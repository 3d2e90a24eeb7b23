// The auto-aim step of the player's look: on the player beside the kit's look, it owns the
// player's PlayerAutoAim and bends the look's input through it each frame while the player's
// option IsAutoAim is on. The look keeps reading the mouse or the touch pad as before.
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class FirstPersonLook;
class GameObject;
class PlayerAutoAim;

class PlayerLookAutoAim : public Component {
public:
    PlayerLookAutoAim();
    ~PlayerLookAutoAim() override;

    // The look input of this frame (x yaw, y pitch as the look reads it, degrees) after the
    // auto-aim: the pitch input less the correction's pitch, the yaw input plus its yaw.
    glm::vec2 CorrectInput(glm::vec2 input);

    PlayerAutoAim* autoAim() const { return _autoAim.get(); }

    // Fields: "aimSource" (path of the object the visibility rays start from; the player camera
    // of the player's settings by default).
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Handle<GameObject> _aimSource;
    Handle<FirstPersonLook> _look;
    std::unique_ptr<PlayerAutoAim> _autoAim;
};

}  // namespace zr
