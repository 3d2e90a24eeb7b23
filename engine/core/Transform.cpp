/*
 * Keeps a tree of local poses and works out world values from it. Only local values are stored as
 * truth: the world setters convert their input through the parent, and each change takes a new
 * stamp through Touch or TouchScale. World matrices are built when first read and then kept.
 * SetParent and DetachFromParent update the parent link, the sibling list and the physics counts
 * together, and these must stay in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace zr {
namespace {

// The local scale that keeps `world` (a world scale) under `parent` for a child turned by
// `turn` against it: each own axis as the parent stretches it, so a child turned against a
// parent scaled unevenly (a mark on a long wall) takes the parent's scale along the way that
// axis points, not along its own.
glm::vec3 LocalScaleUnder(const Transform* parent, const glm::quat& turn, const glm::vec3& world) {
    if (!parent) return world;
    // With a parent scaled (4, 1, 1) and a child yawed 90 degrees, the child's z axis lies along
    // the parent's x and is stretched by 4, so a world scale of (1, 1, 1) becomes (1, 1, 0.25).
    const glm::mat3 axes = glm::mat3(parent->localToWorldMatrix()) * glm::mat3_cast(turn);
    glm::vec3 local = world;
    for (int i = 0; i < 3; ++i) {
        const float stretch = glm::length(axes[i]);
        // An axis the parent flattens to nothing keeps the world value, which avoids dividing by
        // zero.
        if (stretch > 1e-8f) local[i] = world[i] / stretch;
    }
    return local;
}

// translate(p) * mat4_cast(q) * scale(s), written out: the rotation's columns stretched by the
// scale, the position last. For the positive scales objects have this is the product to the
// bit (adding zero signs the zeros as the product's own sums do) at a third of the work; a
// mirrored object takes the product itself.
glm::mat4 LocalMatrix(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
    if (!(s.x > 0 && s.y > 0 && s.z > 0))
        return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(q) * glm::scale(glm::mat4(1.0f), s);
    const glm::mat3 r = glm::mat3_cast(q);
    return glm::mat4(glm::vec4(r[0] * s.x + 0.0f, 0.0f), glm::vec4(r[1] * s.y + 0.0f, 0.0f),
                     glm::vec4(r[2] * s.z + 0.0f, 0.0f), glm::vec4(p + 0.0f, 1.0f));
}

glm::quat FromEulerDegrees(const glm::vec3& degrees) {
    // Applied as roll (z), then pitch (x), then yaw (y), the order shooter code expects.
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise just below a full turn reads as 0: -0.0001 would otherwise come out as
    // 359.9999.
    if (d >= 359.9995f) d = 0.0f;
    return d;
}

glm::vec3 ToEulerDegrees(const glm::quat& q) {
    // Inverse of FromEulerDegrees (yaw-pitch-roll), angles in [0, 360).
    glm::mat3 m = glm::mat3_cast(q);
    float sinPitch = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    sinPitch = std::clamp(sinPitch, -1.0f, 1.0f);
    // asin covers only -90 to 90, so after wrapping, pitch lies in 0 to 90 or 270 to 360; looking
    // up by 30 degrees reads as 330.
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and can't
    // be told apart, so the whole turn goes to yaw and roll is 0.
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(pitch, yaw, roll));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

}  // namespace

glm::vec3 Transform::localEulerAngles() const { return ToEulerDegrees(_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    _localRotation = FromEulerDegrees(degrees);
    Touch();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (!_worldDirty) return _world;
    const glm::mat4 local = LocalMatrix(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _world = _parent->localToWorldMatrix() * local;
        // Must follow the parent's matrix call, which brings the parent's stamp up to date. With
        // an own stamp of 5 and a parent's of 9 this stores 9, which lets ChangedSince stop at the
        // first fresh matrix.
        _worldStamp = std::max(_changeStamp, _parent->_worldStamp);
    } else {
        _world = local;
        _worldStamp = _changeStamp;
    }
    _worldDirty = false;
    return _world;
}

// Inverted anew on each call, so code converting many points should fetch it once.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    if (!_parent) return _localPosition;
    // Needs only the parent's matrix, so reading a position doesn't build this transform's own.
    return glm::vec3(_parent->localToWorldMatrix() * glm::vec4(_localPosition, 1.0f));
}

glm::quat Transform::rotation() const {
    if (!_parent) return _localRotation;
    if (!_worldRotationDirty) return _worldRotation;
    _worldRotation = _parent->rotation() * _localRotation;
    _worldRotationDirty = false;
    return _worldRotation;
}

glm::vec3 Transform::eulerAngles() const { return ToEulerDegrees(rotation()); }

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations: a scale of 2 under parents of 3 and 4 gives
    // 24.
    return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const glm::vec3& world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. A world yaw
    // of 120 under a parent yawed 90 stores 30.
    _localRotation = _parent ? glm::inverse(_parent->rotation()) * world : world;
    Touch();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEulerDegrees(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& r) {
    SetPosition(world);
    SetRotation(r);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Directions are turned but not scaled, so their length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta follows the rotation but not the scale: (0, 0, 2) on an object yawed 90
    // degrees moves it 2 units along world x.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat r = FromEulerDegrees(eulerDegrees);
    // A turn about the world axes multiplies on the left, one about the object's own axes on the
    // right.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        _localRotation = _localRotation * r;
    Touch();
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 upAxis = worldUp;
    // Looking straight along the up axis leaves the roll undefined; with the default up, world z
    // takes its place.
    if (std::abs(glm::dot(dir, glm::normalize(upAxis))) > 0.9999f) upAxis = {0, 0, 1};
    // quatLookAt looks down -z; our forward is +z.
    SetRotation(glm::quatLookAtLH(dir, upAxis));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent || newParent == this) return;
    // Hanging a transform below its own descendant would close a loop, and the walks up the
    // parents would not end.
    if (newParent && newParent->IsChildOf(*this)) return;
    // The world pose has to be read before detaching, while the old parent still counts.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    _parent = newParent;
    if (_parent) _parent->_children.push_back(this);
    // Detaching took this subtree's count off the old ancestors; the new ones gain it here.
    if (_parent && _physicsBelow > 0) _parent->CountPhysics(_physicsBelow);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Comes after SetRotation because it uses the new local rotation.
        _localScale = LocalScaleUnder(_parent, _localRotation, worldScale);
    }
    // Also covers the case where the local values are kept, since a new parent alone changes the
    // world pose and scale.
    TouchScale();
    _owner->OnParentChanged();
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    // Has to run while the parent link still leads to the ancestors being counted down.
    if (_physicsBelow > 0) _parent->CountPhysics(-_physicsBelow);
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    TouchScale();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts positions with this transform taken out: moving A to 2 in A, B, C gives B,
    // C, A. Larger values mean last, negative ones first.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Takes the first child matching each name and never goes back to try a later one of the same
// name. An empty path returns this transform, and inactive children are found too.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

}  // namespace zr
