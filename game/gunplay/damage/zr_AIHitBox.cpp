/*
 * Turns hits on a bot's box into calls on the bot's health. Bullets arrive as a record through
 * ReceiveDamage, direct blows as plain values through DoDamage, and both find their target with
 * HealthController() and end in the same health call. A hit with no health to take it is dropped.
 */
#include "game/gunplay/damage/zr_AIHitBox.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/StaticState.h"
#include "engine/physics/Collider.h"
#include "game/gunplay/damage/IAIShooterHealth.h"
#include "game/match/ZOLTPlayer.h"
#include "game/weapons/DamageData.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

zr_AIHitBox::CustomIconName& IconNames() {
    static zr_AIHitBox::CustomIconName* names = [] {
        auto* n = new zr_AIHitBox::CustomIconName();
        StaticState::Register([] { IconNames() = nullptr; });
        return n;
    }();
    return *names;
}

}  // namespace

void zr_AIHitBox::SetCustomIconNameSource(CustomIconName source) {
    IconNames() = std::move(source);
}

void zr_AIHitBox::Deserialize(const FieldReader& in) {
    in.Read("isHead", isHead);
    in.Read("ID", ID);
}

void zr_AIHitBox::Awake() {
    m_Collider = GetComponent<Collider>();
}

void zr_AIHitBox::SetHealthController(Component& owner, IAIShooterHealth& health) {
    _healthOwner = &owner;
    _healthController = &health;
}

IAIShooterHealth* zr_AIHitBox::HealthController() const {
    // The raw interface pointer is used only while the owner's handle is alive. Once the owner is
    // gone, or if none was set, the search through the parents takes over.
    if (_healthOwner) return _healthController;
    return gameObject().GetComponentInParent<IAIShooterHealth>();
}

std::string zr_AIHitBox::WeaponNameFor(int gunId) {
    // Id -3 asks the source for icon 3, and an answer of "skull" gives "cmd:skull". An empty
    // answer falls through to the weapon record.
    if (gunId < 0 && IconNames()) {
        const std::string icon = IconNames()(-gunId);
        if (!icon.empty()) return "cmd:" + icon;
    }
    return WeaponData::Instance().GetWeapon(gunId).Name;
}

void zr_AIHitBox::ReceiveDamage(DamageData& damage) {
    IAIShooterHealth* health = HealthController();
    if (!health) return;
    // The record itself is changed, so the caller sees the scaled damage: 30 with a coefficient of
    // 2 becomes 60.
    if (isHead) damage.Damage *= damage.HeadDamageCoef;
    health->PlayHitSound(isHead, damage.Cause == DamageCause::Bot);
    // A known actor decides whether the giver is a bot, and the cause counts only without one.
    const bool fromBot =
        damage.ZOLTActor ? !damage.ZOLTActor->isRealPlayer : damage.Cause == DamageCause::Bot;
    const Team team = damage.ZOLTActor ? damage.ZOLTActor->Team : Team::None;
    health->DoDamage(damage.Damage, WeaponNameFor(damage.GunID), damage.Direction, damage.ActorViewID,
                     fromBot, team, isHead, ID);
}

void zr_AIHitBox::DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction,
                           int viewId, bool fromBot, Team team) {
    IAIShooterHealth* health = HealthController();
    if (!health) return;
    // The head value replaces the incoming damage instead of multiplying it.
    if (isHead) damage = kKnifeHeadDamage;
    health->DoDamage(damage, weaponName, direction, viewId, fromBot, team, isHead, ID);
}

}  // namespace zr
