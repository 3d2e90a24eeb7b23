// One hit collider of a bot (body or head): a bullet's or an explosion's hit record is scaled
// for the head, turned into the weapon's name for the kill report and handed to the bot's
// health; the knife's older entry deals exactly 100 on the head.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/match/Team.h"
#include "game/weapons/IZOLTDamageable.h"

namespace zr {

class Collider;
class FieldReader;
class zr_AIShooterHealth;

class zr_AIHitBox : public Component, public IZOLTDamageable {
public:
    Handle<Collider> m_Collider;
    bool isHead = false;
    int ID = 0;

    void SetHealthController(zr_AIShooterHealth* health) { _healthController = health; }
    zr_AIShooterHealth* healthController() const { return _healthController.Get(); }

    void ReceiveDamage(DamageData& damageData) override;
    // The knife's entry: a head hit deals 100 whatever `damage` says.
    void DoDamage(float damage, const std::string& weaponName, const glm::vec3& direction, int viewID, bool fromBot,
                  Team team);

    // The weapon name a hit reports: the record's name of `gunId`, or "cmd:" and the kill feed's
    // custom icon for a negative id that names one.
    static std::string WeaponNameOf(int gunId);

    // Fields: "isHead", "ID".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<zr_AIShooterHealth> _healthController;
};

}  // namespace zr
