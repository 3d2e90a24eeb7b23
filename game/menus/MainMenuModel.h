// The character standing in the main menu with the equipped primary weapon's model in its
// hands: the model is made from its template and placed by the weapon's main-menu placement
// under the weapon container (in the character's right hand), the character's IK holds its
// fore-end, and it follows every equip. The turntable (the character and its weapon) turns
// slowly while nobody drags; CameraPoint is what dragging on the menu turns. The arsenal has a
// stage of its own, off to the side of the menu's, that shows the weapon picked there instead
// of following the equipped one; its camera is seen through the arsenal's view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Camera;
class FieldReader;
class IKController;

class MainMenuModel : public Component {
public:
    Handle<GameObject> CameraPoint;

    // Replaces the model shown by the weapon of `weaponId`.
    void ShowWeapon(int weaponId);
    // The weapon last shown (-1 before any).
    int shownWeapon() const { return _weaponId; }

    // The character holding the weapon (its IK's object), or null.
    GameObject* character() const;
    // Whether it shows each weapon equipped (the main menu's stage) or only what it is told.
    bool followsEquipped() const { return _followEquipped; }
    // The camera under CameraPoint, or null.
    Camera* camera() const;
    // The scene's stage that does or does not follow the equipped weapon, or null.
    static MainMenuModel* Find(bool followingEquipped);

    // Fields: "CameraPoint", "_weaponContainer", "_ikController", "_turntable" (paths),
    // "_turnSpeed" (degrees a second), "_followEquipped" (true unless told).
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
    bool _followEquipped = true;
    Handle<GameObject> _weapon;
    int _weaponId = -1;
    Subscription _equipped;
};

}  // namespace zr
