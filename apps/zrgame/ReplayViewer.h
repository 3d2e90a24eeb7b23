// Watching a recorded match: pause, half and double speed, a jump to the next kill, and the
// player's view or a free camera. The viewer's keys and mouse stay here; the match hears only
// its recorded input, so watching never changes what happens in it.
//   Space pause · - slower (down to half) · + faster (up to double) · N the next kill ·
//   V the player's view or the free camera (WASD, Q and E, Shift faster; drag to turn)
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "apps/zrgame/render/SceneRenderer.h"
#include "engine/input/KeyCode.h"

namespace zr {

class Camera;
class ReplayDriver;

class ReplayViewer {
public:
    static constexpr int kMaxStepsPerFrame = 600;  // while jumping: about ten seconds a frame
    static constexpr int kLeadIn = 60;             // a jump lands a second before the kill

    explicit ReplayViewer(std::shared_ptr<ReplayDriver> driver) : _driver(std::move(driver)) {}

    // True when the key was the viewer's.
    bool Key(KeyCode key, bool down);
    // The mouse dragged by `pixels` (y up) with a button held.
    void Drag(glm::vec2 pixels);

    // How many game steps to run this displayed frame, of `due` at normal speed.
    int Steps(int due);
    // Moves the free camera by the held keys over `seconds` of real time; it starts where the
    // player's camera `from` looks.
    void MoveCamera(float seconds, const Camera* from);
    std::optional<SceneRenderer::FreeView> View() const;

    bool jumping() const { return _jumpTo.has_value(); }
    bool paused() const { return _paused; }
    bool freeCamera() const { return _free; }
    // "replay 01:23 / 04:10 · paused · x2 · free camera · no more kills"
    std::string Status(double playedSeconds) const;

private:
    std::shared_ptr<ReplayDriver> _driver;
    bool _paused = false;
    float _speed = 1;
    double _credit = 0;  // steps owed at this speed, less than one
    std::optional<long long> _jumpTo;
    bool _noMoreKills = false;
    bool _free = false, _placed = false;
    glm::vec3 _eye{0.0f};
    float _yaw = 0, _pitch = 0;
    bool _forward = false, _back = false, _left = false, _right = false, _up = false, _down = false,
         _fast = false;
};

}  // namespace zr
