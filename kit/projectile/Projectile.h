// A thrown grenade or a launched round: set up with its shot, it leaves along its +z at
// launchSpeed (its rigid body does the flight), and explodes when its fuse burns down, on impact
// when it explodes on impact, or at the latest after maxLifeTime. The explosion is the pool's
// effect of that name at the projectile's position; onExploded tells the match (damage is the
// match's business) and the projectile goes.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/PhysicsReceiver.h"

namespace zr {

class FieldReader;

struct ProjectileData {
    float damage = 0;
    int weaponId = 0;
    std::string weaponName;
    int shooterViewId = 0;
    std::string shooterName;
    bool isNetwork = false;  // a remote copy: explodes for show only
};

class Projectile : public Component, public PhysicsReceiver {
public:
    // The projectile that exploded, where, and the explosion effect made (null without a pool).
    static Event<const Projectile&, const glm::vec3&, GameObject*>& onExploded();

    // Arms and launches it.
    void SetUp(const ProjectileData& data);
    const ProjectileData& data() const { return _data; }
    bool hasExploded() const { return _exploded; }
    void Explode();

    float launchSpeed = 15;        // metres per second
    float fuseTime = 0;            // seconds after set-up; 0 = no fuse
    bool explodeOnImpact = false;
    float armTime = 0.05f;         // seconds before an impact counts
    float maxLifeTime = 10;        // seconds
    float explosionRadius = 6;     // metres, for whoever handles the explosion
    std::string explosionEffect = "explosion";

    void OnCollisionEnter(const Collision& collision) override;

    // Fields: the tuning members above by name.
    void Deserialize(const FieldReader& in);

protected:
    void Update() override;

private:
    ProjectileData _data;
    float _age = 0;
    bool _launched = false;
    bool _exploded = false;
};

}  // namespace zr
