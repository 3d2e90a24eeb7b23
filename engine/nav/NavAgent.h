// A character that walks over the navigation mesh. Give it a destination and each frame, after
// Update, it follows its path there, steering around other agents, brakes, and stops within its
// stopping distance. It writes its object's position (and turns the object towards where it walks
// while updateRotation is on). Moving the object's transform by hand places the agent there.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshPath.h"

namespace zr {

class FieldReader;

class NavAgent : public Component {
public:
    float speed = 3.5f;             // top speed, m/s
    float angularSpeed = 120.0f;    // turn rate while walking, degrees/s
    float acceleration = 8.0f;      // m/s², speeding up and braking
    float stoppingDistance = 0.0f;  // stops this far from the destination (along the path), metres
    float radius = 0.4f;            // for avoiding other agents, metres
    float height = 1.8f;
    float baseOffset = 0.0f;     // height of the object's origin above the mesh surface, metres
    bool updateRotation = true;  // turn the object towards its movement
    bool isStopped = false;      // brakes and holds still, keeping the path

    // Plans a path to the mesh point nearest `point`. False (the current path kept) when the agent
    // is not on a mesh or `point` is farther than NavWorld's destination sample distance from it.
    // A goal that cannot be reached is accepted with a partial path to the nearest reachable point.
    bool SetDestination(const glm::vec3& point);
    // Of the current path: PathPartial when it stops short of the goal, PathInvalid once the crowd
    // lost it (its goal left the mesh), PathComplete otherwise, also while there is no path.
    NavMeshPathStatus pathStatus() const { return _pathStatus; }
    // Along the path from where the agent stands to its end, metres; 0 without a path.
    float remainingDistance() const;
    bool hasPath() const { return _hasPath; }
    // Paths are planned at once in SetDestination, so a request never waits.
    bool pathPending() const { return false; }
    glm::vec3 velocity() const;
    // The mesh point the agent is heading for (its own position without a path).
    glm::vec3 destination() const;
    // Moves the agent (and its object) to the mesh point nearest `position`, dropping its path.
    // False when no mesh point is near enough; the agent is then off the mesh.
    bool Warp(const glm::vec3& position);
    void ResetPath();
    bool isOnNavMesh() const;

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    int _crowdIndex = -1;  // slot in the world's crowd; -1 while off the mesh
    bool _hasPath = false;
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathComplete;
    glm::vec3 _destination{0.0f};
    glm::vec3 _writtenPosition{0.0f};  // where the agent last put its object
};

}  // namespace zr
