// Auto-shoot: fires the player's gun once the crosshair has rested on a living enemy bot for the
// weapon's WaitToFireTime, showing a charge bar when that wait is long. A glance away right after
// a shot keeps the charge for a moment; one while still charging loses it. While the player's
// option is on, the touch fire button is hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gunplay/gun/IAutoWeaponFire.h"

namespace zr {

class Camera;
class FieldReader;
class Image;
struct zr_GunInfo;

class zr_AutoWeaponFire : public Component, public IAutoWeaponFire {
public:
    static constexpr float SMALL_AUTOFIRE_DELAY = 0.5f;  // seconds: a wait above it shows the bar
    static constexpr float kKeepChargeTime = 0.22f;      // seconds after a shot a glance away is forgiven

    Handle<GameObject> BarUI;
    Handle<Image> BarImage;
    Handle<GameObject> fireButton;  // the touch controls' fire button unless set

    // True when the gun should shoot this frame. Call once per frame.
    bool Fire() override;
    void OnChangeWeapon(int gunId) override;

    float waitTime() const { return _waitTime; }
    // How many times it began to fire (after a frame without): what zrsim reports of a match.
    int pulls() const { return _pulls; }

    // Fields: "BarUI", "BarImage", "fireButton" (paths).
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void Update() override;

private:
    bool ShouldFire();
    bool FindPlayerCamera();
    float Reach() const;
    bool IsOverEnemy(const Camera& camera, float reach) const;
    // The crosshair rests on an enemy: charges, or says to shoot once charged.
    bool ChargeOnEnemy();
    void Reset();
    void ShowBar(bool show);

    const zr_GunInfo* _actualGun = nullptr;
    Handle<Camera> _playerCamera;
    float _waitTime = 0;
    float _lastOverTime = 0;
    bool _hitSome = false;
    bool _isNeedShowDelay = false;
    bool _isHavePlayerCamera = false;
    bool _firing = false;
    int _pulls = 0;
};

}  // namespace zr
