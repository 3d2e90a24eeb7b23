/*
 * Lets small scenes run for a set time and checks what rigid bodies do: fall, rest, sleep, take
 * forces, roll, push, pass through ignored layers and report contacts. A test builds its scene,
 * advances it with Simulate in seconds or Tick in single steps, then reads transforms, velocities,
 * queries or logged callbacks. Where a formula gives the result, the expected value is written as
 * that formula; elsewhere a bound separates the two possible outcomes. Gravity, layers and forces
 * have to be set before the steps they are meant to affect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace zr {
namespace {

using test::PhysicsTest;

// The time passed to Tick for one physics step, and the factor by which lasting forces enter the
// expected velocities.
constexpr float kStep = 0.02f;

TEST_F(PhysicsTest, ADroppedBodyComesToRestOnTheFloor) {
    Floor();
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    // The ball falls 4.5 m in about 1 s, which leaves 2 s to settle and fall asleep.
    Simulate(3.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f) << "the transform follows the body";
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(ball->velocity()), 0.05f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody.Get(), ball) << "queries see where the body came to rest";
    EXPECT_TRUE(ball->IsSleeping()) << "a body at rest goes to sleep";
    ball->WakeUp();
    EXPECT_FALSE(ball->IsSleeping());

    Rigidbody* hanging = Ball("Hanging", {5, 5, 0});
    hanging->Sleep();
    Simulate(0.5f);
    // Compared exactly, as a sleeping body is not moved at all, not even by gravity.
    EXPECT_EQ(hanging->transform().position().y, 5.0f) << "a sleeping body waits to be woken";
    // The push is sideways, so the drop checked below comes from gravity and shows that the push
    // woke the body.
    hanging->AddForce({0, 0, 1}, ForceMode::Impulse);
    Simulate(0.1f);
    EXPECT_LT(hanging->transform().position().y, 5.0f);
}

TEST_F(PhysicsTest, FallsFreelyAtTheWorldsGravity) {
    Rigidbody* ball = Ball("Ball", {0, 100, 0});
    Rigidbody* floating = Ball("Floating", {5, 100, 0});
    floating->SetUseGravity(false);
    Simulate(1.0f);
    EXPECT_NEAR(ball->velocity().y, -9.81f, 0.01f);
    // Bullet moves a body with the velocity already updated in that step, so a fall comes out a
    // little longer than the formula: with 0.02 s steps by 9.81 * 0.02 / 2 = 0.098 m after 1 s.
    // The tolerance leaves room for that.
    EXPECT_NEAR(ball->transform().position().y, 100.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating->transform().position().y, 100.0f);
    Physics::SetGravity({0, 0, 0});
    Simulate(0.5f);
    EXPECT_NEAR(ball->velocity().y, -9.81f, 0.01f) << "no more gravity, no more speed";
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsDocumented) {
    // The expected speeds are 0.1, 0.2, 5 and 10 m/s, so no mode can pass for another.
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for a push of 10 on 2 kg
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    Physics::SetGravity({0, 0, 0});
    for (const Case& c : cases) {
        Rigidbody* body = Ball("Body", {0, 0, 0});
        // A mass other than 1 separates the modes that divide by mass from those that do not.
        body->SetMass(2.0f);
        body->AddForce({10, 0, 0}, c.mode);  // in the frame the body was made, as a thrown grenade is
        Tick(1, kStep);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        Object::Destroy(&body->gameObject());
        // Clears away the destroyed body without letting time pass, before the next one is made in
        // the same place.
        Tick(1, 0.0f);
    }
}

TEST_F(PhysicsTest, AddExplosionForcePushesBodiesAwayWeakerWithDistance) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* near = Ball("Near", {1, 0, 0});
    Rigidbody* far = Ball("Far", {0, 0, -4});
    Rigidbody* outside = Ball("Outside", {0, 0, 8});
    for (Rigidbody* body : {near, far, outside})
        body->AddExplosionForce(50.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    Tick(1, kStep);
    // The push fades in a straight line to nothing at the radius, measured to the body's centre:
    // 50 * 0.8 = 40 at 1 m and 50 * 0.2 = 10 at 4 m. At 8 m the third ball is outside the radius
    // of 5.
    EXPECT_NEAR(near->velocity().x, 50.0f * (1 - 1 / 5.0f), 1e-3f);
    EXPECT_NEAR(far->velocity().z, -50.0f * (1 - 4 / 5.0f), 1e-3f);
    EXPECT_NEAR(near->velocity().y, 0.0f, 1e-4f);
    EXPECT_EQ(outside->velocity(), glm::vec3(0.0f));

    Rigidbody* lifted = Ball("Lifted", {2, 0, 0});
    // From {0, -2, 0} to the ball at {2, 0, 0} is 2 m across and 2 m up, so both parts of the
    // velocity are about 7.07. It is read without a tick, as VelocityChange counts at once.
    lifted->AddExplosionForce(10.0f, {0, 0, 0}, 0.0f, 2.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(lifted->velocity().x, lifted->velocity().y, 1e-4f) << "a centre 2 m lower pushes up at 45°";
    EXPECT_NEAR(glm::length(lifted->velocity()), 10.0f, 1e-3f) << "radius 0 has no fall-off";
}

TEST_F(PhysicsTest, RollingFrictionBringsARollingCapsuleToAStop) {
    Floor();
    // Both capsules get the same drag and starting speed, so their rolling friction alone accounts
    // for the difference.
    auto roll = [](float rollingFriction, float x) {
        GameObject* object = GameObject::Create("Forearm");
        object->transform().SetPosition({x, 0.3f, 0});
        auto* capsule = object->AddComponent<CapsuleCollider>();
        // Direction 0 lays the capsule along x, across its motion along z, so it rolls instead of
        // sliding lengthwise.
        capsule->SetDirection(0);
        capsule->SetHeight(0.4f);
        capsule->SetRadius(0.05f);
        capsule->SetRollingFriction(rollingFriction);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetAngularDrag(1.5f);
        body->SetVelocity({0, 0, 1});
        return body;
    };
    Rigidbody* free = roll(0.0f, 0.0f);
    // 3 m to the side, far enough for the two 0.4 m capsules not to meet.
    Rigidbody* resisted = roll(0.05f, 3.0f);
    Simulate(3.0f);
    EXPECT_GT(glm::length(free->velocity()), 0.3f) << "nothing stops a round shape rolling";
    EXPECT_LT(glm::length(resisted->velocity()), 0.01f);
    // At rest its axis is one radius, 0.05 m, above the floor.
    EXPECT_NEAR(resisted->transform().position().y, 0.05f, 0.005f) << "it lies on the floor, not in it";
}

TEST_F(PhysicsTest, KinematicBodiesFollowMovePositionAndPushDynamicOnes) {
    Physics::SetGravity({0, 0, 0});
    GameObject* pusher = GameObject::Create("Pusher");
    pusher->AddComponent<BoxCollider>();
    auto* kinematic = pusher->AddComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    Rigidbody* ball = Ball("Ball", {2, 0, 0});
    for (int i = 1; i <= 50; ++i) {
        // Each target is 5 cm further on and gets a step of its own, so the box sweeps along at
        // 2.5 m/s instead of jumping to the end.
        kinematic->MovePosition({i * 0.05f, 0, 0});
        Tick(1, kStep);
    }
    EXPECT_NEAR(pusher->transform().position().x, 2.5f, 1e-4f);
    // The box's front face ends at x = 2.5 + 0.5 = 3, past the ball's starting place at x = 2, so
    // the ball can only be ahead if it was pushed.
    EXPECT_GT(ball->transform().position().x, 2.9f) << "the ball was pushed ahead of the box";
}

TEST_F(PhysicsTest, TheSameInputsGiveTheSameResults) {
    auto run = [this] {
        Floor();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            GameObject* crate = GameObject::Create("Crate");
            // Each crate is shifted and turned a little more than the last, so the stack tumbles
            // and the result depends on many contacts.
            crate->transform().SetPosition({0.3f * i, 1.0f + 1.1f * i, 0.1f * i});
            crate->transform().SetEulerAngles({10.0f * i, 25.0f * i, 5.0f});
            crate->AddComponent<BoxCollider>();
            bodies.push_back(crate->AddComponent<Rigidbody>());
        }
        bodies.front()->AddForce({3, 0, 1}, ForceMode::Impulse);
        Simulate(2.0f);
        std::vector<float> out;
        for (Rigidbody* b : bodies) {
            glm::vec3 p = b->transform().position();
            glm::quat q = b->transform().rotation();
            // Copied out as plain numbers, since the bodies do not outlive the engine that is
            // reset between the runs.
            out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return out;
    };
    std::vector<float> first = run();
    // Assigning alone would build the new engine while the old one still exists; the reset ends
    // the old one first.
    engine.reset();
    engine = std::make_unique<Engine>();
    // Compared without a tolerance: all 6 * 7 = 42 numbers must be equal.
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, TheCollisionMatrixDecidesWhatFallsThrough) {
    Floor(Layers::Player);
    Rigidbody* ragdoll = Ball("Ragdoll", {0, 2, 0}, 0.5f, Layers::Ragdoll);
    Rigidbody* crate = Ball("Crate", {3, 2, 0});
    // This pair is ignored from the start, without the test asking for it.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Ragdoll, Layers::Player));
    Simulate(1.0f);
    EXPECT_LT(ragdoll->transform().position().y, -1.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    // The crate already rests on the floor, so the new rule must also end a contact that exists.
    Physics::IgnoreLayerCollision(Layers::Default, Layers::Player);
    Simulate(1.0f);
    EXPECT_LT(crate->transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, LayersChangedAfterManyStepsDecideWhatFallsThroughFromTheNextStep) {
    BoxCollider* floor = Floor();
    Rigidbody* crate = Ball("Crate", {0, 2, 0});
    Simulate(1.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    // Both layers change while the two are touching, so a pairing decided when they first met must
    // not be kept.
    floor->gameObject().SetLayer(Layers::Player);
    crate->gameObject().SetLayer(Layers::Ragdoll);  // a ragdoll falls through the player's layer
    Simulate(1.0f);
    EXPECT_LT(crate->transform().position().y, -1.0f);
}

TEST_F(PhysicsTest, ABodyWithoutItsRigidbodyIsStaticGeometryAgain) {
    Rigidbody* ball = Ball("Ball", {0, 3, 0});
    Simulate(0.5f);
    float y = ball->transform().position().y;
    ball->SetEnabled(false);
    Simulate(0.5f);
    // Exactly equal: without its Rigidbody the ball stops in mid-air and no step moves it.
    EXPECT_EQ(ball->transform().position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    // The collider stays in the world and can still be hit, now with no body behind it.
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
    EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
    ball->SetEnabled(true);
    Simulate(0.2f);
    // Even from a standstill 0.2 s of falling covers about 0.2 m, so the check holds whether or
    // not the old speed is kept.
    EXPECT_LT(ball->transform().position().y, y - 0.1f) << "it falls on from where it stood";
}

TEST_F(PhysicsTest, TeleportingABodyThroughItsTransformMovesIt) {
    Floor();
    Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
    Simulate(0.5f);
    ball->transform().SetPosition({10, 5, 0});
    // A single short step, in which the ball drops only about 4 mm. Had the simulation put its own
    // pose back, x would be near 0 again.
    Simulate(0.02f);
    EXPECT_NEAR(ball->transform().position().x, 10.0f, 1e-3f);
    EXPECT_GT(ball->transform().position().y, 4.9f);
}

// Writes each callback down as text in the order it arrives, with the name of the other object, so
// a whole history can be compared at once. Each object under test gets its own log.
class ContactLog : public Component, public PhysicsReceiver {
public:
    std::vector<std::string> lines;
    void OnCollisionEnter(const Collision& c) override { lines.push_back("enter " + c.gameObject->name()); }
    void OnCollisionExit(const Collision& c) override { lines.push_back("exit " + c.gameObject->name()); }
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("trigger enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        lines.push_back("trigger exit " + other.gameObject().name());
    }
};

TEST_F(PhysicsTest, ReceiversHearWhenContactsStartAndEnd) {
    Floor();
    // Spans heights 2.5 to 3.5, between the ball's start at 5 and the floor, so the ball must pass
    // through it on the way down.
    BoxCollider* zone = Box("Zone", {0, 3, 0}, {4, 1, 4});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject().AddComponent<ContactLog>();
    Rigidbody* ball = Ball("Ball", {0, 5, 0});
    auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
    Simulate(3.0f);
    // The order matters, and so does what is absent: no "exit Floor", because the ball is still
    // lying there at the end.
    EXPECT_EQ(ballLog->lines,
              (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone", "enter Floor"}));
    // The zone has no Rigidbody of its own and is told all the same.
    EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
}

TEST_F(PhysicsTest, AFastContinuousBodyStopsAtAThinWallThatADiscreteOnePassesThrough) {
    // Fills z = 9.75 to 10.25. At 40 m/s a 0.02 s step covers 0.8 m, so the discrete ball goes
    // from 9.6 to 10.4 and, with a radius of 0.05, touches the wall at neither place.
    Box("Wall", {0, 1, 10}, {4, 4, 0.5f});
    auto launch = [&](const char* name, float x, CollisionDetectionMode mode) {
        Rigidbody* round = Ball(name, {x, 1, 0}, 0.05f);
        // Keeps both flights level at height 1, within the wall's span of -1 to 3.
        round->SetUseGravity(false);
        round->SetCollisionDetectionMode(mode);
        round->SetVelocity({0, 0, 40});
        return round;
    };
    Rigidbody* rocket = launch("Rocket", 0, CollisionDetectionMode::Continuous);
    // 1 m beside the rocket, so the two never touch, yet still in front of the 4 m wide wall.
    Rigidbody* pellet = launch("Pellet", 1, CollisionDetectionMode::Discrete);
    Simulate(0.6f);
    EXPECT_LT(rocket->transform().position().z, 10.0f) << "stopped in front of the wall";
    EXPECT_GT(pellet->transform().position().z, 11.0f) << "40 m/s covers the wall within one step";
}

}  // namespace
}  // namespace zr
