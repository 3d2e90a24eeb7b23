/*
 * Walks navigation agents over a shared test floor in a real engine and checks the path they
 * report, the course they keep and where they end up. The fixture hands the mesh to the engine's
 * NavWorld before a test makes its agents; a test then gives a destination, lets frames run and
 * reads the object's transform back. Checks on the whole walk, such as clearance, top speed and
 * smoothness, sample every frame, while the others look only at the state after a run. Distances
 * are mostly measured across the floor, with height checked apart.
 */
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "tests/engine/nav/NavTestMap.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using test::NavTestMap;

float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class NavAgentTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because world() reaches NavWorld through the base fixture's
        // engine.
        EngineTest::SetUp();
        world().SetNavMesh(NavTestMap::Mesh());
    }
    NavWorld& world() { return engine->Service<NavWorld>(); }

    NavAgent* MakeAgent(const glm::vec3& at, const char* name = "Agent") {
        GameObject* object = GameObject::Create(name);
        // Placed before the component is added, so the agent starts out where it is meant to
        // stand.
        object->transform().SetPosition(at);
        return object->AddComponent<NavAgent>();
    }
    // Runs `seconds` of frames, calling `each` after every frame.
    template <class F>
    void RunWatching(float seconds, F each) {
        // Counts 60 frames to the second and cuts off a fraction: 0.5 s gives 30 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Tick();
            each();
        }
    }
};

TEST_F(NavAgentTest, WalksAroundTheBlockAndStopsWithinItsStoppingDistance) {
    NavAgent* agent = MakeAgent({-8, 0, 0});
    agent->stoppingDistance = 1.5f;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line from x = -8 to x = 8 is 16 m and crosses the block, so only a detour is
    // longer.
    EXPECT_GT(agent->remainingDistance(), 16.0f) << "around the block, not through it";

    float clearance = 1e9f, topSpeed = 0;
    RunWatching(10, [&] {
        clearance = std::min(clearance, NavTestMap::BlockClearance(agent->transform().position()));
        topSpeed = std::max(topSpeed, glm::length(agent->velocity()));
    });
    const glm::vec3 end = agent->transform().position();
    EXPECT_LE(Flat(end, {8, 0, 0}), 1.5f + 0.05f);
    EXPECT_GT(Flat(end, {8, 0, 0}), 1.0f) << "it stops at its stopping distance, not at the goal";
    EXPECT_NEAR(end.y, 0.0f, NavTestMap::Settings().cellHeight + 0.01f);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    // The remaining distance runs to the goal itself, not to the stopping point, so about 1.5 m is
    // still left at rest.
    EXPECT_NEAR(agent->remainingDistance(), Flat(end, {8, 0, 0}), 0.1f);
    EXPECT_GT(clearance, agent->radius - 0.15f);
    EXPECT_LE(topSpeed, agent->speed + 0.01f);
    // A lower bound as well, since an agent that crawled would pass the speed limit check above.
    EXPECT_GT(topSpeed, agent->speed * 0.9f);
}

TEST_F(NavAgentTest, TurnsItsObjectTowardsWhereItWalksOnlyWhenAskedTo) {
    for (bool turn : {true, false}) {
        NavAgent* agent = MakeAgent({-8, 0, -8});
        agent->updateRotation = turn;
        ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
        Run(1.5f);
        const glm::vec3 forward = agent->transform().forward();
        if (turn)
            EXPECT_GT(forward.x, 0.95f) << "facing +x, the way it walks";
        else
            EXPECT_NEAR(forward.z, 1.0f, 1e-5f) << "left as it was";
        // Destroying takes effect at the end of a frame, so one passes before the next agent is
        // made on the same spot; otherwise the two could meet there.
        Object::Destroy(&agent->gameObject());
        Tick();
    }
}

TEST_F(NavAgentTest, WalksToTheNearestReachablePointOfAWalledSquare) {
    NavAgent* agent = MakeAgent({-8, 0, -8});
    // An unreachable goal is still accepted; only the path status tells that the way ends short of
    // it.
    ASSERT_TRUE(agent->SetDestination(NavTestMap::kIslandCenter));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    Run(12);
    const glm::vec3 p = agent->transform().position();
    // The larger of the two axis offsets measures distance from a square's centre: (7, 8) gives 3
    // and is outside, (8, 9) gives 2 and would fail.
    EXPECT_GT(std::max(std::abs(p.x - 10.0f), std::abs(p.z - 10.0f)), 2.3f) << "outside the walls";
    EXPECT_LT(Flat(p, NavTestMap::kIslandCenter), 4.0f) << "but right beside them";
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavAgentTest, RefusesDestinationsAwayFromTheMeshAndKeepsItsPath) {
    NavAgent* agent = MakeAgent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    // One point high above the floor, one far off it on both axes, and one only 3 m past the edge
    // at x = 15.
    for (glm::vec3 far : {glm::vec3(0, 50, 0), glm::vec3(100, 0, 100), glm::vec3(18, 0, 0)})
        EXPECT_FALSE(agent->SetDestination(far)) << far.x << "," << far.y << "," << far.z;
    EXPECT_TRUE(agent->hasPath());
    EXPECT_LT(Flat(agent->destination(), {8, 0, -8}), 0.05f);

    NavAgent* floating = MakeAgent({0, 30, 0}, "Floating");
    EXPECT_FALSE(floating->isOnNavMesh());
    EXPECT_FALSE(floating->SetDestination({8, 0, -8}));

    world().SetNavMesh(nullptr);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({8, 0, -8})) << "no mesh, no destination";
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavAgentTest, TwoAgentsCrossingHeadOnKeepApartAndBothArrive) {
    NavAgent* a = MakeAgent({-6, 0, -8}, "A");
    NavAgent* b = MakeAgent({6, 0, -8}, "B");
    ASSERT_TRUE(a->SetDestination({6, 0, -8}));
    ASSERT_TRUE(b->SetDestination({-6, 0, -8}));
    float closest = 1e9f;
    RunWatching(
        15, [&] { closest = std::min(closest, Flat(a->transform().position(), b->transform().position())); });
    // Allows a tenth of overlap: two radii of 0.5 m may come as close as 0.9 m.
    EXPECT_GT(closest, (a->radius + b->radius) * 0.9f);
    EXPECT_LT(Flat(a->transform().position(), {6, 0, -8}), 0.3f);
    EXPECT_LT(Flat(b->transform().position(), {-6, 0, -8}), 0.3f);
}

