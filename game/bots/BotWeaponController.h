// A bot's gun: fires at the tier's cadence while the behaviour wants it to, pauses after every
// series of shots, reloads when the magazine is empty, and sends bullets from the kit's pool at
// the target's aim point with the tier's damage and spread. Every shot is heard by other bots.
// A tier with a reaction time holds fire until the target has been in sight that long, and one
// with an aim error pulls each trigger off the aim point by up to that error, less the longer
// the target stays in sight.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/bots/BotTier.h"
#include "game/weapons/BulletData.h"

namespace zr {

class AudioSource;
class BotController;
class BotIKController;
class BotTargetController;
class BotWeapon;
class BotsManager;
class FieldReader;
class zr_AIAnimation;
struct BotBehaviourConfig;
struct zr_GunInfo;

class BotWeaponController : public Component {
public:
    static constexpr const char* BulletName = "bullet";  // pool key of the bullet object
    static constexpr float ReloadDelay = 0.25f;          // seconds before the reload starts

    // The bots' damage multiplier, from the remote configuration when the component is made.
    const float DamageCoef;

    BotWeaponController();

    // Builds the weapon model of the tier's weapon, its bullet record and a full magazine.
    void Init(BotsManager& botsManager, BotController& botController,
              const BotBehaviourConfig& behaviourConfig, zr_AIAnimation* animationController);
    void EnableShooting(bool state) { _shooting = state; }
    bool CanReduceShotsInterval() const { return _shotsInterval > 0.0001f; }

    bool isShooting() const { return _shooting; }
    bool isReloading() const { return _reloading; }
    int bulletsInClip() const { return _bulletsInClip; }
    int bulletsPerShot() const { return _bulletsPerShot; }
    float shotsInterval() const { return _shotsInterval; }
    int shotsSeries() const { return _shotsSeries; }
    const BulletData& bulletData() const { return _bulletData; }
    BotWeapon* weapon() const { return _weapon.Get(); }

    // Fields: "_weaponContainer" (path of the holder object).
    void Deserialize(const FieldReader& in);

protected:
    void Update() override;

private:
    void CreateWeapon(int weaponId, const zr_GunInfo& info);
    void BuildBulletData(const zr_GunInfo& info);
    // The tier's reaction time has passed since the target came into sight.
    bool HasReacted() const;
    void Fire();
    // This trigger pull's turn off the aim point (the identity without an aim error).
    glm::quat DrawAimError() const;
    void LaunchBullet(const glm::vec3& from, const glm::quat& aimError);
    void OnBotDied();
    Routine Reload();

    Handle<AudioSource> _audioSource;
    Handle<GameObject> _weaponContainer;
    Handle<BotIKController> _ikController;
    BotsManager* _botsManager = nullptr;
    BotController* _botController = nullptr;
    const BotBehaviourConfig* _behaviourConfig = nullptr;
    BotTargetController* _targetController = nullptr;
    BotTier _tier;
    Handle<BotWeapon> _weapon;
    Handle<zr_AIAnimation> _animationController;
    const zr_GunInfo* _weaponInfo = nullptr;
    BulletData _bulletData;
    float _shotsInterval = 0;
    int _bulletsInClip = 0;
    int _bulletsPerShot = 1;
    int _shotsSeries = 0;
    bool _shooting = false;
    bool _reloading = false;
    Subscription _died;
};

}  // namespace zr
