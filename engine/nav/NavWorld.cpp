/*
 * Moves game objects over a navigation mesh by pairing enabled agents with slots in a Detour crowd
 * and copying positions between the two. Once a frame Step picks up objects that were moved from
 * outside, then either extrapolates from the last steering result or runs the crowd and writes its
 * positions back. An agent's _crowdIndex (negative without a slot) and _writtenPosition, the last
 * position recorded here, tie both sides together. Destinations are planned on the spot and put
 * straight into the crowd agent. Without a valid mesh there is no crowd, and Step does nothing.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/internal/NavMeshImpl.h"

namespace zr {

namespace {

constexpr int kMaxAgentPathPolys = 250;  // a crowd corridor holds fewer than 256
constexpr int kMaxStraightCorners = 256;
constexpr float kArrivalSlack = 0.01f;    // metres short of the stopping distance that count as there
constexpr float kMovedThreshold = 1e-3f;  // transform moved by someone else: place the agent anew
constexpr float kTurnMinSpeed = 0.05f;    // below this the heading is noise

struct CrowdFree {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

dtCrowdAgentParams MakeParams(const NavAgent& agent, float maxSpeed) {
    dtCrowdAgentParams p{};
    p.radius = std::max(agent.radius, 0.01f);
    p.height = std::max(agent.height, 0.01f);
    p.maxAcceleration = std::max(agent.acceleration, 0.0f);
    p.maxSpeed = std::max(maxSpeed, 0.0f);
    // Both ranges grow with the agent: a radius of 0.4 m looks 4.8 m around for neighbours and
    // walls and shortens the path up to 12 m ahead.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    return p;
}

// Path length over the crowd's corner window (up to four corners ahead). `reachesEnd` says whether
// the window holds the end of the path, i.e. whether the length is exact or a lower bound.
float CornerDistance(const dtCrowdAgent& ag, bool& reachesEnd) {
    // With no corners the rest of the way is taken as one straight line to the target, so the
    // length counts as exact.
    if (ag.ncorners == 0) {
        reachesEnd = true;
        return dtVdist(ag.npos, ag.corridor.getTarget());
    }
    float length = 0.0f;
    const float* previous = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
        length += dtVdist(previous, &ag.cornerVerts[i * 3]);
        previous = &ag.cornerVerts[i * 3];
    }
    // Corners 3 m ahead and then 4 m further on add up to 7 m, which is the whole way only if the
    // last one is flagged as the path's end.
    reachesEnd = (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return length;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxRadians) {
    // The dot product of two unit quaternions is the cosine of half the angle between them. The
    // absolute value treats q and -q, the same rotation, alike; the cap at 1 keeps rounding from
    // making acos return NaN.
    const float cosHalf = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = 2.0f * std::acos(cosHalf);
    if (angle <= maxRadians || angle < 1e-5f) return to;
    return glm::slerp(from, to, maxRadians / angle);
}

}  // namespace

struct NavWorld::Impl {
    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    int maxAgents = 64;
    std::vector<NavAgent*> agents;  // enabled agents, in the order they were enabled

    NavMeshDetour& Mesh() const { return NavMeshAccess::Of(*mesh); }

    // Null unless the agent holds a live slot, whatever its state; Walking also asks that the
    // crowd is moving it over the mesh.
    dtCrowdAgent* Agent(const NavAgent& agent) const {
        if (!crowd || agent._crowdIndex < 0) return nullptr;
        dtCrowdAgent* ag = crowd->getEditableAgent(agent._crowdIndex);
        return ag && ag->active ? ag : nullptr;
    }
    dtCrowdAgent* Walking(const NavAgent& agent) const {
        dtCrowdAgent* ag = Agent(agent);
        return ag && ag->state == DT_CROWDAGENT_STATE_WALKING ? ag : nullptr;
    }

    void MakeCrowd() {
        // Dropping the old crowd first means a missing or invalid mesh ends with a null crowd,
        // which the other methods take as nothing to walk on.
        crowd.reset();
        if (!mesh || !mesh->isValid()) return;
        crowd.reset(dtAllocCrowd());
        // Leaves room for agents larger than the mesh was built for, with a floor of 1 m: a mesh
        // radius of 0.4 gives 0.8 and so 1.
        const float maxRadius = std::max(mesh->settings().agentRadius * 2.0f, 1.0f);
        if (!crowd || !crowd->init(maxAgents, maxRadius, Mesh().mesh)) {
            Log::Error("[NavWorld::SetNavMesh] The agents' crowd could not be made");
            crowd.reset();
            return;
        }
        // Detour's low avoidance quality (11 samples): bots steer as well in matches, at half the
        // cost of the medium one.
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
        // This is a copy of set 0, so fields not assigned here keep Detour's defaults. MakeParams
        // points agents at the same set and at filter 0 below.
        avoidance.velBias = 0.5f;
        // Two rings of five directions plus the centre make the 11 samples, tried in a single
        // pass.
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &avoidance);
        crowd->getEditableFilter(0)->setIncludeFlags(kNavFlagWalk);
    }

    void WritePosition(NavAgent& agent, const float* pos) {
        Transform& t = agent.transform();
        t.SetPosition(ToVec(pos) + glm::vec3(0.0f, agent.baseOffset, 0.0f));
        // Read back from the transform, so FollowTransform later compares like with like and does
        // not take this write for a move from outside.
        agent._writtenPosition = t.position();
    }

    // Puts the agent into the crowd at the mesh point under its object, snapping the object there.
    void Place(NavAgent& agent) {
        // Starts from the unplaced state, so the early returns below leave the agent without slot
        // or path. The position is recorded even then, so FollowTransform tries again only once
        // the object has moved.
        agent._crowdIndex = -1;
        agent._hasPath = false;
        agent._pathStatus = NavMeshPathStatus::PathComplete;
        agent._writtenPosition = agent.transform().position();
        if (!crowd) return;
        // Undoes the offset WritePosition adds: with a baseOffset of 1, an object at height 3 is
        // looked up at 2, and a mesh point at 2.05 puts it at 3.05.
        const glm::vec3 feet = agent._writtenPosition - glm::vec3(0.0f, agent.baseOffset, 0.0f);
        const float across = std::max(agent.radius * 2.0f, 0.5f);
        const float extents[3] = {across, std::max(agent.height, 1.0f), across};
        float nearest[3];
        if (!Mesh().Nearest(&feet.x, extents, nearest)) return;
        const dtCrowdAgentParams params = MakeParams(agent, agent.speed);
        const int index = crowd->addAgent(nearest, &params);
        if (index < 0) {
            Log::Warning(Format("[NavWorld::Add] The crowd is full ({0} agents); {1} stays off the mesh",
                                maxAgents, agent.name()));
            return;
        }
        agent._crowdIndex = index;
        WritePosition(agent, nearest);
    }

    void Unplace(NavAgent& agent) {
        if (crowd && agent._crowdIndex >= 0) crowd->removeAgent(agent._crowdIndex);
        agent._crowdIndex = -1;
        agent._hasPath = false;
    }

    // Brakes so the agent comes to rest at its stopping distance rather than sliding past it.
    float AllowedSpeed(const NavAgent& agent, const dtCrowdAgent& ag) const {
        if (agent.isStopped) return 0.0f;
        if (!agent._hasPath) return agent.speed;
        bool reachesEnd = false;
        const float remaining = CornerDistance(ag, reachesEnd);
        // The end lies beyond the corner window, so the length is only a lower bound and braking
        // on it would come too early.
        if (!reachesEnd) return agent.speed;
        const float gap = remaining - std::max(agent.stoppingDistance, 0.0f);
        if (gap <= kArrivalSlack) return 0.0f;
        // The highest speed that can still be braked to zero within the gap, from v² = 2·a·d: 8
        // m/s² and 1 m left allow 4 m/s.
        return std::min(agent.speed, std::sqrt(2.0f * std::max(agent.acceleration, 0.0f) * gap));
    }

    void Turn(NavAgent& agent, const dtCrowdAgent& ag, float dt) {
        const glm::vec3 flat(ag.vel[0], 0.0f, ag.vel[2]);
        if (glm::length(flat) < kTurnMinSpeed) return;
        Transform& t = agent.transform();
        // Measures the heading from +Z: a velocity along +X gives 90 degrees about Y, which turns
        // +Z onto +X.
        const glm::quat heading = glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0.0f, 1.0f, 0.0f));
        // The angular speed is in degrees per second, so 120 allows 2 degrees in a frame of 1/60
        // s.
        t.SetRotation(
            RotateTowards(t.rotation(), heading, glm::radians(std::max(agent.angularSpeed, 0.0f)) * dt));
    }

    // Between steering steps: on from where the crowd put the agent, at its velocity.
    void Glide(NavAgent& agent, float sinceSteering, float dt) {
        const dtCrowdAgent* ag = Walking(agent);
        if (!ag) return;
        float at[3];
        // The crowd's npos stands still between steering steps, so the offset is worked out anew
        // from the whole time since the last one and errors do not pile up.
        dtVmad(at, ag->npos, ag->vel, sinceSteering);
        WritePosition(agent, at);
        if (agent.updateRotation) Turn(agent, *ag, dt);
    }

    void WriteBack(NavAgent& agent, float dt) {
        // Agent rather than Walking, so a lost path is noted even while the agent is not walking;
        // only position and heading wait for that state.
        dtCrowdAgent* ag = Agent(agent);
        if (!ag) return;
        // The crowd gives up on a path it cannot repair (its goal left the mesh).
        if (agent._hasPath && (ag->targetState == DT_CROWDAGENT_TARGET_FAILED ||
                               ag->targetState == DT_CROWDAGENT_TARGET_NONE)) {
            agent._hasPath = false;
            agent._pathStatus = NavMeshPathStatus::PathInvalid;
        }
        if (ag->state != DT_CROWDAGENT_STATE_WALKING) return;
        WritePosition(agent, ag->npos);
        if (agent.updateRotation) Turn(agent, *ag, dt);
    }
};

NavWorld::NavWorld(Engine& engine) : _impl(std::make_unique<Impl>()) {
    // The callback captures `this`. As _afterUpdate is declared after _impl, it is destroyed
    // first, while the state Step works on still exists.
    _afterUpdate =
        engine.OnPhase(EnginePhase::AfterUpdate).Scoped([this, &engine] { Step(engine.time().deltaTime); });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
NavWorld::~NavWorld() = default;

void NavWorld::SetNavMesh(std::shared_ptr<NavMesh> mesh) {
    // The indices name slots of the old crowd, which MakeCrowd destroys whole, so they are
    // forgotten rather than given back one by one.
    for (NavAgent* agent : _impl->agents) agent->_crowdIndex = -1;
    _impl->mesh = std::move(mesh);
    _impl->MakeCrowd();
    // If the new crowd has too few slots, the agents enabled first get them.
    for (NavAgent* agent : _impl->agents) _impl->Place(*agent);
}

const NavMesh* NavWorld::navMesh() const {
    return _impl->mesh.get();
}

void NavWorld::SetMaxAgents(int count) {
    _impl->maxAgents = std::max(count, 1);
}

int NavWorld::agentCount() const {
    return static_cast<int>(std::count_if(_impl->agents.begin(), _impl->agents.end(),
                                          [](const NavAgent* a) { return a->_crowdIndex >= 0; }));
}

void NavWorld::Step(float seconds) {
    Impl& w = *_impl;
    // The negated comparison turns away NaN as well as zero and negative time.
    if (!w.crowd || !(seconds > 0.0f)) return;
    // Objects moved by game code since the last step take their agents with them.
    for (NavAgent* agent : w.agents) FollowTransform(*agent);
    _sinceSteering += seconds;
    // With a step of 0.05 s and frames of 0.016 s, three frames glide (0.048) and the fourth
    // steers with 0.064. The tolerance keeps rounding from delaying a step when the frames add up
    // to it exactly.
    if (_sinceSteering < _steeringStep - 1e-6f) {
        for (NavAgent* agent : w.agents) w.Glide(*agent, _sinceSteering, seconds);
        return;
    }
    // The crowd gets the full time since it last steered, because it moves agents on from npos and
    // not from where they glided to.
    const float steered = _sinceSteering;
    _sinceSteering = 0.0f;
    // Speed, size and braking as the components say this frame.
    for (NavAgent* agent : w.agents)
        if (dtCrowdAgent* ag = w.Walking(*agent)) {
            const dtCrowdAgentParams params = MakeParams(*agent, w.AllowedSpeed(*agent, *ag));
            w.crowd->updateAgentParameters(agent->_crowdIndex, &params);
        }
    // Steering, avoidance and movement of everyone at once.
    w.crowd->update(steered, nullptr);
    // Back to the objects: position, heading (turned by this frame's share), lost paths.
    for (NavAgent* agent : w.agents) w.WriteBack(*agent, seconds);
}

void NavWorld::FollowTransform(NavAgent& agent) {
    if (glm::distance(agent.transform().position(), agent._writtenPosition) <= kMovedThreshold) return;
    // Taken beforehand because Unplace clears the path. SetDestination calls back into this
    // method, but Place has just recorded the position, so the inner call returns at once.
    const bool hadPath = agent._hasPath;
    const glm::vec3 destination = agent._destination;
    _impl->Unplace(agent);
    _impl->Place(agent);
    if (hadPath) SetDestination(agent, destination);
}

void NavWorld::Add(NavAgent& agent) {
    // The list holds a bare pointer, so Remove has to run before the agent is destroyed.
    _impl->agents.push_back(&agent);
    _impl->Place(agent);
}

void NavWorld::Remove(NavAgent& agent) {
    _impl->Unplace(agent);
    std::erase(_impl->agents, &agent);
}

bool NavWorld::SetDestination(NavAgent& agent, const glm::vec3& point) {
    Impl& w = *_impl;
    if (!w.crowd) return false;
    // Must come before the lookup of `ag`: it may give the agent a different crowd slot.
    FollowTransform(agent);
    dtCrowdAgent* ag = w.Walking(agent);
    if (!ag) return false;
    const NavMeshDetour& m = w.Mesh();
    float end[3];
    const dtPolyRef endRef = m.Sample(&point.x, _destinationSampleDistance, end);
    // A destination refused here or after findPath returns before the corridor is touched, so the
    // agent keeps the path it had.
    if (!endRef) return false;

    dtPolyRef path[kMaxAgentPathPolys];
    int count = 0;
    const dtStatus status = m.query->findPath(ag->corridor.getFirstPoly(), endRef, ag->npos, end, &m.filter,
                                              path, &count, kMaxAgentPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // The second test also catches a path cut off at 250 polygons, which ends short of the goal's
    // polygon without being flagged as partial.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || path[count - 1] != endRef;
    float target[3];
    dtVcopy(target, end);
    // The corridor then aims for the point of the last reached polygon nearest the goal, while
    // targetRef and targetPos keep the goal itself.
    if (partial) m.query->closestPointOnPoly(path[count - 1], end, target, nullptr);

    // Hand the crowd a finished path, as its own planner would once done, so the status and the
    // distance are known at once instead of some frames later.
    ag->corridor.setCorridor(target, path, count);
    ag->boundary.reset();
    ag->partial = partial;
    ag->targetRef = endRef;
    dtVcopy(ag->targetPos, end);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    // Refreshes the corner window now; until the next crowd update AllowedSpeed and
    // RemainingDistance would otherwise measure the previous path's corners.
    ag->ncorners = ag->corridor.findCorners(ag->cornerVerts, ag->cornerFlags, ag->cornerPolys,
                                            DT_CROWDAGENT_MAX_CORNERS, m.query, &m.filter);

    agent._hasPath = true;
    agent._pathStatus = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    agent._destination = ToVec(end);
    return true;
}

void NavWorld::ResetPath(NavAgent& agent) {
    if (_impl->Agent(agent)) _impl->crowd->resetMoveTarget(agent._crowdIndex);
    // With the flag cleared, WriteBack does not mistake the crowd's empty target for a lost path.
    agent._hasPath = false;
    agent._pathStatus = NavMeshPathStatus::PathComplete;
}

bool NavWorld::Warp(NavAgent& agent, const glm::vec3& position) {
    // Frees the slot and drops the path first. If no mesh is found near the new position, the
    // object still stays there and the result is false.
    _impl->Unplace(agent);
    agent.transform().SetPosition(position);
    _impl->Place(agent);
    return agent._crowdIndex >= 0;
}

float NavWorld::RemainingDistance(const NavAgent& agent) const {
    const dtCrowdAgent* ag = _impl->Agent(agent);
    if (!agent._hasPath || !ag) return 0.0f;
    bool reachesEnd = false;
    const float window = CornerDistance(*ag, reachesEnd);
    if (reachesEnd) return window;
    // The corner window is only the next stretch; measure the whole corridor.
    const NavMeshDetour& m = _impl->Mesh();
    float corners[kMaxStraightCorners * 3];
    int count = 0;
    m.query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                              ag->corridor.getPathCount(), corners, nullptr, nullptr, &count,
                              kMaxStraightCorners);
    float length = 0.0f;
    const float* previous = ag->npos;
    for (int i = 0; i < count; ++i) {
        // The straight path begins at the agent's own position, so the first corner adds next to
        // nothing.
        length += dtVdist(previous, &corners[i * 3]);
        previous = &corners[i * 3];
    }
    return length;
}

glm::vec3 NavWorld::Velocity(const NavAgent& agent) const {
    const dtCrowdAgent* ag = _impl->Walking(agent);
    return ag ? ToVec(ag->vel) : glm::vec3(0.0f);
}

bool NavWorld::IsOnNavMesh(const NavAgent& agent) const {
    return _impl->Walking(agent) != nullptr;
}

}  // namespace zr
