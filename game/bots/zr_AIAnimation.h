// The kit's animation driver of a bot, as this game uses it: the upper-body state (idle, fire,
// reload, holding a point), the weapon kind the arms hold, a hit reaction, and the walking speed
// from the navigation agent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/weapons/WeaponEnums.h"

namespace zr {

class Animator;
class BotController;
class NavAgent;
class zr_AIShooterHealth;

class zr_AIAnimation : public Component {
public:
    enum class UpperState { Idle = 0, Fire = 1, Reload = 2, HoldPoint = 3 };

    void Init(BotController& botController, zr_AIShooterHealth* health);
    // Plays the state's animation; Fire restarts it at every shot.
    void SetUpperState(UpperState state);
    UpperState upperState() const { return _upperState; }
    void SetWeaponType(GunType type);
    void PlayHit();

protected:
    void Update() override;
    void OnDisable() override;

private:
    Handle<Animator> _animator;
    Handle<NavAgent> _agent;
    UpperState _upperState = UpperState::Idle;
};

}  // namespace zr
