// The match interface's health and armour fields: the health number, bar and icon, the red
// overlay that flashes when the player is hurt, the armour number, bar and vest icon, and the
// marker that shows where a hit came from. The local player's health and armour write them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class DamageIndicator;
class FieldReader;
class GameObject;
class Image;
class Label;

class PlayerHealthHud : public Component {
public:
    // The HUD of the current match, or null.
    static PlayerHealthHud* Instance();

    Handle<Label> HealthText;
    Handle<Image> HealthBar;
    Handle<Image> HealthIcon;
    Handle<Image> DamageAlpha;  // the full-screen red overlay
    Handle<Label> ArmorText;
    Handle<Image> ArmorBar;
    Handle<GameObject> ArmorVisual;
    Handle<DamageIndicator> Indicator;

    // Fields: "HealthText", "HealthBar", "HealthIcon", "DamageAlpha", "ArmorText", "ArmorBar",
    // "ArmorVisual", "Indicator" (paths).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace zr
