#include "kit/camera/KillCamera.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace zr {
namespace {

// The middle of what an object shows: its renderers and bones sit around its origin, a ragdoll's
// hips a little above it.
constexpr float kFocusHeight = 0.8f;

// How far the view keeps from a wall it was pulled in by.
constexpr float kClearance = 0.3f;

// Where the view may stand on the way from `focus` to `wanted`: in front of the first wall or
// floor between them, so the camera never starts inside scenery.
glm::vec3 ClearOfWalls(const glm::vec3& focus, const glm::vec3& wanted) {
    const glm::vec3 way = wanted - focus;
    const float length = glm::length(way);
    if (length < 1e-3f) return wanted;
    const glm::vec3 direction = way / length;
    RaycastHit hit;
    if (!Physics::SphereCast(focus, kClearance, direction, hit, length, LayerMask::GetMask({"Default", "Ground"}),
                             QueryTriggerInteraction::Ignore))
        return wanted;
    return focus + direction * hit.distance;
}

// Turns +z towards `to`, keeping +y up.
glm::quat Facing(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    // Two points this close give no usable direction, and normalising a zero vector would yield
    // NaN.
    if (glm::length(d) < 1e-4f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = glm::normalize(d);
    // Up cross forward gives the right axis: for f = (0, 0, 1) it is (1, 0, 0). Looking straight
    // up or down makes the product vanish, so the x axis stands in.
    glm::vec3 r = glm::cross(glm::vec3(0, 1, 0), f);
    r = glm::length(r) < 1e-4f ? glm::vec3(1, 0, 0) : glm::normalize(r);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

}  // namespace

void KillCamera::Deserialize(const FieldReader& in) {
    in.Read("distance", distance);
    in.Read("height", height);
    in.Read("turnSpeed", turnSpeed);
    in.Read("fadeTime", fadeTime);
    in.Ref("screen", _screen);
    in.Ref("killerLabel", _killerLabel);
    in.Ref("fader", _fader);
}

void KillCamera::SetUp(Mode mode, GameObject* body, GameObject* killer, const std::string& killerName) {
    _mode = mode;
    _body = body;
    _killer = killer;
    if (Label* label = _killerLabel.Get()) label->SetText(killerName);
    if (CanvasGroup* fader = _fader.Get()) fader->SetAlpha(0);
    _fading = false;
    if (!body) return;
    // Behind the body as it faced when it fell, a little above it.
    const Transform& t = body->transform();
    glm::vec3 back = -t.forward();
    back.y = 0;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : glm::vec3(0, 0, -1);
    const glm::vec3 focus = Focus(*body);
    const glm::vec3 position = ClearOfWalls(focus, t.position() + back * distance + glm::vec3(0, height, 0));
    transform().SetPositionAndRotation(position, Facing(position, focus));
}

// Evaluated anew each frame, so the view swings back to the body once the killer is destroyed or
// deactivated.
GameObject* KillCamera::target() const {
    if (_mode == Mode::FollowKiller)
        if (GameObject* killer = _killer.Get(); killer && killer->activeInHierarchy()) return killer;
    return _body.Get();
}

glm::vec3 KillCamera::Focus(const GameObject& object) const {
    return object.transform().position() + glm::vec3(0, kFocusHeight, 0);
}

void KillCamera::ShowScreen(bool show) {
    if (GameObject* screen = _screen.Get()) screen->SetActive(show);
}

bool KillCamera::isScreenShown() const {
    const GameObject* screen = _screen.Get();
    return screen && screen->activeSelf();
}

void KillCamera::FadeOut() {
    _fading = true;
}

float KillCamera::fade() const {
    const CanvasGroup* fader = _fader.Get();
    return fader ? fader->alpha() : 0.0f;
}

void KillCamera::LateUpdate() {
    // With a fadeTime of 0.6 a 0.03 s frame adds 0.05 of opacity. A fadeTime of 0 goes black at
    // once and avoids the division.
    if (_fading)
        if (CanvasGroup* fader = _fader.Get())
            fader->SetAlpha(fadeTime > 0 ? fader->alpha() + Time::deltaTime() / fadeTime : 1.0f);
    const GameObject* watched = target();
    if (!watched) return;
    Transform& t = transform();
    const glm::quat want = Facing(t.position(), Focus(*watched));
    // The clamp keeps a long frame from turning past the target.
    t.SetRotation(glm::slerp(t.rotation(), want, std::clamp(Time::deltaTime() * turnSpeed, 0.0f, 1.0f)));
}

}  // namespace zr
