// What makes a bot a target of the player's auto-aim: its body and head zones, sized by the two
// zone colliders of the bot's template and placed at its body and head points. The bot hands
// itself over when it is set up; at its death the zones' colliders go off and it is no target.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/ScreenRect.h"
#include "game/bots/TargetZone.h"

namespace zr {

class BotController;
class Camera;
class CapsuleCollider;
class FieldReader;
class SphereCollider;

class TargetableObject : public Component {
public:
    enum class ZoneType { Body = 0, Head = 1 };

    int Id = 0;  // the bot's room-member id
    bool IsDead = false;

    // Follows the bot's death and builds the zones from the colliders.
    void Init(BotController& botController);
    bool IsInitialized() const { return _zoneBody.has_value(); }

    // The zone on `camera`'s screen (top-left origin, pixels); empty before Init.
    ScreenRect GetScreenRect(ZoneType type, const Camera& camera) const;

    // The zones' points and colliders, for bots made in code.
    void SetZones(GameObject* bodyOrigin, CapsuleCollider* body, GameObject* headOrigin, SphereCollider* head);

    // Fields: "_headOrigin", "_bodyOrigin" (paths of the zones' points), "_colliderZoneBody"
    // (path of a CapsuleCollider), "_colliderZoneHead" (path of a SphereCollider).
    void Deserialize(const FieldReader& in);

protected:
    void OnDestroy() override { _died.Reset(); }

private:
    void OnDeath();

    Handle<GameObject> _headOrigin, _bodyOrigin;
    Handle<CapsuleCollider> _colliderZoneBody;
    Handle<SphereCollider> _colliderZoneHead;
    Handle<BotController> _botController;
    std::optional<TargetZone> _zoneBody, _zoneHead;
    Subscription _died;
};

}  // namespace zr
