// Runs the camera effects of the player's view: each frame every active effect adds its share to
// a rotation that starts at none, and the sum goes to the look. Its effects come from data (a
// list of camera effect assets, each controller with its own copies); without any it has the
// recoil's view kick.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gunplay/recoil/CameraEffect.h"

namespace zr {

class FieldReader;
class FirstPersonController;
class FirstPersonLook;

class CameraEffectsController : public Component {
public:
    std::vector<std::shared_ptr<CameraEffect>> effects;
    Handle<zr::FirstPersonController> FirstPersonController;

    void Init(zr::FirstPersonController* controller);
    // The first effect of exactly type T, or null.
    template <class T>
    T* GetEffect() const {
        for (const auto& effect : effects)
            if (effect && typeid(*effect) == typeid(T)) return static_cast<T*>(effect.get());
        return nullptr;
    }
    template <class T>
    void StartEffect(zr_Gun& weapon) {
        if (T* effect = GetEffect<T>()) effect->StartEffect(weapon);
    }
    template <class T>
    void StopEffect() {
        if (T* effect = GetEffect<T>()) effect->StopEffect();
    }
    // The look the rotation goes to: the controller's.
    FirstPersonLook* Look() const;

    // Fields: "effects" (camera effect assets, inline or by path), "FirstPersonController" (path).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace zr
