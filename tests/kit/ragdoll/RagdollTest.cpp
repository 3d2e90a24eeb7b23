// The player's body template as a ragdoll: animated it follows its bones, simulated it falls like a
// body, settles on the floor of map pieces without passing through a wall, and survives being
// destroyed while it falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kit/KitTypes.h"
#include "kit/ragdoll/Ragdoll.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

constexpr const char* kBody = "Characters/Character_1/Body/Character_1_Body";
constexpr float kWallFace = 1.25f;  // the near face of the wall the explosion throws the body at

class RagdollTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterKitTypes();
    }
    static GameObject* Piece(const char* prefab, const glm::vec3& position, const glm::vec3& scale) {
        GameObject* piece = Resources::Instantiate(std::string("Maps/Pieces/") + prefab);
        piece->transform().SetPosition(position);
        piece->transform().SetLocalScale(scale);
        return piece;
    }
    // A concrete floor with its top at y = 0 and a 0.5 m concrete wall just to the body's right.
    static void Room() {
        Piece("ConcreteFloor", {0, -0.5f, 0}, {20, 1, 20});
        Piece("ConcreteBlock", {kWallFace + 0.25f, 1.5f, 0}, {0.5f, 3, 6});
    }
    static Ragdoll* Body() {
        GameObject* body = Resources::Instantiate(kBody);
        return body ? body->GetComponent<Ragdoll>() : nullptr;
    }
    // A grenade going off 1.5 m to the body's left, at the force a deadly explosion throws it with.
    static void Explode(Ragdoll& ragdoll) {
        ragdoll.Simulate();
        ragdoll.AddExplosionForce(875.0f, {-1.5f, 0.8f, 0.2f}, 7.0f);
    }
    static std::vector<float> Poses(const Ragdoll& ragdoll) {
        std::vector<float> out;
        for (Rigidbody* body : ragdoll.bodies()) {
            const glm::vec3 p = body->transform().position();
            const glm::quat q = body->transform().rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return out;
    }
    PhysicsWorld& world() { return engine->Service<PhysicsWorld>(); }
};

// How far a ragdoll shape reaches towards the wall (largest x) and the floor (smallest y), exactly
// for its capsule, box or sphere, as its transform stands now.
struct Reach {
    float x, y;
};
Reach ReachOf(const Collider& collider) {
    const Transform& t = collider.transform();
    std::vector<glm::vec3> points;
    float radius = 0;
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        glm::vec3 axis(0.0f);
        axis[capsule->direction()] = capsule->height() * 0.5f - capsule->radius();
        points = {t.TransformPoint(capsule->center() + axis), t.TransformPoint(capsule->center() - axis)};
        radius = capsule->radius();
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        points = {t.TransformPoint(sphere->center())};
        radius = sphere->radius();
    } else if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 offset((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
            points.push_back(t.TransformPoint(box->center() + offset * box->size()));
        }
    }
    Reach reach{-1e9f, 1e9f};
    for (const glm::vec3& p : points) {
        reach.x = std::max(reach.x, p.x + radius);
        reach.y = std::min(reach.y, p.y - radius);
    }
    return reach;
}

Rigidbody* BodyAbove(const Transform& bone) {
    for (Transform* t = bone.parent(); t; t = t->parent())
        if (auto* body = t->gameObject().GetComponent<Rigidbody>()) return body;
    return nullptr;
}

