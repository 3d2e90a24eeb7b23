// Base of the joints that hold two bodies together at an anchor: the Rigidbody on this object and
// `connectedBody` (or a fixed point in the world when none is set). Limits count from the rest
// pose: how the two bodies stood when the joint woke (or when its anchor, axes or connected body
// were last set). The constraint exists while both bodies are simulated and at least one of them
// is dynamic, so a kinematic ragdoll costs the solver nothing. A joint whose connected body is
// destroyed stops holding. Angles are degrees, distances metres.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace zr {

class FieldReader;
class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct JointRecord;
struct WorldImpl;
}  // namespace physics_detail

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return _connectedBody.Get(); }
    // Null holds this body to the world where it stands now.
    void SetConnectedBody(Rigidbody* body);
    // The pivot, in this object's local space.
    const glm::vec3& anchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& anchor);
    // The joint's main axis in this object's local space (the hinge's axis, the twist axis).
    const glm::vec3& axis() const { return _axis; }
    void SetAxis(const glm::vec3& axis);
    // Whether the two joined bodies still collide with each other (default no).
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    // Whether the constraint holds the bodies now.
    bool isJoined() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Reads connectedBody (a path in the prefab), anchor, axis and enableCollision.
    void DeserializeCommon(const FieldReader& in);
    // A limit changed: the constraint is made again with it.
    void LimitsChanged();
    // The frame's second axis, in local space; it need not be exactly square to `axis`.
    virtual glm::vec3 SecondaryAxis() const;
    // Takes the present pose as the rest pose (after the anchor or an axis changed).
    void CaptureRestPose();
    // The live constraint, or null.
    btTypedConstraint* constraint() const;

private:
    friend struct physics_detail::WorldImpl;

    // A new constraint between `a` (this body) and `b` with the joint's frame in each body's
    // space: x along `axis`, y along the secondary axis.
    virtual btTypedConstraint* CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                const btTransform& frameB) const = 0;

    Handle<Rigidbody> _connectedBody;
    bool _hasConnectedBody = false;  // set once: a body that is gone then means "no longer held"
    glm::vec3 _anchor{0.0f};
    glm::vec3 _axis{1.0f, 0.0f, 0.0f};
    bool _enableCollision = false;
    // The rest frames: in this object's pose space, and in the connected body's (or the world's).
    glm::vec3 _selfFramePosition{0.0f};
    glm::quat _selfFrameRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _otherFramePosition{0.0f};
    glm::quat _otherFrameRotation{1.0f, 0.0f, 0.0f, 0.0f};
    PhysicsWorld* _world = nullptr;
    physics_detail::JointRecord* _record = nullptr;
};

}  // namespace zr
