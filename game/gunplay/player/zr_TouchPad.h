// Looking around on phones: the finger that is not on a button, dragged on the screen. Each
// frame it takes that finger's movement (pixels) when it moved, else 0; the look component
// turns it into degrees. Reset when the round ends and when the local player dies.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace zr {

class zr_TouchPad : public Component {
public:
    // The touch pad of the scene, found on first use; null without one.
    static zr_TouchPad* Instance();

    float Vertical() const { return _vertical; }
    float Horizontal() const { return _horizontal; }
    int m_TouchID = -1;

    // (Horizontal, Vertical) × sensitivity × frame time.
    glm::vec2 GetInput(float sensitivity) const;
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _vertical = 0, _horizontal = 0;
    Subscription _roundEnd, _death;
};

}  // namespace zr
