#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/LogCapture.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace zr {
namespace {

class JointTest : public test::PhysicsTest {
protected:
    // A 0.1 × 0.5 × 0.1 m bar whose top end is at its object's origin, as a limb hangs from its joint.
    static Rigidbody* Bar(const std::string& name, const glm::vec3& top, bool kinematic = false) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(top);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize({0.1f, 0.5f, 0.1f});
        box->SetCenter({0, -0.25f, 0});
        auto* body = object->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        return body;
    }
    // An upper bar held still and a lower bar hanging from it on a joint at the lower's top.
    template <class J>
    J* Limb(Rigidbody*& lower) {
        Rigidbody* upper = Bar("Upper", {0, 2, 0}, true);
        lower = Bar("Lower", {0, 1.5f, 0});
        auto* joint = lower->gameObject().AddComponent<J>();
        joint->SetConnectedBody(upper);
        return joint;
    }
    static float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
        return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
    }
    static glm::vec3 BoneDirection(const Rigidbody* body) { return body->transform().rotation() * glm::vec3(0, -1, 0); }
    PhysicsWorld& world() { return engine->Service<PhysicsWorld>(); }
};

TEST_F(JointTest, AHingeTurnsOnlyAboutItsAxisAndStopsAtItsLimits) {
    struct Case {
        glm::vec3 torque;
        float expectedAngle;  // degrees about +x, from the rest pose
    } cases[] = {
        {{4, 0, 0}, 90.0f},   // pushed forwards it stops at the upper limit
        {{-4, 0, 0}, -20.0f}, // backwards at the lower one
        {{0, 0, 4}, 0.0f},    // about another axis it does not turn at all
    };
    Physics::SetGravity({0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.torque.x + 10 * c.torque.z);
        Rigidbody* lower = nullptr;
        auto* hinge = Limb<HingeJoint>(lower);
        hinge->SetAxis({1, 0, 0});
        hinge->SetUseLimits(true);
        hinge->SetLimits(-20, 90);
        for (int i = 0; i < 100; ++i) {
            lower->AddTorque(c.torque);
            Simulate(0.02f);
        }
        EXPECT_NEAR(hinge->angle(), c.expectedAngle, 4.0f);
        // The bone turned about x by the same angle: its direction stays in the y-z plane.
        const glm::vec3 bone = BoneDirection(lower);
        EXPECT_NEAR(bone.x, 0.0f, 0.02f);
        EXPECT_NEAR(glm::degrees(std::atan2(-bone.z, -bone.y)), c.expectedAngle, 4.0f)
            << "a positive angle turns the bone by the right-hand rule about the axis";
        EXPECT_NEAR(glm::length(lower->transform().position() - glm::vec3(0, 1.5f, 0)), 0.0f, 0.01f)
            << "the anchor holds";
        Object::Destroy(&lower->gameObject());
        Object::Destroy(GameObject::Find("Upper"));
        Tick(1, 0.0f);
    }
}

TEST_F(JointTest, AConeTwistJointKeepsItsBoneInsideItsEllipticalCone) {
    struct Case {
        glm::vec3 torque;
        float swing;  // expected degrees between the bone and its rest direction
        float twist;  // expected degrees the bone turned about itself
    } cases[] = {
        {{5, 0, 0}, 25.0f, 0.0f},   // about the swing axis
        {{0, 0, 5}, 70.0f, 0.0f},   // about the third axis, a wider limit
        {{0, 5, 0}, 0.0f, 15.0f},   // about the bone itself
    };
    Physics::SetGravity({0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swing + c.twist);
        Rigidbody* lower = nullptr;
        auto* cone = Limb<ConeTwistJoint>(lower);
        cone->SetAxis({0, -1, 0});
        cone->SetSwingAxis({1, 0, 0});
        cone->SetLimits(25, 70, 15);
        for (int i = 0; i < 100; ++i) {
            lower->AddTorque(c.torque);
            Simulate(0.02f);
        }
        EXPECT_NEAR(DegreesBetween(BoneDirection(lower), {0, -1, 0}), c.swing, 5.0f);
        const glm::vec3 side = lower->transform().rotation() * glm::vec3(1, 0, 0);
        EXPECT_NEAR(DegreesBetween({side.x, 0, side.z}, {1, 0, 0}), c.twist, 5.0f);
        Object::Destroy(&lower->gameObject());
        Object::Destroy(GameObject::Find("Upper"));
        Tick(1, 0.0f);
    }
}

TEST_F(JointTest, LimitsCountFromTheRestPoseNotFromWhereTheBodiesStandWhenTheyWake) {
    // An animated (kinematic) limb bent by 60 degrees, then let go: the hinge knows it is bent.
    Physics::SetGravity({0, 0, 0});
    Rigidbody* lower = nullptr;
    auto* hinge = Limb<HingeJoint>(lower);
    lower->SetIsKinematic(true);
    hinge->SetUseLimits(true);
    hinge->SetLimits(0, 90);
    EXPECT_FALSE(hinge->isJoined()) << "two kinematic bodies need no constraint";
    lower->transform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
    Simulate(0.1f);
    lower->SetIsKinematic(false);
    for (int i = 0; i < 60; ++i) {
        lower->AddTorque({4, 0, 0});
        Simulate(0.02f);
    }
    EXPECT_TRUE(hinge->isJoined());
    EXPECT_NEAR(hinge->angle(), 90.0f, 4.0f) << "it stops 30 degrees further on, not 90";
}

