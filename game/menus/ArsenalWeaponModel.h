// The arsenal's 3D view of the selected weapon, placed by the weapon's shop placement, with the
// weapon's picture in the view for screens that draw no 3D behind the window.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;

class ArsenalWeaponModel : public Component {
public:
    // Replaces the model shown by that weapon's (none when it has no template).
    void FillInfo(int weaponId);
    GameObject* item() const { return _item.Get(); }

    void Deserialize(const FieldReader& in);

private:
    Handle<GameObject> parent;
    Handle<Image> _picture;
    Handle<GameObject> _item;
};

}  // namespace zr
