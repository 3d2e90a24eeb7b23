// The auto-aim of the player's look: each frame it bends the look input towards the nearest
// enemy bot it can see, strongly ("sticking") when the crosshair is on or next to the bot, more
// weakly ("tweak") when a bot is near the middle of the screen. It keeps a target for 0.5 s
// before another may take over. The player's look asks it once per frame.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/assists/RectPriority.h"

namespace zr {

class Camera;
class GameObject;
class RoomMembersController;
struct RoomMember;
class Transform;
class zr_GunManager;

class PlayerAutoAim {
public:
    static constexpr float TIME_TO_SWAP_TARGET = 0.5f;  // seconds of lock on the current target

    // The game data's tuning, read once per process.
    static float TweakCoef();
    static float StickingCoefMAX();
    static float MAXSpeed();  // degrees per frame, in either axis

    // `transformAimSource`: where the visibility rays and distances start (the player's eyes);
    // `gunManager`: the source of the current weapon's range.
    PlayerAutoAim(Transform& transformAimSource, zr_GunManager* gunManager);

    // The look's correction this frame for the raw input (x pitch, y yaw): (pitch, yaw, 0) in
    // degrees, each within ±MAXSpeed; zero when no target is followed.
    glm::vec3 CalculateAutoAim(glm::vec2 inputDir);

    // The participants to aim at and the player among them: the match's unless given (tests).
    void SetRoomMembers(const RoomMembersController* members, int playerId);

    // How often the aim took a target (with no lock running) and how many frames it pulled the
    // look: what zrsim reports of a match.
    struct Stats {
        int locks = 0;
        int pulledFrames = 0;
    };
    const Stats& stats() const { return _stats; }

    const std::vector<RectPriority>& availableTargets() const { return _availableTargets; }
    const RectPriority& currentTarget() const { return _currentTarget; }

private:
    const RoomMembersController* Members() const;
    bool HasEnemyPlayers(const RoomMembersController& members) const;
    void RefreshVisibleTargets(const RoomMembersController& members, Camera& camera);
    bool IsVisibleTarget(const RoomMember& member, const RectPriority& target, Camera& camera) const;
    bool SeesMember(const RoomMember& member) const;
    float MaxSqrDistance() const;
    Camera* MainCamera();

    std::vector<RectPriority> _availableTargets;
    Handle<zr_GunManager> _gunManager;
    Handle<Camera> _mainCamera;
    Handle<GameObject> _transformAimSource;
    float _followingTargetTime = 0;
    RectPriority _currentTarget;
    Stats _stats;
    const RoomMembersController* _roomMembers = nullptr;
    int _playerId;
};

}  // namespace zr
