// The navigation of one engine: the active navigation mesh and the crowd that moves every enabled
// NavAgent over it. Agents move once per frame after Update (EnginePhase::AfterUpdate), so
// LateUpdate and the animation pass see where they went. The crowd steers (paths, avoidance,
// braking) every `steeringStep` of game time; on the frames between, each walking agent glides
// on at the velocity the crowd gave it.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/nav/NavMesh.h"

namespace zr {

class NavAgent;

class NavWorld : public EngineService {
public:
    explicit NavWorld(Engine& engine);
    ~NavWorld() override;

    // The mesh agents walk on; null takes it away. Enabled agents are placed on the new mesh where
    // their objects stand and lose their paths.
    void SetNavMesh(std::shared_ptr<NavMesh> mesh);
    const NavMesh* navMesh() const;

    // Most agents on the mesh at once (default 64); takes effect at the next SetNavMesh.
    void SetMaxAgents(int count);
    // Game seconds between steering steps of the crowd (default 1/20; 0 steers every frame).
    float steeringStep() const { return _steeringStep; }
    void SetSteeringStep(float seconds) { _steeringStep = seconds > 0 ? seconds : 0; }
    // How far from the mesh a destination may lie and still be accepted, metres (default 2).
    float destinationSampleDistance() const { return _destinationSampleDistance; }
    void SetDestinationSampleDistance(float metres) { _destinationSampleDistance = metres; }

    // Agents placed on the mesh.
    int agentCount() const;

    // Moves every agent by `seconds` of game time; the engine calls it once per frame.
    void Step(float seconds);

private:
    friend class NavAgent;
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    bool SetDestination(NavAgent& agent, const glm::vec3& point);
    void ResetPath(NavAgent& agent);
    bool Warp(NavAgent& agent, const glm::vec3& position);
    float RemainingDistance(const NavAgent& agent) const;
    glm::vec3 Velocity(const NavAgent& agent) const;
    bool IsOnNavMesh(const NavAgent& agent) const;
    // Someone else moved the agent's object: place the agent there (keeping its destination).
    void FollowTransform(NavAgent& agent);

    struct Impl;
    std::unique_ptr<Impl> _impl;
    Subscription _afterUpdate;
    float _destinationSampleDistance = 2.0f;
    float _steeringStep = 1.0f / 20.0f;
    float _sinceSteering = 0.0f;  // game seconds since the crowd last steered
};

}  // namespace zr
