/*
 * Tests spheres against a camera's view. The constructor copies the pose and works out the extents
 * or angles once, so MaySee needs only dot products, and a camera that has moved needs a new
 * ViewFrustum.
 */
#include "engine/render/ViewFrustum.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace zr {

ViewFrustum::ViewFrustum(const Camera& camera)
    : _position(camera.transform().position()),
      _far(camera.farClipPlane()),
      _orthographic(camera.orthographic()) {
    const glm::quat rotation = camera.transform().rotation();
    _right = rotation * glm::vec3(1, 0, 0);
    _up = rotation * glm::vec3(0, 1, 0);
    _forward = rotation * glm::vec3(0, 0, 1);
    if (_orthographic) {
        _halfHeight = camera.orthographicSize();
        _halfWidth = _halfHeight * kWidestAspect;
        return;
    }
    const float up = glm::radians(camera.fieldOfView()) * 0.5f;
    // The aspect scales the tangent, not the angle: a 90 degree field of view gives up = 45 and
    // across = atan(2.4), about 67 degrees.
    const float across = std::atan(std::tan(up) * kWidestAspect);
    _sinUp = std::sin(up);
    _cosUp = std::cos(up);
    _sinAcross = std::sin(across);
    _cosAcross = std::cos(across);
}

bool ViewFrustum::MaySee(const glm::vec3& centre, float radius) const {
    const glm::vec3 d = centre - _position;
    const float x = glm::dot(d, _right), y = glm::dot(d, _up), z = glm::dot(d, _forward);
    if (z < -radius || z > _far + radius) return false;
    if (_orthographic) return std::abs(x) <= _halfWidth + radius && std::abs(y) <= _halfHeight + radius;
    // Distance outside each side plane through the eye (its normal points out of the view).
    return std::abs(x) * _cosAcross - z * _sinAcross <= radius && std::abs(y) * _cosUp - z * _sinUp <= radius;
}

}  // namespace zr
