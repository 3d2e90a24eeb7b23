// The weapon standing in the main menu: the equipped primary weapon's model, made from its
// template and placed by the weapon's main-menu placement; it follows every equip. CameraPoint
// is what dragging on the menu turns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;

class MainMenuModel : public Component {
public:
    Handle<GameObject> CameraPoint;

    // Replaces the model shown by the weapon of `weaponId`.
    void ShowWeapon(int weaponId);

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Handle<GameObject> _weaponContainer;
    Handle<GameObject> _weapon;
    Subscription _equipped;
};

}  // namespace zr
