/*
 * Passes hits on a bot's collider to the bot's health component. SetHealthController must have
 * linked the two first, as both damage entries drop the hit without a health component. Bullets
 * and explosions come through ReceiveDamage, which works out the weapon name and source; the knife
 * calls DoDamage with these ready.
 */
#include "game/match/combat/zr_AIHitBox.h"

#include "engine/assets/FieldReader.h"
#include "engine/physics/Collider.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/combat/zr_AIShooterHealth.h"
#include "game/weapons/DamageData.h"
#include "game/weapons/WeaponData.h"
#include "kit/killfeed/KillFeed.h"

namespace zr {

void zr_AIHitBox::Deserialize(const FieldReader& in) {
    in.Read("isHead", isHead);
    in.Read("ID", ID);
}

void zr_AIHitBox::Awake() {
    if (!m_Collider) m_Collider = GetComponent<Collider>();
}

// Id -3 asks for icon 3 and gives "cmd:" plus its name. A negative id without an icon falls
// through to the weapon lookup.
std::string zr_AIHitBox::WeaponNameOf(int gunId) {
    if (gunId < 0) {
        const std::string icon = KillFeed::CustomIconName(-gunId);
        if (!icon.empty()) return "cmd:" + icon;
    }
    return WeaponData::Instance().GetWeapon(gunId).Name;
}

void zr_AIHitBox::ReceiveDamage(DamageData& damageData) {
    zr_AIShooterHealth* health = _healthController.Get();
    if (!health) return;
    // Scales the caller's record in place: damage 40 with a coefficient of 2.5 becomes 100, and
    // the caller sees 100 afterwards.
    if (isHead) damageData.Damage *= damageData.HeadDamageCoef;
    health->PlayHitSound(isHead, damageData.Cause == DamageCause::Bot);
    // A hit without an actor counts as a bot's, which later steers the death sound and the kill
    // report.
    const bool fromBot = !damageData.ZOLTActor || !damageData.ZOLTActor->isRealPlayer;
    health->DoDamage(damageData.Damage, WeaponNameOf(damageData.GunID), damageData.Direction, damageData.ActorViewID,
                     fromBot, Team::None, isHead, ID);
}

void zr_AIHitBox::DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction, int viewID,
                           bool fromBot, Team team) {
    zr_AIShooterHealth* health = _healthController.Get();
    if (!health) return;
    // A bot with 150 health therefore survives one head hit with 50 left.
    if (isHead) damage = 100;
    health->DoDamage(damage, weaponName, direction, viewID, fromBot, team, isHead, ID);
}

}  // namespace zr
