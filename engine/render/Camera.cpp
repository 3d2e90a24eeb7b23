/*
 * Converts points between the world, the viewport and the screen, and keeps the camera listed with
 * the CameraSystem while it is enabled. Going out, a world point is turned into the camera's local
 * axes, projected to the viewport and scaled to pixels; ViewportToLocal undoes the projection on
 * the way back, and rays and bounds rectangles are built from these steps. The point conversions
 * compute from the fields directly instead of using the two matrices, so a change to the
 * projection has to be made in both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CameraSystem.h"

namespace zr {
namespace {

// Keeps a point on the camera plane from dividing by zero; it lands far off screen instead.
float SafeDepth(float z) {
    // The sign survives, so a point just behind stays behind: 0 becomes 1e-6 and -1e-9 becomes
    // -1e-6.
    constexpr float kTiny = 1e-6f;
    return std::abs(z) < kTiny ? (z < 0 ? -kTiny : kTiny) : z;
}

}  // namespace

// Searches in the order of the system's camera list, not in DrawOrder, so depth has no say in
// which tagged camera is returned.
Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    auto* system = Engine::Current().FindService<CameraSystem>();
    if (!system) return nullptr;
    for (Camera* camera : system->cameras())
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    if (!Engine::HasCurrent()) return {};
    auto* system = Engine::Current().FindService<CameraSystem>();
    return system ? system->DrawOrder() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    Engine::Current().Service<CameraSystem>().Add(*this);
}

void Camera::OnDisable() {
    // Looks the service up without requiring it, so disabling a camera does nothing when there is
    // no CameraSystem.
    if (auto* system = Engine::Current().FindService<CameraSystem>()) system->Remove(*this);
}

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees the tangent used as a divisor would be zero, and at 180 it would grow without
    // bound.
    _fieldOfView = std::clamp(degrees, 1e-3f, 179.0f);
}
void Camera::SetNearClipPlane(float metres) {
    _near = std::max(metres, 1e-4f);
}
void Camera::SetFarClipPlane(float metres) {
    // Measured against the near plane at the time of the call, so set near first. With near at
    // 0.3, asking for 0.1 gives 0.301.
    _far = std::max(metres, _near + 1e-3f);
}

void Camera::SetPixelSize(int width, int height) {
    // A height of 0, as a minimised window may report, would make aspect divide by zero.
    _pixelWidth = std::max(width, 1);
    _pixelHeight = std::max(height, 1);
}

float Camera::aspect() const {
    // An override of 0 means none is set. The casts prevent integer division, which would turn
    // 1280 / 720 into 1 instead of about 1.78.
    return _aspectOverride > 0 ? _aspectOverride
                               : static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight);
}

void Camera::SetAspect(float value) {
    _aspectOverride = value > 0 ? value : 0;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so the object's scale does not distort the view.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // Our cameras look along +z; eye space looks along -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (_orthographic) {
        // Half sizes: an orthographic size of 5 at 1280 × 720 spans 5 up and down and about 8.89
        // to either side.
        float h = _orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, _near, _far);
    }
    return glm::perspective(glm::radians(_fieldOfView), aspect(), _near, _far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    glm::vec2 ndc;
    if (_orthographic) {
        ndc = {local.x / (_orthographicSize * aspect()), local.y / _orthographicSize};
    } else {
        float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
        float z = SafeDepth(local.z);
        // With a 60 degree view, tanHalf is about 0.577, so a point 10 ahead and 5.77 up gives 1,
        // the top edge, which becomes viewport y = 1.
        ndc = {local.x / (z * tanHalf * aspect()), local.y / (z * tanHalf)};
    }
    // The depth returned is the unadjusted one, so callers can still tell points on or behind the
    // camera plane.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    return {screen.x / static_cast<float>(_pixelWidth), screen.y / static_cast<float>(_pixelHeight),
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * static_cast<float>(_pixelWidth), viewport.y * static_cast<float>(_pixelHeight),
            viewport.z};
}

// The inverse of the projection in WorldToViewportPoint. In perspective the offsets grow with z,
// so at z = 0 the whole picture collapses onto the camera's position.
glm::vec3 Camera::ViewportToLocal(const glm::vec3& viewport) const {
    glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    if (_orthographic) return {ndc.x * _orthographicSize * aspect(), ndc.y * _orthographicSize, viewport.z};
    float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {ndc.x * tanHalf * aspect() * viewport.z, ndc.y * tanHalf * viewport.z, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * ViewportToLocal(viewport);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    if (_orthographic) return Ray(onNear, transform().forward());
    // In perspective the direction comes from the same picture point at two depths a metre apart.
    // The z passed in by the caller is ignored.
    glm::vec3 onFar = ViewportToWorldPoint({viewport.x, viewport.y, _near + 1.0f});
    return Ray(onNear, onFar - onNear);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::TryProjectBounds(const Bounds& bounds, ScreenRect& rect) const {
    bool any = false;
    glm::vec2 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 8; ++i) {
        glm::vec3 p = WorldToScreenPoint(bounds.Corner(i));
        if (p.z <= 0) continue;  // behind the camera its projection is mirrored
        glm::vec2 q(p.x, p.y);
        // The first corner in front starts both limits; starting from the zeros would stretch the
        // rectangle to the screen's bottom-left corner.
        lo = any ? glm::min(lo, q) : q;
        hi = any ? glm::max(hi, q) : q;
        any = true;
    }
    if (!any) return false;
    // Not clipped to the picture, so it may reach beyond the screen edges.
    rect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

void Camera::Deserialize(const FieldReader& in) {
    // Read writes straight into the field, and the setter then applies its limits to that value.
    // Near has to come before far, whose limit depends on it.
    if (in.Read("fieldOfView", _fieldOfView)) SetFieldOfView(_fieldOfView);
    if (in.Read("nearClipPlane", _near)) SetNearClipPlane(_near);
    if (in.Read("farClipPlane", _far)) SetFarClipPlane(_far);
    in.Read("orthographic", _orthographic);
    in.Read("orthographicSize", _orthographicSize);
    in.Read("depth", _depth);
    in.Read("cullingMask", _cullingMask);
    in.Read("backgroundColor", _background);
    in.Read("interfaceView", _interfaceView);
    // Read into a local so that SetAspect can turn a zero or negative value into no override.
    float fixedAspect = 0;
    if (in.Read("aspect", fixedAspect)) SetAspect(fixedAspect);
}

}  // namespace zr
