// What a camera can see, for deciding which characters are worth posing in full: the camera's
// pose, field of view and far plane with the widest screen the game is played on. A window's
// own shape never counts, so a headless run, the client in any window and a replay agree on
// what is in view and play the same match.
#pragma once

#include <glm/vec3.hpp>

namespace zr {

class Camera;

class ViewFrustum {
public:
    // Width over height of the widest screen held sideways (2.4 : 1 phones).
    static constexpr float kWidestAspect = 2.4f;

    explicit ViewFrustum(const Camera& camera);

    // Whether any part of the sphere (world centre, radius in metres) may be in view.
    bool MaySee(const glm::vec3& centre, float radius) const;
    // Where the camera is.
    const glm::vec3& position() const { return _position; }

private:
    glm::vec3 _position{0.0f};
    glm::vec3 _right{1, 0, 0}, _up{0, 1, 0}, _forward{0, 0, 1};
    float _far = 1000.0f;
    bool _orthographic = false;
    float _halfWidth = 0, _halfHeight = 0;  // orthographic: metres
    // Perspective: sine and cosine of the half angles, across and up.
    float _sinAcross = 0, _cosAcross = 1, _sinUp = 0, _cosUp = 1;
};

}  // namespace zr
