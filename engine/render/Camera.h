// A camera: where the player looks from and how the world maps to the screen. The engine draws
// nothing; it keeps the projection so game code can place markers, aim at screen rectangles and
// pick with rays, and the desktop client draws through it. The camera looks along its object's
// +z with +y up. Screen points are pixels from the bottom-left corner; viewport points run 0..1;
// the z of both is the distance in metres along the view direction (negative behind the camera).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"
#include "engine/render/ScreenRect.h"

namespace zr {

class FieldReader;

class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera, in drawing order (depth, then the order they were enabled).
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to 1e-3..179
    float nearClipPlane() const { return _near; }
    float farClipPlane() const { return _far; }
    void SetNearClipPlane(float metres);
    void SetFarClipPlane(float metres);
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float orthographicSize() const { return _orthographicSize; }  // half the view height, metres
    void SetOrthographicSize(float metres) { _orthographicSize = metres; }
    float depth() const { return _depth; }  // cameras draw from low to high depth
    void SetDepth(float depth) { _depth = depth; }
    int cullingMask() const { return _cullingMask; }  // layers the client draws
    void SetCullingMask(int mask) { _cullingMask = mask; }
    const glm::vec4& backgroundColor() const { return _background; }
    void SetBackgroundColor(const glm::vec4& color) { _background = color; }
    // A camera seen through a raw image on a canvas (a menu's live view) is drawn there, in
    // the interface's order, and left out of the scene's cameras.
    bool interfaceView() const { return _interfaceView; }

    // Size of the picture in pixels (default 1280 × 720); the client sets it from its window.
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    void SetPixelSize(int width, int height);  // each at least 1
    // Width over height: the pixel size's unless set by hand.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _aspectOverride = 0; }

    glm::mat4 worldToCameraMatrix() const;  // into an eye space that looks down -z
    glm::mat4 projectionMatrix() const;     // OpenGL clip space

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;  // z = distance along view
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // The ray from the near plane through a point of the picture.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    // The screen rectangle around the projected corners of `bounds`. False (and `rect` left as
    // it was) when every corner is behind the camera; corners behind it are left out otherwise.
    bool TryProjectBounds(const Bounds& bounds, ScreenRect& rect) const;

    // Raised around the drawing of this camera in every frame's render phase.
    Event<Camera&> onPreRender;
    Event<Camera&> onPostRender;

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 ViewportToLocal(const glm::vec3& viewport) const;

    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    int _cullingMask = -1;
    glm::vec4 _background{0.19f, 0.30f, 0.47f, 1.0f};
    bool _interfaceView = false;
    int _pixelWidth = 1280;
    int _pixelHeight = 720;
    float _aspectOverride = 0.0f;
};

}  // namespace zr
