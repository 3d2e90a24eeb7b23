// The player's armour: the game data's armour points, worn when the inventory holds an armour
// item (one is taken at each spawn). It soaks up armoured hits before health does, and shows its
// points on the match interface. An armour never hit goes back to the inventory when the
// player's life ends, so it is not consumed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class GameObject;
class Image;
class Label;

class ArmorManager : public Component {
public:
    int maxArmor = 0;  // the game data's ArmorPoints, taken at each reset
    int armorPoints = 0;
    bool isHaveArmor = false;
    Handle<Image> armorBar;
    Handle<Label> armorTextUI;
    Handle<GameObject> armorVisual;

    // The damage (whole points) that gets through: all of it without armour, else what the
    // points left could not hold. The points drop by the damage, not below 0.
    int TryHitArmor(int fullDamage);
    // A new life: armour when the inventory has an item (which is equipped), else none.
    void ResetArmor();
    // Takes the match interface's armour fields (the player's HUD), when it has them.
    void BindHud();

    // Fields: "armorBar", "armorTextUI", "armorVisual" (paths).
    void Deserialize(const FieldReader& in);

protected:
    void OnDestroy() override;

private:
    void RefreshLabels();
    bool _equipped = false;  // this life took an armour item from the inventory
};

}  // namespace zr