TEST_F(NavAgentTest, StoppedAgentHoldsStillAndWalksOnWhenReleased) {
    NavAgent* agent = MakeAgent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    Run(1);
    agent->isStopped = true;
    Run(1);  // braking
    // Taken only after the braking second, so the distance rolled while slowing down does not
    // count as drift.
    const glm::vec3 held = agent->transform().position();
    Run(1);
    EXPECT_LT(Flat(agent->transform().position(), held), 0.01f);
    EXPECT_TRUE(agent->hasPath());
    // The path was kept while stopped, so clearing the flag is enough and no new destination is
    // given.
    agent->isStopped = false;
    Run(8);
    EXPECT_LT(Flat(agent->transform().position(), {8, 0, -8}), 0.3f);
}

TEST_F(NavAgentTest, WarpAndHandMovesPlaceTheAgentAnew) {
    NavAgent* agent = MakeAgent({-8, 0, -8});
    ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
    EXPECT_TRUE(agent->Warp({5, 0.5f, 5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Flat(agent->transform().position(), {5, 0, 5}), 0.05f);
    EXPECT_NEAR(agent->transform().position().y, 0.0f, NavTestMap::Settings().cellHeight + 0.01f)
        << "on the floor";
    Run(0.5f);
    EXPECT_LT(Flat(agent->transform().position(), {5, 0, 5}), 0.01f) << "no path, no walking";
    EXPECT_FALSE(agent->Warp({0, 30, 0}));
    EXPECT_FALSE(agent->isOnNavMesh());

    // A spawner that moves the object by hand before giving a destination.
    agent->transform().SetPosition({-8, 0, 8});
    // The path must start from the hand-set position: from there it is 4 m, while from the earlier
    // warp point (5, 5) it would be about 9.5 m.
    ASSERT_TRUE(agent->SetDestination({-4, 0, 8}));
    EXPECT_NEAR(agent->remainingDistance(), 4.0f, 0.1f);
    Run(4);
    EXPECT_LT(Flat(agent->transform().position(), {-4, 0, 8}), 0.3f);
}

// The crowd steers every steering step; on the frames between, agents glide on at their
// velocity, so an agent walking at its top speed moves the same distance every frame.
TEST_F(NavAgentTest, AgentsMoveEveryFrameBetweenTheCrowdsSteeringSteps) {
    // At 60 frames a second the first two steps span two and three frames.
    for (float step : {1.0f / 30.0f, 1.0f / 20.0f, 0.0f}) {
        world().SetSteeringStep(step);
        NavAgent* agent = MakeAgent({-8, 0, -8});
        ASSERT_TRUE(agent->SetDestination({8, 0, -8}));
        Run(1.5f);  // up to speed
        glm::vec3 last = agent->transform().position();
        RunWatching(0.5f, [&] {
            const glm::vec3 now = agent->transform().position();
            // Moving only on steering steps would fail here: at speed 3 and a step of 1/20 s the
            // frames would show 0, 0 and 0.15 m instead of 0.05 m each.
            EXPECT_NEAR(Flat(now, last), agent->speed / 60.0f, 0.01f) << "step " << step;
            last = now;
        });
        Run(4);
        EXPECT_LT(Flat(agent->transform().position(), {8, 0, -8}), 0.3f) << "step " << step;
        Object::Destroy(&agent->gameObject());
        Tick();
    }
}

TEST_F(NavAgentTest, IsMadeByNameWithItsFields) {
    auto component = ComponentRegistry::Create("NavAgent");
    ASSERT_NE(component, nullptr);
    const auto json = nlohmann::json::parse(
        R"({"speed": 5, "stoppingDistance": 2, "angularSpeed": 360, "updateRotation": false, "radius": 0.5})");
    ComponentRegistry::Load("NavAgent", *component, FieldReader(json, "test.json"));
    // The registry hands back a general component; the cast proves its real type, and the pointer
    // stays valid only while `component` holds it.
    auto* agent = dynamic_cast<NavAgent*>(component.get());
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed, 5.0f);
    EXPECT_EQ(agent->stoppingDistance, 2.0f);
    EXPECT_EQ(agent->angularSpeed, 360.0f);
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_EQ(agent->radius, 0.5f);
}

}  // namespace
}  // namespace zr