TEST_F(RagdollTest, TheBodyTemplateHasABodyAndAJointPerRagdollBone) {
    LogCapture log;
    Ragdoll* ragdoll = Body();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error) + log.CountLevel(LogLevel::Warning), 0) << log.Dump();

    const std::vector<Rigidbody*> bodies = ragdoll->bodies();
    std::vector<std::string> names;
    float mass = 0;
    for (Rigidbody* body : bodies) {
        names.push_back(body->gameObject().name());
        mass += body->mass();
        EXPECT_TRUE(body->isKinematic()) << "animated while alive";
        EXPECT_EQ(body->shapeLayers(), 1 << Layers::Ragdoll);
        auto* joint = body->gameObject().GetComponent<Joint>();
        if (body->gameObject().name() == "Hips") {
            EXPECT_EQ(joint, nullptr) << "the root of the ragdoll hangs from nothing";
            continue;
        }
        ASSERT_NE(joint, nullptr) << names.back();
        EXPECT_EQ(joint->connectedBody(), BodyAbove(body->transform())) << names.back();
        const bool hinge = names.back().find("Lower") != std::string::npos;
        EXPECT_EQ(dynamic_cast<HingeJoint*>(joint) != nullptr, hinge) << names.back() << ": elbows and knees hinge";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Hips", "LeftUpperLeg", "LeftLowerLeg", "RightUpperLeg", "RightLowerLeg",
                                               "Spine", "Head", "LeftUpperArm", "LeftLowerArm", "RightUpperArm",
                                               "RightLowerArm"}));
    EXPECT_GT(mass, 60.0f);
    EXPECT_LT(mass, 90.0f);
    EXPECT_EQ(world().jointCount(), 0) << "an animated ragdoll costs the solver nothing";

    // Every collider is a hit box on its bone (Player, BodyPart) riding with the bone's body (the
    // chest's with the spine's), or a ragdoll shape under one.
    for (Collider* collider : ragdoll->gameObject().GetComponentsInChildren<Collider>()) {
        const GameObject& object = collider->gameObject();
        if (object.layer() == Layers::Player) {
            EXPECT_EQ(object.tag(), "BodyPart");
            Rigidbody* own = object.GetComponent<Rigidbody>();
            EXPECT_EQ(collider->attachedRigidbody(), own ? own : BodyAbove(object.transform())) << object.name();
        } else {
            EXPECT_EQ(object.layer(), Layers::Ragdoll) << object.name();
            EXPECT_EQ(collider->attachedRigidbody(), BodyAbove(object.transform())) << object.name();
        }
    }
}

TEST_F(RagdollTest, AnAnimatedRagdollFollowsItsBonesAndRaysStillHitTheHitBoxes) {
    Ragdoll* ragdoll = Body();
    ASSERT_NE(ragdoll, nullptr);
    ragdoll->transform().SetPosition({5, 0, 3});
    Tick(2);
    const int hitBoxes = LayerMask::GetMask({"Player"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 1.72f, 0}, {0, 0, 1}, hit, 10, hitBoxes));
    EXPECT_EQ(hit.gameObject->name(), "Head");
    EXPECT_EQ(hit.gameObject->tag(), "BodyPart");
    ASSERT_TRUE(Physics::Raycast({5, 1.72f, 0}, {0, 0, 1}, hit, 10, LayerMask::GetMask({"Ragdoll"})));
    EXPECT_EQ(hit.collider->attachedRigidbody()->gameObject().name(), "Head") << "the kinematic body came along";
    EXPECT_NEAR(hit.point.z, 3 - 0.11f, 0.01f);
}

TEST_F(RagdollTest, AnExplodedRagdollComesToRestOnTheFloorWithNoLimbThroughTheWall) {
    Room();
    Ragdoll* ragdoll = Body();
    ASSERT_NE(ragdoll, nullptr);
    int rested = 0;
    ragdoll->CameToRest.Subscribe([&] { ++rested; });
    Explode(*ragdoll);
    EXPECT_FALSE(ragdoll->GetComponent<Animator>()->enabled()) << "the animation lets go";
    EXPECT_EQ(world().jointCount(), 10);
    std::vector<Collider*> shapes;
    for (Collider* collider : ragdoll->gameObject().GetComponentsInChildren<Collider>())
        if (collider->gameObject().layer() == Layers::Ragdoll) shapes.push_back(collider);
    ASSERT_EQ(shapes.size(), 11u);

    // A limb thrown hard at the wall sinks up to about its own thickness in for a step or two
    // before the contacts push it out; it never gets further.
    constexpr float kContactSink = 0.12f;
    bool touchedWall = false;
    for (int frame = 0; frame < 60 * 10 && !ragdoll->isAtRest(); ++frame) {
        Tick();
        for (Collider* shape : shapes) {
            const Reach reach = ReachOf(*shape);
            ASSERT_LT(reach.x, kWallFace + kContactSink) << shape->gameObject().name() << " frame " << frame;
            ASSERT_GT(reach.y, -kContactSink) << shape->gameObject().name() << " frame " << frame;
            touchedWall = touchedWall || reach.x > kWallFace - 0.02f;
        }
    }
    ASSERT_TRUE(ragdoll->isAtRest()) << "still moving after 10 s";
    EXPECT_EQ(rested, 1);
    EXPECT_TRUE(touchedWall) << "the explosion threw it against the wall";
    // At rest a limb carrying the body's weight sits up to a few centimetres into what it lies on.
    constexpr float kRestingSink = 0.03f;
    for (Collider* shape : shapes) {
        const Reach reach = ReachOf(*shape);
        EXPECT_LT(reach.x, kWallFace + kRestingSink) << shape->gameObject().name() << " rests in the wall";
        EXPECT_GT(reach.y, -kRestingSink) << shape->gameObject().name() << " rests in the floor";
        EXPECT_LT(reach.y, 0.3f) << shape->gameObject().name() << " lies on the floor";
    }
    for (Rigidbody* body : ragdoll->bodies())
        if (auto* hinge = body->gameObject().GetComponent<HingeJoint>()) {
            EXPECT_GT(hinge->angle(), hinge->minAngle() - 3.0f) << body->gameObject().name() << " bends one way only";
            EXPECT_LT(hinge->angle(), hinge->maxAngle() + 3.0f) << body->gameObject().name();
        }
}

