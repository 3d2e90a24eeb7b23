// One hit box of a player's body, on its collider. A hit record that reaches it is scaled by
// the box's multiplier (truncated), marked as a head shot on the head and as armoured on the
// head and chest, and handed to the player's health.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gunplay/damage/BodyHitBox.h"
#include "game/weapons/IZOLTDamageable.h"

namespace zr {

class Collider;
class FieldReader;
class zr_BodyPartManager;
class zr_PlayerHealthManager;

class zr_BodyPart : public Component, public IZOLTDamageable {
public:
    // The box's index in the manager's list; a part on its own takes it as its bone.
    int HitBoxIdentifier = 0;
    Handle<zr_PlayerHealthManager> HealtScript;
    Handle<zr_BodyPartManager> BodyManager;

    // Given by the body part manager when it sets the boxes up.
    void Init(int index, zr_BodyPartManager& manager, zr_PlayerHealthManager* health);
    // The box this part stands for: the manager's, or one of its own (bone = HitBoxIdentifier).
    BodyHitBox Box() const;

    void ReceiveDamage(DamageData& damage) override;

    // Fields: "HitBoxIdentifier".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<Collider> _collider;
};

}  // namespace zr
