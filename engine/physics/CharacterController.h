// A capsule that moves by being told to, not by forces: Move slides it along walls, climbs
// steps up to stepOffset, walks slopes up to slopeLimit, stays on the ground going down steps
// and slopes, and says where it touched. It is a capsule collider as well (its object's layer),
// so rays and bullets hit it; its own moves ignore its layer. Distances are metres.
#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/CapsuleCollider.h"

namespace zr {

class CharacterController : public CapsuleCollider {
public:
    enum CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

    // Moves by `motion` (world space) and returns where the capsule touched on the way. A motion
    // that goes down (or along the ground) keeps a grounded capsule on the ground over steps and
    // down slopes of up to stepOffset per move.
    int Move(const glm::vec3& motion);

    bool isGrounded() const { return _grounded; }
    int collisionFlags() const { return _flags; }
    // Metres per second of the last move (its displacement over the frame time).
    const glm::vec3& velocity() const { return _velocity; }
    // The ground's normal under a grounded capsule.
    const glm::vec3& groundNormal() const { return _groundNormal; }

    float slopeLimit = 45;    // degrees
    float stepOffset = 0.35f;
    float skinWidth = 0.02f;  // how far the capsule keeps from what it touches
    int collisionMask;        // layers that block it (default: Default, Water, Ground, Bot)

    // Fields: those of a capsule collider, "slopeLimit", "stepOffset", "skinWidth",
    // "collisionMask" (layer names or a mask).
    void Deserialize(const FieldReader& in);

    CharacterController();

private:
    struct Capsule {
        glm::vec3 bottom, top;  // sphere centres
        float radius;
    };
    Capsule At(const glm::vec3& position) const;
    // Moves `position` along `motion` until it touches something; returns the normal touched
    // (zero when nothing was) and, when given, the point touched.
    glm::vec3 Sweep(glm::vec3& position, const glm::vec3& motion, glm::vec3* point = nullptr) const;
    void SlideHorizontally(glm::vec3& position, glm::vec3 motion);
    bool IsWalkable(const glm::vec3& normal) const;
    void Depenetrate(glm::vec3& position) const;

    bool _grounded = false;
    int _flags = None;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _groundNormal{0, 1, 0};
};

}  // namespace zr
