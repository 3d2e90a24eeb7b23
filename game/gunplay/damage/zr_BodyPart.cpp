/*
 * Passes hits on one collider of a player's body to the player's health. Init ties the part to a
 * manager's list of boxes, and without a manager Awake sets the part up alone. ReceiveDamage takes
 * the bone and multiplier from Box() and writes the result into the record before handing it on.
 */
#include "game/gunplay/damage/zr_BodyPart.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/gunplay/damage/zr_BodyPartManager.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/weapons/DamageData.h"

namespace zr {

void zr_BodyPart::Deserialize(const FieldReader& in) {
    in.Read("HitBoxIdentifier", HitBoxIdentifier);
}

void zr_BodyPart::Awake() {
    _collider = GetComponent<Collider>();
    if (BodyManager) return;
    // A part placed on its own makes its box from its own number.
    gameObject().SetLayer(Layers::Player);
    gameObject().SetTag("BodyPart");
    if (!HealtScript) HealtScript = transform().root()->gameObject().GetComponent<zr_PlayerHealthManager>();
}

void zr_BodyPart::Init(int index, zr_BodyPartManager& manager, zr_PlayerHealthManager* health) {
    HitBoxIdentifier = index;
    BodyManager = &manager;
    HealtScript = health;
    _collider = GetComponent<Collider>();
}

BodyHitBox zr_BodyPart::Box() const {
    if (const zr_BodyPartManager* manager = BodyManager.Get()) {
        const auto& boxes = manager->HitBoxs;
        // An index outside the manager's list falls back to a box made from the number itself,
        // read as a bone: 10 gives the head and its multiplier of 10.
        if (HitBoxIdentifier >= 0 && HitBoxIdentifier < static_cast<int>(boxes.size()))
            return boxes[HitBoxIdentifier];
    }
    BodyHitBox own;
    own.Bone = HitBoxIdentifier;
    own.DamageMultiplier = BodyHitBox::MultiplierFor(own.Bone);
    own.collider = _collider;
    return own;
}

void zr_BodyPart::ReceiveDamage(DamageData& damage) {
    const BodyHitBox box = Box();
    // The product is truncated, not the input: 12.75 on the head gives 127.5 and then 127, where
    // truncating first would give 120. On a limb it gives 12.
    damage.Damage = std::trunc(damage.Damage * box.DamageMultiplier);
    damage.isHeadShot = box.isHead();
    damage.IsInArmor = box.isArmoured();
    if (zr_PlayerHealthManager* health = HealtScript.Get()) health->GetDamage(damage);
}

}  // namespace zr
