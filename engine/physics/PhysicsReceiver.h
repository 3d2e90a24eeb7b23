// Mix-in for components that want to hear about contacts of their object's colliders. A component
// that also derives from PhysicsReceiver gets these calls after the physics step in which a pair
// started or stopped touching; the rigidbody's object hears about its child colliders too.
#pragma once

#include "engine/physics/PhysicsTypes.h"

namespace zr {

class PhysicsReceiver {
public:
    virtual ~PhysicsReceiver() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

}  // namespace zr
