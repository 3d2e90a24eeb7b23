// Bullet side of PhysicsWorld: the dynamics world, one record per collider and per body, and the
// passes that keep Bullet in step with the scene. Only the physics library's .cpp files see it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/internal/BulletMath.h"

namespace zr {
class Collider;
class Joint;
class Rigidbody;
}  // namespace zr

namespace zr::physics_detail {

struct BodyRecord;

// btCollisionObject::getUserIndex() says which record its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    BodyRecord* owner = nullptr;  // nearest body above (or on) the collider's object
    bool inCompound = false;      // a child shape of the owner's body, else its own object
    int childIndex = -1;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // when not in a compound
    glm::vec3 builtScale{1.0f};
    int layer = 0;               // layer the broadphase filter was built with
    bool trigger = false;        // trigger flag the object was built with
    std::uint64_t syncedAt = 0;  // transform stamp of the last pose sync
    std::uint64_t scaleAt = 0;   // transform stamp of the last look at the world scale
    bool dirty = true;           // shape or object must be (re)built
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    std::vector<ColliderRecord*> colliders;  // every collider it owns, in registration order
    std::vector<ColliderRecord*> children;   // compound members, by child index
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // Where the Bullet body sits in the object's pose frame: the centre of its shapes, so gravity
    // and pushes turn a limb about its joint rather than about the bone's origin.
    glm::vec3 centerOfMass{0.0f};
    bool inWorld = false;
    bool dirty = true;
    std::uint64_t syncedAt = 0;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Where a collider's shape sits in the world: its object's pose moved by its centre.
btTransform ColliderPose(const Collider& collider);

// Bullet's pose of a body from its object's pose, and back: they differ by the centre of mass.
btTransform BodyPose(const BodyRecord& body);
inline btTransform BodyPose(const BodyRecord& body, const btTransform& objectPose) {
    return objectPose * btTransform(btQuaternion::getIdentity(), ToBt(body.centerOfMass));
}
inline btTransform ObjectPose(const BodyRecord& body, const btTransform& bodyPose) {
    return bodyPose * btTransform(btQuaternion::getIdentity(), -ToBt(body.centerOfMass));
}

// A joint's constraint as Bullet holds it, and the bodies it was built on (while it exists).
struct JointRecord {
    Joint* joint = nullptr;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;  // null: held to the world
    std::unique_ptr<btTypedConstraint> constraint;
    bool dirty = true;
    bool warned = false;
};

// A pair of colliders touching after a step, by record id (lower id first).
struct ContactKey {
    std::uint64_t a = 0, b = 0;
    bool operator==(const ContactKey&) const = default;
    auto operator<=>(const ContactKey&) const = default;
};

struct ContactInfo {
    ContactKey key;
    glm::vec3 point{0.0f};
    glm::vec3 normalOnB{0.0f};  // from b towards a
};

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();

    // Registration (WorldImpl.cpp).
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void BodyChanged(Rigidbody& rigidbody);
    // The body's shape layers changed: its colliders are sorted into shape and riders again.
    void ShapeLayersChanged(Rigidbody& rigidbody);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void JointChanged(Joint& joint);

    // Brings Bullet up to date with the scene: rebuilds what changed, moves what moved.
    void Sync();
    // Every collider and body is rebuilt at the next sync (after the collision matrix changed).
    void MarkAllDirty();
    // One fixed step (WorldStep.cpp).
    void Step(float dt);

    // When a collider joined the world (its record's id): queries break ties by it.
    static std::uint64_t OrderOf(const Collider& collider);
    // Which collider a Bullet hit means; `childIndex` is the compound child for bodies.
    Collider* Resolve(const btCollisionObject* object, int childIndex) const;
    bool Accepts(const Collider& collider, int layerMask, bool hitTriggers) const;
    bool HitTriggers(QueryTriggerInteraction mode) const {
        return mode == QueryTriggerInteraction::UseGlobal ? hitTriggers
                                                          : mode == QueryTriggerInteraction::Collide;
    }

    int GroupOf(int layer) const { return static_cast<int>(1u << (layer & 31)); }
    int MaskOf(int layer) const { return static_cast<int>(matrix[static_cast<std::size_t>(layer & 31)]); }
    BodyRecord* OwnerOf(const btCollisionObject* object) const;
    bool MovesKinematically(const btCollisionObject* object) const;

    // The filter outlives the world that calls it.
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::unordered_map<std::uint64_t, ColliderRecord*> byId;
    std::uint64_t nextId = 1;
    std::uint64_t syncedStamp = 0;
    std::uint64_t layersSeen = 0;  // GameObject::LayerChanges() when layers were last looked at
    bool structureDirty = false;
    bool jointsDirty = false;
    bool hitTriggers = true;
    std::array<std::uint32_t, 32> matrix{};
    std::vector<ContactKey> touching;  // sorted; pairs touching after the last step

private:
    ColliderRecord* RecordOf(Collider& collider) const;
    BodyRecord* FindOwner(Collider& collider) const;
    void Attach(ColliderRecord& record);
    void Detach(ColliderRecord& record);
    void RemoveObject(ColliderRecord& record);
    void RemoveFromWorld(BodyRecord& body);
    // Building (WorldBuild.cpp).
    void BuildFollower(ColliderRecord& record, std::uint64_t stamp);
    void RebuildBody(BodyRecord& body, std::uint64_t stamp);
    void CreateBulletBody(BodyRecord& body, btScalar mass, const btVector3& inertia);
    void ApplyBodySettings(BodyRecord& body);
    void MoveFollower(ColliderRecord& record, std::uint64_t stamp);
    // Whether the collider's world scale left the one its shape was built with; looked at only
    // after a scale somewhere above a collider changed.
    static bool ScaleChanged(ColliderRecord& record, std::uint64_t stamp);
    // Keeps a moved object's broadphase box: Bullet's tree changes only once the shape leaves
    // the margin the box was last given.
    void MoveBounds(ColliderRecord& record);
    void SyncBody(BodyRecord& body, std::uint64_t stamp);
    void RebuildDirty(std::uint64_t stamp);
    void RefreshLayers();
    bool BelongsInCompound(const ColliderRecord& record) const;

    // Joint passes (WorldJoints.cpp).
    JointRecord* RecordOf(Joint& joint) const;
    void BuildJoints();
    void BuildJoint(JointRecord& record);
    void DropConstraint(JointRecord& record);
    // A body leaving the world takes its constraints with it: Bullet keeps references to both.
    void DropConstraintsOf(BodyRecord& body);

    // Step passes (WorldStep.cpp).
    struct FastBody {
        BodyRecord* body;
        btVector3 from;
    };
    std::vector<FastBody> FastBodies() const;
    void ClampFastBodies(const std::vector<FastBody>& fast);
    void ApplyMoves();
    void ApplyDrag(float dt);
    void WriteBack();
    void ReportContacts();
};

}  // namespace zr::physics_detail
