/*
 * Ties a bot's colliders and points to the zones that are projected on the screen. The references
 * must be set, from data or from code, before the set-up step, which copies the collider sizes;
 * later changes of a collider do not reach its zone. The points are read at each request, so the
 * rectangles follow the moving bot.
 */
#include "game/bots/TargetableObject.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/bots/BotController.h"

namespace zr {

void TargetableObject::Deserialize(const FieldReader& in) {
    in.Ref("_headOrigin", _headOrigin);
    in.Ref("_bodyOrigin", _bodyOrigin);
    in.Ref("_colliderZoneBody", _colliderZoneBody);
    in.Ref("_colliderZoneHead", _colliderZoneHead);
}

void TargetableObject::SetZones(GameObject* bodyOrigin, CapsuleCollider* body, GameObject* headOrigin,
                                SphereCollider* head) {
    _bodyOrigin = bodyOrigin;
    _colliderZoneBody = body;
    _headOrigin = headOrigin;
    _colliderZoneHead = head;
}

void TargetableObject::Init(BotController& botController) {
    _botController = &botController;
    _died = botController.Died.Scoped([this](BotController&) { OnDeath(); });
    // A bot without a room member gets id 0.
    Id = botController.RoomMember ? botController.RoomMember->Id : 0;
    const CapsuleCollider* body = _colliderZoneBody.Get();
    const SphereCollider* head = _colliderZoneHead.Get();
    // A missing collider gives a zone of size zero, and the object still counts as initialised.
    _zoneBody.emplace(body ? body->radius() : 0.0f, body ? body->height() : 0.0f);
    // A sphere has no height of its own, so its diameter is used: radius 0.12 gives 0.24.
    _zoneHead.emplace(head ? head->radius() : 0.0f, head ? head->radius() * 2 : 0.0f);
}

void TargetableObject::OnDeath() {
    IsDead = true;
    // Each collider is checked separately, as either may be absent.
    if (CapsuleCollider* body = _colliderZoneBody.Get()) body->SetEnabled(false);
    if (SphereCollider* head = _colliderZoneHead.Get()) head->SetEnabled(false);
}

ScreenRect TargetableObject::GetScreenRect(ZoneType type, const Camera& camera) const {
    const bool isHead = type == ZoneType::Head;
    const std::optional<TargetZone>& zone = isHead ? _zoneHead : _zoneBody;
    if (!zone) return {};
    const GameObject* origin = (isHead ? _headOrigin : _bodyOrigin).Get();
    // Without a zone point the zone sits at this object's own position.
    return zone->GetScreenRect(origin ? origin->transform().position() : transform().position(), camera);
}

}  // namespace zr
