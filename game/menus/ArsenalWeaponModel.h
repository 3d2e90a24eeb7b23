// The arsenal's view of the selected weapon: the arsenal's stage in the menu scene (a
// character on a turntable holding the weapon, as the main menu shows the equipped one) seen
// live through the view's raw image. Without that stage (or the view) the weapon's picture
// stands in the view instead, made from its template at the weapon's shop placement.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class RawImage;
class Transform;

class ArsenalWeaponModel : public Component {
public:
    // Shows that weapon's model (none when it has no template).
    void FillInfo(int weaponId);
    GameObject* item() const { return _item.Get(); }
    // What dragging on the view turns: the stage's camera point, or the model's place.
    Transform* dragged() const;

    void Deserialize(const FieldReader& in);

private:
    Handle<GameObject> parent;
    Handle<Image> _picture;
    Handle<RawImage> _view;
    Handle<GameObject> _item;
    Handle<GameObject> _dragged;
};

}  // namespace zr
