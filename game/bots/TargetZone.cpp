/*
 * Shrinks a collider's size to an aiming box once, then places and projects that box on request.
 */
#include "game/bots/TargetZone.h"

#include <glm/common.hpp>

#include "engine/render/Camera.h"

namespace zr {

TargetZone::TargetZone(float radius, float height) : _zoneParams(radius * 0.5f, height * 0.88f, radius * 0.5f) {}

Bounds TargetZone::BoundsAt(const glm::vec3& position) const {
    Bounds box;
    box.center = {position.x, position.y + _zoneOffset, position.z};
    // Extents are half sizes: radius 0.4 and height 1.8 give a box 0.2 by 1.584 by 0.2, with
    // extents 0.1, 0.792, 0.1.
    box.extents = _zoneParams * 0.5f;
    return box;
}

ScreenRect TargetZone::GetScreenRect(const glm::vec3& position, const Camera& camera) const {
    const Bounds box = BoundsAt(position);
    glm::vec2 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p = camera.WorldToScreenPoint(box.Corner(i));
        const glm::vec2 q(p.x, p.y);
        // The first corner seeds both limits; starting from zero would stretch the rectangle to
        // the screen's origin.
        lo = i == 0 ? q : glm::min(lo, q);
        hi = i == 0 ? q : glm::max(hi, q);
    }
    const float screenHeight = static_cast<float>(camera.pixelHeight());
    // Turns y over: on a 1080-pixel screen, y from 500 to 700 becomes top 380, height 200.
    return {lo.x, screenHeight - hi.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace zr
