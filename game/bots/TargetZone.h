// The part of a bot the auto-aim aims at (its body or its head), as a box around a point: half
// the radius wide and deep and 88 % of the height tall. Projected with the player's camera it
// gives the screen rectangle the auto-aim works on.
#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/ScreenRect.h"

namespace zr {

class Camera;

class TargetZone {
public:
    // `radius`, `height`: metres, of the zone's collider.
    TargetZone(float radius, float height);

    // Metres added to the height of the zone's centre.
    void SetZoneOffset(float offset) { _zoneOffset = offset; }

    // The box of the zone centred at `position`.
    Bounds BoundsAt(const glm::vec3& position) const;
    // The box's eight corners on `camera`'s screen: the rectangle around them, measured from the
    // top-left corner (x, screen height − top, width, height), in pixels.
    ScreenRect GetScreenRect(const glm::vec3& position, const Camera& camera) const;

private:
    glm::vec3 _zoneParams;
    float _zoneOffset = 0;
};

}  // namespace zr
