// A camera effect of the player's view (the recoil's view kick is one): started with the gun
// that fired, it adds its share to the frame's view rotation while it is active. A data asset,
// so the controller's list of effects comes from data; each controller clones its own.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Handle.h"
#include "game/storage/TransformValues.h"

namespace zr {

class CameraEffectsController;
class zr_Gun;

class CameraEffect : public DataAsset {
public:
    CameraEffectsController* EffectsController = nullptr;
    Handle<zr_Gun> Weapon;
    bool IsActive = false;

    virtual void Init(CameraEffectsController& controller) { EffectsController = &controller; }
    virtual void StartEffect(zr_Gun& weapon);
    virtual void StopEffect() { IsActive = false; }
    // Adds this frame's share to `values` (which starts each frame at no change).
    virtual void UpdateEffect(TransformValues& values) = 0;
};

}  // namespace zr
