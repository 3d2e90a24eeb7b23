// Plays a first-person weapon's animations on the animator of its model, timed by the clip
// lengths of the animator's controller and the speeds of the weapon's animation data: draw and
// put away, fire and aimed fire, a magazine reload stretched to the reload time, a bullet-by-
// bullet reload that hands each bullet to the weapon, cancelling a reload, the grenade throw
// and the knife attack. Each call that takes time says how long (seconds), so the weapon times
// its own steps by the animation.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/weapons/IAnimatedWeapon.h"

namespace zr {

class Animator;
class WeaponAnimationData;

class WeaponAnimation : public Component {
public:
    // The weapon to call back; null detaches it.
    void SetWeapon(IAnimatedWeapon* weapon) { _weapon = weapon; }

    // Plays the draw; returns its length.
    float DrawWeapon();
    // Plays the put-away; returns its length.
    float HideWeapon();
    float DrawLength() const;
    void Fire();
    void AimFire();
    // The magazine reload, played to last `seconds`.
    void Reload(float seconds);
    // Start, one insert per bullet (each calls AddBullet(1)), then the end of the reload, which
    // calls FinishShotgunReload. No bullets: only the start and the end.
    void StartShotgunReload(int bullets);
    // Ends a reload in progress and goes back to idle.
    void CancelReload(bool bulletByBullet);
    // The throw (the quick one when `fast`); returns its length.
    float FireGrenade(bool fast);
    void FastGrenade() { FireGrenade(true); }
    void KnifeAttack();

    bool isBulletReloading() const { return static_cast<bool>(_bulletReload); }
    // The state the model plays now (empty without an animator), for tests and diagnostics.
    std::string CurrentState() const;

    // The length in seconds of the state `name` at `speed` (0 when there is no such state).
    float StateLength(std::string_view name, float speed = 1) const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Routine BulletByBullet(int bullets);
    void Play(std::string_view state, float speed);
    void EmitFireParticles();
    void PlayClip(int which);

    Handle<Animator> _animator;
    Handle<WeaponAnimationData> _data;
    IAnimatedWeapon* _weapon = nullptr;
    RoutineHandle _bulletReload;
    int _nextFire = 0;
};

}  // namespace zr
