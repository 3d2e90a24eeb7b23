// Contact reports after each step: pairs of colliders that started or stopped touching, handed to
// the PhysicsReceiver components of both sides once the step is over.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr::physics_detail {
namespace {

// A new pair counts once its points are this close (metres); a known pair lasts while Bullet
// keeps any point, so resting contacts do not flicker.
constexpr btScalar kTouchDistance = btScalar(0.001);

// An enter or exit held back until the contact scan is done. It keeps handles rather than
// pointers, because a receiver called for an earlier event may destroy a collider of this one.
// Exits leave point and normal at zero.
struct PendingEvent {
    bool enter = true;
    Handle<Collider> a, b;
    glm::vec3 point{0.0f};
    glm::vec3 normalOnB{0.0f};
};

// Calls the receivers on the collider's own object, then those on its body's object when that is a
// different one, so a body hears about contacts of its child colliders. The object is compared
// first, or a collider beside its body would report twice.
void ForEachReceiver(Collider& collider, const std::function<void(PhysicsReceiver&)>& call) {
    std::vector<GameObject*> targets{&collider.gameObject()};
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != targets.front())
        targets.push_back(&body->gameObject());
    for (GameObject* target : targets) {
        auto components = target->components();  // a receiver may add or remove components
        for (auto& component : components) {
            auto* receiver = dynamic_cast<PhysicsReceiver*>(component.get());
            if (receiver && component->isActiveAndEnabled()) call(*receiver);
        }
    }
}

Collision Describe(Collider& other, const glm::vec3& point, const glm::vec3& normal,
                   const glm::vec3& relative) {
    Collision c;
    c.collider = &other;
    c.gameObject = &other.gameObject();
    c.rigidbody = other.attachedRigidbody();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relative;
    return c;
}

glm::vec3 VelocityOf(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    // A collider without a body counts as standing still. The velocity is read at delivery, so it
    // is the one left after the step.
    return body ? body->velocity() : glm::vec3(0.0f);
}

void Deliver(const PendingEvent& event) {
    Collider* a = event.a.Get();
    Collider* b = event.b.Get();
    if (!a || !b) return;
    // One trigger is enough to make the pair a trigger event for both sides; no collision
    // callbacks follow.
    if (a->isTrigger() || b->isTrigger()) {
        ForEachReceiver(
            *a, [&](PhysicsReceiver& r) { event.enter ? r.OnTriggerEnter(*b) : r.OnTriggerExit(*b); });
        ForEachReceiver(
            *b, [&](PhysicsReceiver& r) { event.enter ? r.OnTriggerEnter(*a) : r.OnTriggerExit(*a); });
        return;
    }
    // Worked out before any receiver runs, so both sides get matching values. If a moves at 3 m/s
    // and b at 1 along the same axis, a is told 2 and b is told -2.
    glm::vec3 relative = VelocityOf(*a) - VelocityOf(*b);
    Collision forA = Describe(*b, event.point, event.normalOnB, relative);
    Collision forB = Describe(*a, event.point, -event.normalOnB, -relative);
    ForEachReceiver(
        *a, [&](PhysicsReceiver& r) { event.enter ? r.OnCollisionEnter(forA) : r.OnCollisionExit(forA); });
    ForEachReceiver(
        *b, [&](PhysicsReceiver& r) { event.enter ? r.OnCollisionEnter(forB) : r.OnCollisionExit(forB); });
}

}  // namespace

// Collects the pairs in contact now, sorts them and removes duplicates, then compares them with
// the sorted `touching` list of the last report. Pairs only in the new list enter, pairs only in
// the old one exit.
void WorldImpl::ReportContacts() {
    std::vector<ContactInfo> now;
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while the bounds of two objects overlap, even with no contact
        // point in it.
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint* point = nullptr;
        for (int j = 0; j < m->getNumContacts() && !point; ++j)
            if (m->getContactPoint(j).getDistance() < kTouchDistance) point = &m->getContactPoint(j);
        // Without a point close enough the first one stands in; it is used only if the pair was
        // touching already.
        const btManifoldPoint& any = point ? *point : m->getContactPoint(0);
        // One compound body stands for several colliders, so the point's index is passed along
        // with the object.
        Collider* a = Resolve(m->getBody0(), any.m_index0);
        Collider* b = Resolve(m->getBody1(), any.m_index1);
        if (!a || !b || a == b) continue;
        ContactInfo info;
        info.point = ToGlm((any.getPositionWorldOnA() + any.getPositionWorldOnB()) * btScalar(0.5));
        info.normalOnB = ToGlm(any.m_normalWorldOnB);
        std::uint64_t ida = a->_record->id, idb = b->_record->id;
        // Bullet may name the two sides in either order. Putting the smaller id first gives each
        // pair one key: 7 and 3 become (3, 7), and the normal is flipped to keep pointing away
        // from the new second side.
        if (ida > idb) {
            std::swap(ida, idb);
            info.normalOnB = -info.normalOnB;
        }
        info.key = {ida, idb};
        bool known = std::binary_search(touching.begin(), touching.end(), info.key);
        // A gap of 0.005 m does not start a contact but does keep a known one going.
        if (point || known) now.push_back(info);
    }
    // Two colliders can share more than one manifold. The stable sort keeps their reports in the
    // order found, so the first one survives the removal of duplicates.
    std::stable_sort(now.begin(), now.end(),
                     [](const ContactInfo& x, const ContactInfo& y) { return x.key < y.key; });
    now.erase(std::unique(now.begin(), now.end(),
                          [](const ContactInfo& x, const ContactInfo& y) { return x.key == y.key; }),
              now.end());

    std::vector<PendingEvent> events;
    std::vector<ContactKey> keys;
    for (const ContactInfo& info : now) {
        keys.push_back(info.key);
        if (std::binary_search(touching.begin(), touching.end(), info.key)) continue;
        events.push_back(
            {true, byId.at(info.key.a)->collider, byId.at(info.key.b)->collider, info.point, info.normalOnB});
    }
    for (const ContactKey& key : touching) {
        if (std::binary_search(keys.begin(), keys.end(), key)) continue;
        auto a = byId.find(key.a), b = byId.find(key.b);
        if (a == byId.end() || b == byId.end()) continue;  // a side left the world: no report
        events.push_back({false, a->second->collider, b->second->collider, {}, {}});
    }
    // The keys come from the sorted list, which the binary searches of the next report depend on.
    // They are stored before delivery, so the state is complete when receivers run.
    touching = std::move(keys);
    // Last, because receivers may add or remove objects, which must not happen while the manifolds
    // or byId are being walked.
    for (const PendingEvent& event : events) Deliver(event);
}

}  // namespace zr::physics_detail
