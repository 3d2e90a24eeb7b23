/*
 * Carries a projectile from launch to a single explosion. SetUp stores the shot and starts the age
 * clock; Update and OnCollisionEnter then each look for a reason to call Explode, and do nothing
 * before SetUp. Explode spawns the effect, tells the listeners of a static event and destroys the
 * object.
 */
#include "kit/projectile/Projectile.h"

#include <memory>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "kit/pool/ObjectPool.h"

namespace zr {

Event<const Projectile&, const glm::vec3&, GameObject*>& Projectile::onExploded() {
    using E = Event<const Projectile&, const glm::vec3&, GameObject*>;
    // The slot is made once and kept, while the StaticState reset drops the event in it; the next
    // call makes an empty one, so listeners have to subscribe again.
    static std::unique_ptr<E>* slot = [] {
        auto* s = new std::unique_ptr<E>();
        StaticState::Register([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<E>();
    return **slot;
}

void Projectile::Deserialize(const FieldReader& in) {
    in.Read("launchSpeed", launchSpeed);
    in.Read("fuseTime", fuseTime);
    in.Read("explodeOnImpact", explodeOnImpact);
    in.Read("armTime", armTime);
    in.Read("maxLifeTime", maxLifeTime);
    in.Read("explosionRadius", explosionRadius);
    in.Read("explosionEffect", explosionEffect);
}

void Projectile::SetUp(const ProjectileData& data) {
    _data = data;
    _age = 0;
    _launched = true;
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(transform().forward() * launchSpeed);
}

void Projectile::Update() {
    if (!_launched || _exploded) return;
    _age += Time::deltaTime();
    // With a fuse of 0 only the lifetime counts; a fuse of 12 with a lifetime of 10 goes off at
    // 10.
    if ((fuseTime > 0 && _age >= fuseTime) || _age >= maxLifeTime) Explode();
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    if (!explodeOnImpact || !_launched || _age < armTime) return;
    // The shooter's own capsule is not a target of its round.
    GameObject* other = collision.gameObject.Get();
    if (other && other->layer() == Layers::Player) return;
    Explode();
}

void Projectile::Explode() {
    if (_exploded) return;
    // Set before the event is raised, so a listener that calls Explode again returns at once.
    _exploded = true;
    const glm::vec3 position = transform().position();
    GameObject* effect = nullptr;
    if (ObjectPool* pool = ObjectPool::Instance())
        effect = pool->Instantiate(explosionEffect, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Listeners get the projectile by reference, so they are told before it is destroyed.
    onExploded().Raise(*this, position, effect);
    Object::Destroy(&gameObject());
}

}  // namespace zr
