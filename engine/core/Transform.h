// Position, rotation and scale of a game object relative to its parent, with world-space views.
// Rotations are quaternions; Euler angles are in degrees (pitch x, yaw y, roll z).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace zr {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) { Touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_owner; }

    const glm::vec3& localPosition() const { return _localPosition; }
    const glm::quat& localRotation() const { return _localRotation; }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        Touch();
    }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = r;
        Touch();
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        TouchScale();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);

    glm::vec3 forward() const;  // +z
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    Transform* parent() const { return _parent; }
    // Re-parents; with `worldPositionStays` the world pose is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a "/"-separated path of names ("Arms/Hand_R").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;

    // Every change of a local pose or parent takes a fresh stamp from one growing counter, so
    // "has this moved in the world since stamp s" is a walk up the parents (physics uses it to
    // move only the colliders whose objects moved).
    std::uint64_t changeStamp() const { return _changeStamp; }
    static std::uint64_t LatestChangeStamp() { return s_latestChangeStamp; }
    bool ChangedSince(std::uint64_t stamp) const {
        for (const Transform* t = this; t; t = t->_parent) {
            // A fresh world matrix knows the latest stamp of its transform and every parent.
            if (!t->_worldDirty) return t->_worldStamp > stamp;
            if (t->_changeStamp > stamp) return true;
        }
        return false;
    }
    // The stamp of the latest change to a transform that carries physics (a collider or a body
    // on it or below it), so physics can tell that only bullets, effects or cameras moved.
    static std::uint64_t LatestPhysicsChangeStamp() { return s_latestPhysicsChangeStamp; }
    // The same for changes that may change the world scale of such a transform (a local scale or
    // a parent changed): physics rebuilds a shape when its scale changed, and asks only after one.
    static std::uint64_t LatestPhysicsScaleStamp() { return s_latestPhysicsScaleStamp; }
    // Physics counts its enabled colliders and bodies into their transforms and every parent.
    void CountPhysics(int delta) {
        for (Transform* t = this; t; t = t->_parent) t->_physicsBelow += delta;
    }

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    void Touch() {
        _changeStamp = ++s_latestChangeStamp;
        if (_physicsBelow > 0) s_latestPhysicsChangeStamp = _changeStamp;
        MarkWorldDirty();
    }
    void TouchScale() {
        Touch();
        if (_physicsBelow > 0) s_latestPhysicsScaleStamp = _changeStamp;
    }
    // Marks this transform's world values and those of everything below it as stale. A
    // transform whose values are both stale already has a stale subtree, so the walk stops there.
    void MarkWorldDirty() {
        if (_worldDirty && _worldRotationDirty) return;
        _worldDirty = _worldRotationDirty = true;
        for (Transform* child : _children) child->MarkWorldDirty();
    }

    inline static std::uint64_t s_latestChangeStamp = 0;
    inline static std::uint64_t s_latestPhysicsChangeStamp = 0;
    inline static std::uint64_t s_latestPhysicsScaleStamp = 0;
    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    std::uint64_t _changeStamp = 0;
    int _physicsBelow = 0;  // enabled colliders and bodies on this object and its children
    // The world matrix and rotation, worked out when first asked for after a change to this
    // transform or a parent (which marks them stale down the tree). A fresh value always has
    // fresh parents, so reading one costs nothing however deep the bone sits.
    mutable glm::mat4 _world{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldDirty = true;
    mutable bool _worldRotationDirty = true;
    mutable std::uint64_t _worldStamp = 0;  // with _world: the latest stamp of this and its parents
};

}  // namespace zr