TEST_F(JointTest, ALimbHeldAtOneEndSwingsDownUnderItsOwnWeight) {
    // The body's mass sits in the middle of its shape, so gravity turns it about the pivot.
    GameObject* arm = GameObject::Create("Arm");
    auto* box = arm->AddComponent<BoxCollider>();
    box->SetSize({1.0f, 0.1f, 0.1f});
    box->SetCenter({0.5f, 0, 0});
    auto* body = arm->AddComponent<Rigidbody>();
    body->SetAngularDrag(2.0f);
    auto* hinge = arm->AddComponent<HingeJoint>();  // held to the world at the origin
    hinge->SetAxis({0, 0, 1});
    EXPECT_NEAR(body->centerOfMass().x, 0.5f, 1e-4f);
    Simulate(4.0f);
    EXPECT_LT(body->worldCenterOfMass().y, -0.45f) << "it hangs";
    EXPECT_NEAR(glm::length(body->position()), 0.0f, 0.01f) << "the body's position is its object's origin";
    EXPECT_NEAR(glm::length(arm->transform().position()), 0.0f, 0.01f);
}

TEST_F(JointTest, ConstraintsComeAndGoWithTheirBodies) {
    Floor();
    Rigidbody* lower = nullptr;
    auto* hinge = Limb<HingeJoint>(lower);
    Rigidbody* upper = hinge->connectedBody();
    EXPECT_EQ(world().jointCount(), 1);

    hinge->SetEnabled(false);
    EXPECT_EQ(world().jointCount(), 0);
    hinge->SetEnabled(true);
    EXPECT_EQ(world().jointCount(), 1);

    lower->SetIsKinematic(true);
    EXPECT_EQ(world().jointCount(), 0) << "both kinematic";
    lower->SetIsKinematic(false);
    Simulate(0.2f);
    EXPECT_EQ(world().jointCount(), 1);

    // The connected body goes mid-swing: the limb falls free, and nothing holds a dead body.
    lower->SetVelocity({3, 0, 0});
    Object::Destroy(&upper->gameObject());
    Simulate(1.0f);
    EXPECT_EQ(world().jointCount(), 0);
    EXPECT_FALSE(hinge->isJoined());
    EXPECT_LT(lower->transform().position().y, 0.6f) << "it fell to the floor";

    // A joint that loses its own body, and one destroyed with its object, leave nothing behind.
    Rigidbody* a = nullptr;
    auto* second = Limb<HingeJoint>(a);
    Simulate(0.1f);
    EXPECT_EQ(world().jointCount(), 1);
    LogCapture log;
    Object::Destroy(a);
    Simulate(0.1f);
    EXPECT_EQ(world().jointCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Joint] Lower has no Rigidbody to hold"));
    Object::Destroy(&second->gameObject());
    Object::Destroy(GameObject::Find("Upper"));
    Simulate(0.1f);
    EXPECT_EQ(world().jointCount(), 0);
}

TEST_F(JointTest, ALimbDestroyedWhileOtherJointsAreBuiltGoesQuietly) {
    // A limb held by its animation (both bodies kinematic: its joint waits, unbuilt).
    Rigidbody* first = nullptr;
    Limb<HingeJoint>(first);
    first->SetIsKinematic(true);
    Simulate(0.1f);
    LogCapture log;
    // It goes at the end of the frame; a second limb is joined before that.
    Object::Destroy(&first->gameObject());
    Rigidbody* second = nullptr;
    Limb<HingeJoint>(second);
    Simulate(0.1f);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << log.Dump();
    EXPECT_EQ(world().jointCount(), 1);
}

TEST_F(JointTest, CollidersOnOtherLayersRideAlongForRaysOnly) {
    // A bone with a small body shape on Ragdoll and a larger hit box on Player.
    Floor();
    GameObject* bone = GameObject::Create("Bone");
    bone->transform().SetPosition({0, 2, 0});
    bone->SetLayer(Layers::Player);
    bone->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    GameObject* shape = GameObject::Create("Shape", &bone->transform());
    shape->SetLayer(Layers::Ragdoll);
    shape->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto* body = bone->AddComponent<Rigidbody>();
    body->SetShapeLayers(1 << Layers::Ragdoll);
    Simulate(2.0f);
    EXPECT_NEAR(bone->transform().position().y, 0.1f, 0.02f) << "it rests on its small shape";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0.35f, 0}, {-1, 0, 0}, hit, 10, 1 << Layers::Player));
    EXPECT_EQ(hit.gameObject.Get(), bone) << "the hit box moved with the body";
    EXPECT_EQ(hit.rigidbody.Get(), body);
    EXPECT_NEAR(hit.point.x, 0.3f, 0.01f);

    body->SetShapeLayers(-1);  // now the hit box is part of the body too
    Simulate(2.0f);
    EXPECT_NEAR(bone->transform().position().y, 0.3f, 0.02f);
}

}  // namespace
}  // namespace zr
