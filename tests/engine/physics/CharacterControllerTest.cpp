// A character's capsule moved by hand: along walls, up steps and slopes, off ledges, and the
// capsule queries it is built on.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace zr {
namespace {

class CharacterControllerTest : public test::PhysicsTest {
protected:
    // The centre sits at half the height, so the capsule's lowest point is the object's origin and
    // Feet() can simply read the position.
    CharacterController* Character(const glm::vec3& feet) {
        GameObject* object = GameObject::Create("Player");
        object->SetLayer(Layers::Player);
        object->transform().SetPosition(feet);
        auto* body = object->AddComponent<CharacterController>();
        body->SetRadius(0.4f);
        body->SetHeight(1.8f);
        body->SetCenter({0, 0.9f, 0});
        return body;
    }
    // Moves by `step` per 1/60 s frame for `frames` frames, falling as a controller does.
    static void Walk(CharacterController& body, const glm::vec3& velocity, int frames) {
        // The downward part is the same small step each frame, about 2.7 mm, and does not build up
        // as a real fall would. It keeps the capsule pressed to the ground between steps.
        for (int i = 0; i < frames; ++i) body.Move(velocity / 60.0f + glm::vec3(0, -9.81f / 60.0f / 60.0f, 0));
    }
    static glm::vec3 Feet(const CharacterController& body) { return body.transform().position(); }
};

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
    Floor();
    Box("Wall", {0, 1.5f, 3}, {10, 3, 1});
    CharacterController* body = Character({0, 0, 0});
    // Sixty frames at 4 m/s would cover 4 m, but the wall's face is at z = 2.5, so a 0.4 m capsule
    // has to stop near 2.1.
    Walk(*body, {0, 0, 4}, 60);
    EXPECT_LT(Feet(*body).z, 2.5f - 0.4f + 0.01f) << "the capsule keeps its radius from the wall";
    EXPECT_GT(Feet(*body).z, 2.0f);
    // Half a second at 3 m/s along x is 1.5 m; the check at 1.4 leaves little room for the wall to
    // slow the slide.
    Walk(*body, {3, 0, 3}, 30);
    EXPECT_GT(Feet(*body).x, 1.4f) << "pushing into the wall at an angle slides along it";
    EXPECT_TRUE(body->isGrounded());
}

TEST_F(CharacterControllerTest, ClimbsAStepUpToItsStepOffsetButNotAHigherOne) {
    Floor();
    Box("Pallet", {0, 0.15f, 3}, {4, 0.3f, 2});
    Box("Crate", {6, 0.6f, 3}, {2, 1.2f, 2});
    CharacterController* body = Character({0, 0, 0});
    // Fifty frames cover 3.33 m, which ends over the pallet (z from 2 to 4). The same walk at x =
    // 6 meets the 1.2 m crate and should stop near z = 1.6.
    Walk(*body, {0, 0, 4}, 50);
    EXPECT_NEAR(Feet(*body).y, 0.3f, 0.05f) << "up on the pallet";
    EXPECT_TRUE(body->isGrounded());
    CharacterController* other = Character({6, 0, 0});
    Walk(*other, {0, 0, 4}, 50);
    EXPECT_NEAR(Feet(*other).y, 0.0f, 0.05f) << "a crate is too high to step on";
    EXPECT_LT(Feet(*other).z, 2.0f - 0.39f);
}

TEST_F(CharacterControllerTest, WalksUpAWalkableSlopeAndStaysOnItGoingDown) {
    Floor();
    // A ramp of about 18 degrees rising along +z from z = 2 to z = 14, 4 m high.
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform().SetPosition({0, 2 - 0.2f, 8});
    ramp->transform().SetRotation(glm::quat(glm::radians(glm::vec3(-18.43f, 0, 0))));
    ramp->AddComponent<BoxCollider>()->SetSize({4, 0.4f, 12.9f});
    CharacterController* body = Character({0, 0, 0});
    // Ten metres of travel reach z = 10, where the ramp is about 8 / 3 = 2.67 m high.
    Walk(*body, {0, 0, 4}, 150);
    EXPECT_GT(Feet(*body).y, 2.5f);
    EXPECT_TRUE(body->isGrounded());
    bool grounded = true;
    // One frame at a time, so that even a single frame off the ground is caught. The 4 m back end
    // near z = 6, still on the ramp.
    for (int i = 0; i < 60; ++i) {
        Walk(*body, {0, 0, -4}, 1);
        grounded = grounded && body->isGrounded();
    }
    EXPECT_TRUE(grounded) << "walking down the slope never leaves the ground";
}

TEST_F(CharacterControllerTest, WalkingOffALedgeFalls) {
    Floor();
    Box("Roof", {0, 1.5f, 0}, {4, 3, 4});
    CharacterController* body = Character({0, 3, 0});
    Walk(*body, {0, 0, 0}, 5);
    EXPECT_TRUE(body->isGrounded());
    // The walk covers 2.67 m and the roof ends at z = 2, so the centre is 0.67 m past the edge,
    // more than the 0.4 m radius.
    Walk(*body, {0, 0, 4}, 40);
    EXPECT_FALSE(body->isGrounded()) << "past the edge the ground is too far below to follow";
    EXPECT_LT(Feet(*body).y, 2.9f);
    float fall = 0;
    // Here the fall speed does build up, unlike in Walk. Three metres take about 0.8 s, so 120
    // frames are ample and the loop still ends if the body never lands.
    for (int i = 0; i < 120 && !body->isGrounded(); ++i) {
        fall += 9.81f / 60.0f;
        body->Move({0, -fall / 60.0f, 0});
    }
    EXPECT_TRUE(body->isGrounded());
    EXPECT_NEAR(Feet(*body).y, 0.0f, 0.05f);
}

TEST_F(CharacterControllerTest, ACapsuleCastFindsWhatTheCapsuleWouldTouch) {
    Box("Wall", {0, 1, 5}, {4, 2, 1});
    RaycastHit hit;
    // The two points are the centres of the end spheres: with a radius of 0.4 the capsule reaches
    // from y = 0 to 1.8.
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.4f, 0}, {0, 1.4f, 0}, 0.4f, {0, 0, 1}, hit, 10));
    EXPECT_NEAR(hit.distance, 4.5f - 0.4f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::CapsuleCast({0, 0.4f, 0}, {0, 1.4f, 0}, 0.4f, {0, 0, -1}, hit, 10));
    // The capsule's front is at z = 5.2 and the wall's face at 4.5, hence 0.7 m deep. Leaving
    // through the back would take 1.1 m, so the front is the shorter way out.
    auto inside = Physics::CapsulePenetrations({0, 0.4f, 4.8f}, {0, 1.4f, 4.8f}, 0.4f);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_LT(inside[0].direction.z, -0.9f) << "out of the wall the way it came in";
    EXPECT_NEAR(inside[0].depth, 0.7f, 0.05f);
}

}  // namespace
}  // namespace zr
