// A bot's grenades: the throw animation, the release 0.2 s into it, and a launch velocity that
// lobs the grenade onto the target's feet (or throws it as far as it goes when out of reach).
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/weapons/BulletData.h"

namespace zr {

class Animator;
class BotController;
class BotTargetController;
class FieldReader;

class BotGrenadeController : public Component {
public:
    static constexpr float Delay = 0.2f;              // seconds from the throw animation to the release
    static constexpr float AnimationDuration = 1.0f;  // seconds before the animator returns to idle
    static constexpr int GrenadeWeaponId = 10;        // the catalogue's frag grenade

    void Init(BotController& botController);
    bool HasGrenade() const { return _grenadesAmount > 0; }
    int grenadesAmount() const { return _grenadesAmount; }
    // Starts a throw at the current target.
    void ThrowGrenade();
    // The velocity that brings a body thrown at _speed from this object's position to
    // `targetPosition` under gravity: the high lob when it is in reach, else a throw at 0.7 ×
    // _speed upwards along the flat direction.
    glm::vec3 GetVelocity(const glm::vec3& targetPosition) const;
    const BulletData& grenadeData() const { return _grenadeData; }

    // Fields: "_grenadeTemplate" (resource path), "_firePoint" (path of the hand), "_damage",
    // "_speed" (m/s), "_grenadesAmount".
    void Deserialize(const FieldReader& in);

private:
    Routine Throw();
    Routine ReturnToIdle();
    void Release();

    Handle<Animator> _animator;
    std::string _grenadeTemplate = "Projectiles/FragGrenade";
    Handle<GameObject> _firePoint;
    float _damage = 100;
    float _speed = 14;
    int _grenadesAmount = 1;
    BotController* _botController = nullptr;
    BotTargetController* _targetController = nullptr;
    BulletData _grenadeData;
    Subscription _died;
};

}  // namespace zr