TEST_F(RagdollTest, TheSameExplosionGivesTheSameFall) {
    auto fall = [this] {
        Room();
        Ragdoll* ragdoll = Body();
        Explode(*ragdoll);
        Run(3.0f);
        return Poses(*ragdoll);
    };
    const std::vector<float> first = fall();
    engine.reset();
    SetUp();
    EXPECT_EQ(fall(), first);
}

TEST_F(RagdollTest, DestroyingPartsOfARagdollWhileItFallsIsSafe) {
    struct Case {
        const char* what;   // path under the body's root, "" for the whole body
        bool componentOnly;  // only the Rigidbody on that object
        int jointsLeft;
    } cases[] = {
        {"", false, 0},
        {"Hips/Spine/Chest/LeftShoulder/LeftUpperArm/LeftLowerArm", false, 9},  // a forearm: its elbow goes
        {"Hips/Spine", true, 6},  // the chest's body: neck and shoulders lose what they hold, the spine's own joint goes
    };
    Room();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ragdoll* ragdoll = Body();
        Explode(*ragdoll);
        Run(0.3f);
        Transform* target = ragdoll->transform().Find(c.what);
        ASSERT_NE(target, nullptr);
        if (c.componentOnly)
            Object::Destroy(target->gameObject().GetComponent<Rigidbody>());
        else
            Object::Destroy(std::string(c.what).empty() ? &ragdoll->gameObject() : &target->gameObject());
        Run(1.0f);
        EXPECT_EQ(world().jointCount(), c.jointsLeft);
        if (GameObject* rest = GameObject::Find("Character_1_Body")) Object::Destroy(rest);
        Tick();
        EXPECT_EQ(world().jointCount(), 0);
        EXPECT_EQ(world().bodyCount(), 0);
    }
}

TEST_F(RagdollTest, AnimateBringsTheBodyBackForAnotherFall) {
    Room();
    Ragdoll* ragdoll = Body();
    const std::vector<float> standing = Poses(*ragdoll);
    Explode(*ragdoll);
    Run(2.0f);
    ragdoll->Animate();
    EXPECT_EQ(Poses(*ragdoll), standing);
    EXPECT_TRUE(ragdoll->GetComponent<Animator>()->enabled());
    EXPECT_FALSE(ragdoll->isSimulated());
    Run(0.5f);
    EXPECT_EQ(Poses(*ragdoll), standing) << "kinematic bodies stay where the bones are";
    EXPECT_EQ(world().jointCount(), 0);

    ragdoll->Simulate({0, 0, 2});
    Run(0.5f);
    EXPECT_GT(ragdoll->bodies().front()->transform().position().z, 0.3f) << "it moves off with the given speed";
}

TEST_F(RagdollTest, AShotPushesTheBoneItHits) {
    Ragdoll* ragdoll = Body();
    Physics::SetGravity({0, 0, 0});
    ragdoll->Simulate();
    ragdoll->AddImpulseAtPosition({0, 0, 10}, {0, 1.72f, -0.11f});
    Tick(1, 0.02f);
    Rigidbody* head = nullptr;
    Rigidbody* hips = nullptr;
    for (Rigidbody* body : ragdoll->bodies()) {
        if (body->gameObject().name() == "Head") head = body;
        if (body->gameObject().name() == "Hips") hips = body;
    }
    ASSERT_TRUE(head && hips);
    EXPECT_GT(head->velocity().z, 0.5f);
    EXPECT_GT(head->velocity().z, 3 * std::abs(hips->velocity().z)) << "the head takes the shot, the hips follow";
}

}  // namespace
}  // namespace zr
