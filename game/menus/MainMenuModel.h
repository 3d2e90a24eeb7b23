// The character standing in the main menu with the equipped primary weapon's model in its
// hands: the model is made from its template and placed by the weapon's main-menu placement
// under the weapon container (in the character's right hand), the character's IK holds its
// fore-end, and it follows every equip. The turntable (the character and its weapon) turns
// slowly while nobody drags; CameraPoint is what dragging on the menu turns.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class IKController;

class MainMenuModel : public Component {
public:
    Handle<GameObject> CameraPoint;

    // Replaces the model shown by the weapon of `weaponId`.
    void ShowWeapon(int weaponId);

    // The character holding the weapon (its IK's object), or null.
    GameObject* character() const;

    // Fields: "CameraPoint", "_weaponContainer", "_ikController", "_turntable" (paths),
    // "_turnSpeed" (degrees a second).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    Handle<GameObject> _weaponContainer;
    Handle<IKController> _ikController;
    Handle<GameObject> _turntable;
    float _turnSpeed = 0;
    Handle<GameObject> _weapon;
    Subscription _equipped;
};

}  // namespace zr
