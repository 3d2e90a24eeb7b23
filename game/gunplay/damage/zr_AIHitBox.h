// A hit box of a bot (the body box or the head box). A bullet's hit record gets the head
// coefficient on the head box and goes to the bot's health with the weapon's name and this
// box's id; the knife's direct blow on the head deals exactly 100.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gunplay/gun/IDirectDamageable.h"
#include "game/weapons/IZOLTDamageable.h"

namespace zr {

class Collider;
class FieldReader;
class IAIShooterHealth;

class zr_AIHitBox : public Component, public IZOLTDamageable, public IDirectDamageable {
public:
    static constexpr float kKnifeHeadDamage = 100;

    Handle<Collider> m_Collider;
    bool isHead = false;
    int ID = 0;

    // The kill feed's name of its custom icon at `index` (> 0), or "" when it has none. The kill
    // feed installs it; without one a negative weapon id names the weapon record 0.
    using CustomIconName = std::function<std::string(int index)>;
    static void SetCustomIconNameSource(CustomIconName source);

    // The bot's health; `owner` is the component that implements it (it goes with the bot).
    void SetHealthController(Component& owner, IAIShooterHealth& health);
    template <class T>
    void SetHealthController(T& health) {
        SetHealthController(static_cast<Component&>(health), static_cast<IAIShooterHealth&>(health));
    }
    // The health given, else the first one on this object or above it; null when none is.
    IAIShooterHealth* HealthController() const;

    // The name a kill report gives weapon `gunId`: its record's name, or "cmd:" and the kill
    // feed's icon for a negative id the feed knows.
    static std::string WeaponNameFor(int gunId);

    void ReceiveDamage(DamageData& damage) override;
    void DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction, int viewId,
                  bool fromBot, Team team) override;

    // Fields: "isHead", "ID".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<Component> _healthOwner;
    IAIShooterHealth* _healthController = nullptr;
};

}  // namespace zr
