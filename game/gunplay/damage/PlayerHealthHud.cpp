/*
 * Publishes the match interface's fields through one static handle, which Awake sets and OnDestroy
 * clears, so other components can reach them through Instance().
 */
#include "game/gunplay/damage/PlayerHealthHud.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/hud/DamageIndicator.h"

namespace zr {
namespace {

Handle<PlayerHealthHud>& Slot() {
    static Handle<PlayerHealthHud> slot;
    return slot;
}

}  // namespace

PlayerHealthHud* PlayerHealthHud::Instance() {
    return Slot().Get();
}

void PlayerHealthHud::Deserialize(const FieldReader& in) {
    in.Ref("HealthText", HealthText);
    in.Ref("HealthBar", HealthBar);
    in.Ref("HealthIcon", HealthIcon);
    in.Ref("DamageAlpha", DamageAlpha);
    in.Ref("ArmorText", ArmorText);
    in.Ref("ArmorBar", ArmorBar);
    in.Ref("ArmorVisual", ArmorVisual);
    in.Ref("Indicator", Indicator);
}

void PlayerHealthHud::Awake() {
    // The newest HUD takes the slot, even when an older one still holds it.
    Slot() = this;
}

void PlayerHealthHud::OnDestroy() {
    // An old HUD destroyed after its successor woke must not clear the successor's entry.
    if (Slot() == this) Slot().Reset();
}

}  // namespace zr
