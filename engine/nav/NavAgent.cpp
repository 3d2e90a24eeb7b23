/*
 * Hands the component's calls to the engine's NavWorld service, which plans the paths, moves the
 * agent and, as a friend, writes the private fields read here. Enabling registers the agent and
 * disabling removes it again. Queries made without a world fall back to zero, false or the
 * object's own transform.
 */
#include "engine/nav/NavAgent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavWorld.h"

namespace zr {

namespace {
// Null when no engine is current, so callers test it; OnEnable alone goes to the service directly.
NavWorld* World() {
    return Engine::HasCurrent() ? Engine::Current().FindService<NavWorld>() : nullptr;
}
}  // namespace

void NavAgent::OnEnable() {
    Engine::Current().Service<NavWorld>().Add(*this);
}

void NavAgent::OnDisable() {
    if (NavWorld* world = World()) world->Remove(*this);
}

bool NavAgent::SetDestination(const glm::vec3& point) {
    NavWorld* world = World();
    return isActiveAndEnabled() && world && world->SetDestination(*this, point);
}

float NavAgent::remainingDistance() const {
    NavWorld* world = World();
    return world ? world->RemainingDistance(*this) : 0.0f;
}

glm::vec3 NavAgent::velocity() const {
    NavWorld* world = World();
    return world ? world->Velocity(*this) : glm::vec3(0.0f);
}

glm::vec3 NavAgent::destination() const {
    // `_destination` is left over from the last path, so it counts only while `_hasPath` is set.
    if (_hasPath) return _destination;
    return transform().position() - glm::vec3(0.0f, baseOffset, 0.0f);
}

bool NavAgent::Warp(const glm::vec3& position) {
    NavWorld* world = World();
    if (!isActiveAndEnabled() || !world) {
        // Only the object moves here; a later OnEnable places the agent from this transform.
        transform().SetPosition(position);
        return false;
    }
    return world->Warp(*this, position);
}

void NavAgent::ResetPath() {
    if (NavWorld* world = World()) world->ResetPath(*this);
    // Cleared here as well, so the path state resets even without a world.
    _hasPath = false;
    _pathStatus = NavMeshPathStatus::PathComplete;
}

bool NavAgent::isOnNavMesh() const {
    NavWorld* world = World();
    return world && world->IsOnNavMesh(*this);
}

void NavAgent::Deserialize(const FieldReader& in) {
    in.Read("speed", speed);
    in.Read("angularSpeed", angularSpeed);
    in.Read("acceleration", acceleration);
    in.Read("stoppingDistance", stoppingDistance);
    in.Read("radius", radius);
    in.Read("height", height);
    in.Read("baseOffset", baseOffset);
    in.Read("updateRotation", updateRotation);
    in.Read("isStopped", isStopped);
}

}  // namespace zr
