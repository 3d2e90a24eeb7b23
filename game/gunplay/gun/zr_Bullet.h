// A bullet in flight, taken from the kit's pool for each shot. Every frame it moves by its
// velocity (plus the spread it was given) and casts a ray over the step against the layers it
// can hit; what it hits decides what happens: a bot's or a player's hit box gets a hit record
// with the damage's fall-off over distance, the player's capsule a bot's hit, a surface a decal
// and a push for a loose body. It goes back to the pool on a hit or after five seconds.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/match/Team.h"
#include "game/weapons/BulletData.h"

namespace zr {

class FieldReader;
class TrailRenderer;
struct RoomMember;

class zr_Bullet : public Component {
public:
    static constexpr float kLifeTime = 5;  // seconds before an unspent bullet goes back

    // Every hit of every bullet: the firing range counts them, effects may follow them.
    static Event<const zr_Bullet&, const RaycastHit&>& onBulletHit();

    // Arms the bullet with the shot it belongs to (copied: the gun refreshes its own record for
    // the next shot while this one flies) and draws its spread.
    void SetUp(const BulletData& data);
    // A bot's shot: the bot's name, room-member id and team, after SetUp.
    void AISetUp(const RoomMember& member);

    BulletData bulletData;
    glm::vec3 velocity{0.0f};
    glm::vec3 direction{0.0f};
    glm::vec3 newPos{0.0f}, oldPos{0.0f};
    glm::vec3 dir{0.0f};
    float travelDistance = 0;
    RaycastHit hit;
    bool hasHit = false;
    int HittableLayers;
    Handle<TrailRenderer> Trail;
    std::string AIFrom;
    int ActorViewID = 0;
    Team AITeam = Team::None;
    std::string GunName;

    // Fields: "HittableLayers" (layer names or a mask), "Trail" (path of a TrailRenderer).
    void Deserialize(const FieldReader& in);

    zr_Bullet();

protected:
    void Update() override;

private:
    Routine DisableLater();
    void OnHit();
    void DamageBot();
    void DamagePlayerHitBox();
    void DamagePlayer();
    void PlaceEffect(const char* name, const glm::quat& rotation);
    void Disable();
};

}  // namespace zr
