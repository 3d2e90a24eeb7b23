// The damage of one explosion (a grenade, a launcher round), on the explosion's object. When it
// goes off it hurts every enemy of the thrower within its radius that no wall shields: a bot
// takes the full damage, the player the damage scaled down with distance; then it shakes the
// camera of a player within reach and goes after half of DisappearIn. A projectile's explosion
// takes its numbers from the projectile's shot.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/match/Team.h"
#include "game/weapons/ShakerPresent.h"

namespace zr {

class FieldReader;
class Projectile;
struct ProjectileData;

class zr_ExplosionDamage : public Component {
public:
    enum class Type { Normal = 0, Shake = 1 };  // Shake only shakes the camera

    Type m_Type = Type::Normal;
    float explosionDamage = 100;
    float explosionRadius = 5;  // metres
    float DisappearIn = 6;      // seconds; the object goes after half of it
    std::shared_ptr<ShakerPresent> shakerPresent;
    std::string shakerKey = "shakerKey";
    int WeaponID = 0;
    bool isNetwork = false;
    bool isFromBot = false;
    int ActorViewID = 0;
    std::string WeaponName;
    std::string BotName;
    Team AITeam = Team::None;

    // What the player takes at `distance` metres: the damage falling linearly to 0 at the edge.
    static int PlayerDamage(float explosionDamage, float explosionRadius, float distance);

    // Takes the thrower and the numbers of a projectile's shot.
    void SetUp(const ProjectileData& shot, float radius);
    // Goes off now (once per time the object is handed out).
    void Explode();
    bool hasExploded() const { return _exploded; }

    // Fields: the members above by name, "shakerPresent" by resource path.
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DamageEnemies();
    void Shake();
    Routine ExplodeIfNotArmed();
    Routine DisappearLater();

    Subscription _projectile;
    bool _exploded = false;
};

}  // namespace zr
