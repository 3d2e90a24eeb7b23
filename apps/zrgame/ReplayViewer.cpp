/*
 * Turns the viewer's keys and mouse into a number of recorded steps to run and a place for the
 * free camera. Key and Drag change only the viewer's own state; Steps then works out a step count
 * from pause, speed and any pending jump, and MoveCamera turns the held keys into movement of the
 * eye. View hands out that eye only after MoveCamera has placed it, so MoveCamera has to run first
 * in the frame after the free camera is switched on.
 */
#include "apps/zrgame/ReplayViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "apps/common/replay/ReplayDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace zr {
namespace {

constexpr float kMetresPerSecond = 6;
constexpr float kDegreesPerPixel = 0.2f;

std::string Clock(double seconds) {
    const int whole = std::max(0, static_cast<int>(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

// Yaw 0 looks along +z and yaw 90 along +x; a positive pitch looks down. MoveCamera's atan2 and
// negated asin are the inverse of this, so change them together.
glm::vec3 Forward(float yaw, float pitch) {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

}  // namespace

bool ReplayViewer::Key(KeyCode key, bool down) {
    switch (key) {
        case KeyCode::W:
            _forward = down;
            return true;
        case KeyCode::S:
            _back = down;
            return true;
        case KeyCode::A:
            _left = down;
            return true;
        case KeyCode::D:
            _right = down;
            return true;
        case KeyCode::E:
            _up = down;
            return true;
        case KeyCode::Q:
            _down = down;
            return true;
        case KeyCode::LeftShift:
        case KeyCode::RightShift:
            _fast = down;
            return true;
        default:
            break;
    }
    // Held keys need their release too, so they are handled above. The keys below act once, on the
    // press.
    if (!down) return false;
    switch (key) {
        case KeyCode::Space:
            _paused = !_paused;
            return true;
        case KeyCode::Minus:
        case KeyCode::KeypadMinus:
            // Starting from 1, the speed only takes the values 0.5, 1 and 2, which Status relies
            // on when it names it.
            _speed = std::max(0.5f, _speed / 2);
            return true;
        case KeyCode::Equals:
        case KeyCode::Plus:
        case KeyCode::KeypadPlus:
            _speed = std::min(2.0f, _speed * 2);
            return true;
        case KeyCode::V:
            _free = !_free;
            // Leaving the free camera forgets its place, so the next time it starts from the
            // player's camera again.
            _placed = _placed && _free;
            return true;
        case KeyCode::N: {
            const long long now = _driver->nextFrame();
            const auto& kills = _driver->replay().killFrames;
            // Only a landing frame strictly ahead counts, so N pressed at a landing moves on: at
            // frame 1000 a kill at 1060 is passed over and one at 1100 gives a jump to 1040. The
            // first match is the nearest only while killFrames is in ascending order.
            const auto next =
                std::find_if(kills.begin(), kills.end(), [&](int k) { return k - kLeadIn > now; });
            _noMoreKills = next == kills.end();
            if (!_noMoreKills) _jumpTo = *next - kLeadIn;
            return true;
        }
        default:
            return false;
    }
}

void ReplayViewer::Drag(glm::vec2 pixels) {
    if (!_free) return;
    _yaw += pixels.x * kDegreesPerPixel;
    // Short of 90 degrees, so the view never lines up with the up vector that View gives to
    // lookAt.
    _pitch = std::clamp(_pitch - pixels.y * kDegreesPerPixel, -85.0f, 85.0f);
}

int ReplayViewer::Steps(int due) {
    if (_driver->done()) return 0;
    if (_jumpTo) {
        const long long left = *_jumpTo - _driver->nextFrame();
        // A jump is spread over several displayed frames and ends with its last batch: 1500 steps
        // run as 600, 600 and 300. It comes before the pause check, so it also runs while paused.
        if (left <= kMaxStepsPerFrame) _jumpTo.reset();
        return static_cast<int>(std::clamp<long long>(left, 0, kMaxStepsPerFrame));
    }
    if (_paused) return 0;
    // The fraction carries over: at half speed with one step due, the credit goes 0.5, then 1.0,
    // and a step runs every second frame.
    _credit += due * _speed;
    const int steps = static_cast<int>(_credit);
    _credit -= steps;
    return steps;
}

void ReplayViewer::MoveCamera(float seconds, const Camera* from) {
    if (!_free) return;
    if (!_placed && from) {
        const Transform& t = from->transform();
        _eye = t.position();
        const glm::vec3 f = t.forward();
        _yaw = glm::degrees(std::atan2(f.x, f.z));
        _pitch = -glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
        _placed = true;
    }
    const glm::vec3 forward = Forward(_yaw, _pitch);
    // Forward turned a quarter about the vertical and flattened, so strafing stays level. The tiny
    // offset keeps normalize from a zero vector when the view is straight up or down.
    const glm::vec3 right = glm::normalize(glm::vec3(forward.z, 0, -forward.x) + glm::vec3(1e-6f, 0, 0));
    glm::vec3 move = forward * float(_forward - _back) + right * float(_right - _left) +
                     glm::vec3(0, 1, 0) * float(_up - _down);
    _eye += move * kMetresPerSecond * (_fast ? 3.0f : 1.0f) * seconds;
}

std::optional<SceneRenderer::FreeView> ReplayViewer::View() const {
    if (!_free || !_placed) return std::nullopt;
    return SceneRenderer::FreeView{_eye, glm::lookAt(_eye, _eye + Forward(_yaw, _pitch), glm::vec3(0, 1, 0))};
}

std::string ReplayViewer::Status(double playedSeconds) const {
    const double length = static_cast<double>(_driver->replay().frames.size()) / 60.0;
    std::string text = "replay " + Clock(playedSeconds) + " / " + Clock(length);
    if (_driver->done()) text += " · the end";
    if (_jumpTo) text += " · jumping to the next kill";
    if (_paused) text += " · paused";
    if (_speed != 1) text += _speed < 1 ? " · half speed" : " · double speed";
    text += _free ? " · free camera" : " · player's view";
    if (_noMoreKills) text += " · no more kills";
    text += "   (Space, - +, N, V, Escape)";
    return text;
}

}  // namespace zr
