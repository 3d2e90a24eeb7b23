// The player of a zrsim match: an input driver that plays like a person of average skill,
// through the same keys, sticks and mouse. It walks the navigation mesh towards the nearest
// enemy, notices enemies in front of it (or close by) that nothing hides, turns to them with a
// human reaction time, tracking speed and aim error, fires (holding automatic triggers, tapping
// the rest), sidesteps while it fights, reloads when it can, and switches away from an empty
// gun or the knife. Its own random draws come from the seed, so a match replays exactly.
// On the mobile path it plays through the phone's controls with its thumbs instead (stick, look
// drag, on-screen buttons), and leaves the trigger to auto-shoot while that option is on.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <random>
#include <vector>

#include "engine/core/Handle.h"
#include "apps/zrsim/TouchThumbs.h"
#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"

namespace zr {

class FirstPersonLook;
class GameObject;
class zr_Gun;
class zr_GunManager;
struct RoomMember;

class MatchAutopilot : public InputDriver {
public:
    // `mobile`: through the touch controls rather than the keys and the mouse.
    MatchAutopilot(std::uint32_t seed, bool mobile) : _random(seed), _mobile(mobile) {}

    void Feed(InputSink& sink) override;
    // Its own draws start again from `seed` (for a match played once more).
    void Reseed(std::uint32_t seed) { _random.seed(seed); }

private:
    struct View {
        GameObject* player = nullptr;
        FirstPersonLook* look = nullptr;
        zr_GunManager* guns = nullptr;
        glm::vec3 eyes{0.0f};
    };

    bool See(View& view);
    void ChooseTarget(const View& view);
    bool Visible(const View& view, const RoomMember& enemy) const;
    void Move(InputSink& sink, const View& view);
    void FollowPath(InputSink& sink, const View& view, const glm::vec3& goal);
    void Steer(InputSink& sink, const View& view, glm::vec2 worldDirection);
    void Aim(InputSink& sink, const View& view);
    void LookAt(InputSink& sink, const View& view, const glm::vec3& point, float maxDegrees);
    void Fire(InputSink& sink, const View& view);
    void Reload(InputSink& sink, zr_Gun& gun);
    // The controls of either path: the walk (each axis −1 to 1), the look turned by degrees, the
    // trigger, and the reload, jump and weapon-switch presses.
    void Walk(InputSink& sink, float right, float forward);
    void Turn(InputSink& sink, const View& view, float yawDegrees, float pitchDegrees);
    void Trigger(InputSink& sink, bool down);
    void Press(InputSink& sink, KeyCode key, const char* button);
    bool LeavesTriggerToAutoShoot() const;
    void SwitchWeapon(InputSink& sink, zr_GunManager& guns);
    void ReleaseAll(InputSink& sink);
    void Tap(InputSink& sink, int key);
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(_random); }

    std::mt19937 _random;
    bool _mobile;
    TouchThumbs _thumbs;
    Handle<GameObject> _body;
    Handle<FirstPersonLook> _look;
    Handle<zr_GunManager> _guns;
    std::vector<int> _keysToRelease;
    bool _triggerHeld = false;
    bool _moving = false;

    std::shared_ptr<RoomMember> _target;  // the enemy being fought, while it is in sight
    float _reaction = 0;                  // seconds before the first shot at a new target
    glm::vec2 _aimError{0.0f};            // degrees (yaw, pitch), shrinking while on target
    float _senseTimer = 0;                // seconds to the next look round

    std::vector<glm::vec3> _path;  // corners towards the enemy being hunted
    std::size_t _corner = 0;
    float _pathTimer = 0;
    float _strafe = 1;  // sidestep direction while fighting
    float _strafeTimer = 0;
    glm::vec3 _lastPosition{0.0f};
    float _stuckTimer = 0;
    float _reloadTimer = 0;
    float _switchTimer = 0;
    glm::vec2 _mouseCarry{0.0f};  // mouse counts owed to the look, less than one each way
};

}  // namespace zr
