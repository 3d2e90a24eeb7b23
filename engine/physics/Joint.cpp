/*
 * Computes the joint's rest frames and keeps the joint registered with the physics world.
 * CaptureRestPose turns the anchor and axes into one frame per body, and runs on waking and after
 * the anchor, axis or connected body is set. Each change ends in LimitsChanged, which does nothing
 * until the world has given the joint a record.
 */
#include "engine/physics/Joint.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr {
namespace {

// Guards against dividing by a zero length: an axis of (0, 0, 0) becomes the fallback.
glm::vec3 UnitOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// Any direction square to `x`.
glm::vec3 Perpendicular(const glm::vec3& x) {
    // Takes a helper axis well away from x, so the cross product cannot vanish. For x = (1, 0, 0)
    // the helper is (0, 1, 0), and the result is (0, 1, 0) too.
    const glm::vec3 other = std::abs(x.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(glm::cross(x, other), x));
}

}  // namespace

Joint::~Joint() {
    if (_record && _world) _world->impl().RemoveJoint(*this);
}

void Joint::Awake() {
    CaptureRestPose();
}

void Joint::OnEnable() {
    _world = &Engine::Current().Service<PhysicsWorld>();
    _world->impl().AddJoint(*this);
}

void Joint::OnDisable() {
    if (_world) _world->impl().RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    // The handle alone cannot tell a destroyed body from one never set, so this flag records which
    // was meant.
    _hasConnectedBody = body != nullptr;
    CaptureRestPose();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
    _anchor = anchor;
    CaptureRestPose();
}

void Joint::SetAxis(const glm::vec3& axis) {
    _axis = axis;
    CaptureRestPose();
}

void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    LimitsChanged();
}

bool Joint::isJoined() const {
    return constraint() != nullptr;
}

btTypedConstraint* Joint::constraint() const {
    if (!_record || !_world) return nullptr;
    _world->impl().Sync();
    // _record is tested again because the earlier test was made before Sync.
    return _record ? _record->constraint.get() : nullptr;
}

void Joint::LimitsChanged() {
    if (_record && _world) _world->impl().JointChanged(*this);
}

glm::vec3 Joint::SecondaryAxis() const {
    return Perpendicular(UnitOr(_axis, {1, 0, 0}));
}

void Joint::CaptureRestPose() {
    const Transform& self = transform();
    const glm::vec3 x = UnitOr(_axis, {1, 0, 0});
    // Takes out the part of the secondary axis that lies along x. With x = (1, 0, 0), a secondary
    // of (1, 1, 0) leaves (0, 1, 0); one parallel to x leaves nothing, and Perpendicular picks a
    // direction instead.
    glm::vec3 y = SecondaryAxis() - x * glm::dot(x, SecondaryAxis());
    y = glm::length(y) > 1e-6f ? glm::normalize(y) : Perpendicular(x);
    _selfFrameRotation = glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
    // Only the rotation is undone, so any scale TransformPoint applied to the anchor stays in the
    // offset.
    _selfFramePosition = glm::inverse(self.rotation()) * (self.TransformPoint(_anchor) - self.position());

    const glm::quat worldRotation = self.rotation() * _selfFrameRotation;
    const glm::vec3 worldPosition = self.TransformPoint(_anchor);
    if (Rigidbody* other = _connectedBody.Get()) {
        const Transform& t = other->transform();
        const glm::quat toOther = glm::inverse(t.rotation());
        // Both frames describe the same world pose at this moment, which is what makes the present
        // pose the rest pose.
        _otherFrameRotation = toOther * worldRotation;
        _otherFramePosition = toOther * (worldPosition - t.position());
    } else {
        _otherFrameRotation = worldRotation;
        _otherFramePosition = worldPosition;
    }
    LimitsChanged();
}

void Joint::DeserializeCommon(const FieldReader& in) {
    // Set when the field is present, before the reference is resolved. No frames are computed
    // here; they follow at the next CaptureRestPose, as in Awake.
    if (in.Has("connectedBody")) _hasConnectedBody = true;
    in.Ref("connectedBody", _connectedBody);
    in.Read("anchor", _anchor);
    in.Read("axis", _axis);
    in.Read("enableCollision", _enableCollision);
}

}  // namespace zr
