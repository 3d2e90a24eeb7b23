/*
 * Adds to the common health bar a visibility that follows the hits and a skull for stronger bots.
 * Each health change sets IsActive, the bar's Changed event clears it, and the marker's next
 * position update turns the flag into what is seen.
 */
#include "game/hud/indicators/EnemyHealthBarIndicator.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "game/profile/InventorySystem.h"
#include "game/ui/SlowSlider.h"

namespace zr {

void EnemyHealthBarIndicator::Deserialize(const FieldReader& in) {
    HealthBarIndicator::Deserialize(in);
    in.Ref("_skull", _skull);
}

void EnemyHealthBarIndicator::Follow(GameObject& target, int tierNumber, ReactiveParameter<float>& health,
                                     Event<BotController&>& died) {
    HealthBarIndicator::Follow(target, tierNumber, health, died);
    IsActive = false;
    if (SlowSlider* bar = _bar.Get()) _settled = bar->Changed.Scoped([this] { IsActive = false; });
    if (GameObject* skull = _skull.Get()) {
        InventorySystem& inventory = InventorySystem::Instance();
        // With a best weapon tier of 3, a tier 4 bot shows the skull and a tier 3 bot doesn't. It
        // is decided once, here.
        skull->SetActive(inventory.GetMaxWeaponTier(inventory.WeaponsForBattle) < tierNumber);
    }
}

void EnemyHealthBarIndicator::OnHealthChange(float value) {
    HealthBarIndicator::OnHealthChange(value);
    // Set after the base call, so a Changed event raised during that call can't leave a freshly
    // hurt bot's bar hidden.
    IsActive = true;
}

bool EnemyHealthBarIndicator::showsSkull() const {
    const GameObject* skull = _skull.Get();
    return skull && skull->activeSelf();
}

void EnemyHealthBarIndicator::OnDestroy() {
    _settled.Reset();
    HealthBarIndicator::OnDestroy();
}

}  // namespace zr
