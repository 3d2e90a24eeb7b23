// World poses of nested transforms stay right after any of their parents moves, turns, scales or
// changes, however often they were read before.
#include <gtest/gtest.h>

#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class TransformTest : public test::EngineTest {};

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(a, b) < 1e-4f;
}

TEST_F(TransformTest, AChildReadBeforeItsParentsMoveFollowsThem) {
    GameObject* root = GameObject::Create("Root");
    GameObject* arm = GameObject::Create("Arm", &root->transform());
    GameObject* hand = GameObject::Create("Hand", &arm->transform());
    arm->transform().SetLocalPosition({0, 1, 0});
    hand->transform().SetLocalPosition({0, 0, 2});
    EXPECT_TRUE(Near(hand->transform().position(), {0, 1, 2}));

    root->transform().SetPosition({5, 0, 0});
    EXPECT_TRUE(Near(hand->transform().position(), {5, 1, 2}));
    arm->transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_TRUE(Near(hand->transform().position(), {7, 1, 0}));
    EXPECT_TRUE(Near(hand->transform().forward(), {1, 0, 0}));
    root->transform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Near(hand->transform().position(), {9, 2, 0}));

    GameObject* other = GameObject::Create("Other");
    other->transform().SetPosition({0, 10, 0});
    hand->transform().SetParent(&other->transform(), false);
    EXPECT_TRUE(Near(hand->transform().position(), {0, 10, 2}));
    EXPECT_TRUE(Near(hand->transform().forward(), {0, 0, 1}));
}

TEST_F(TransformTest, AChildMovedUnderAnUnevenlyScaledParentKeepsItsWorldSizeHoweverItIsTurned) {
    // A wall 40 m long, 4 m high, 0.5 m thick, and a 10 cm mark put on it facing along each of
    // its axes: the mark keeps its size, never the wall's proportions.
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetLocalScale({40, 4, 0.5f});
    wall->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    for (const glm::quat& turn : {glm::quat(1, 0, 0, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)),
                                  glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))}) {
        GameObject* mark = GameObject::Create("Mark");
        mark->transform().SetLocalScale({0.1f, 0.1f, 1});
        mark->transform().SetRotation(wall->transform().rotation() * turn);
        mark->transform().SetParent(&wall->transform(), true);
        const glm::mat4 world = mark->transform().localToWorldMatrix();
        EXPECT_TRUE(Near({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                          glm::length(glm::vec3(world[2]))},
                         {0.1f, 0.1f, 1}));
    }
}

// Physics asks whether a collider's pose moved since its last sync: the answer must not depend
// on whether the matrices were worked out in between, or by whom.
TEST_F(TransformTest, ChangedSinceSeesAChangeOfTheTransformOrAParentWhetherOrNotItWasReadSince) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", &root->transform());
    GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
    const Transform& t = leaf->transform();
    for (bool readBetween : {false, true}) {
        (void)t.localToWorldMatrix();
        const std::uint64_t synced = Transform::LatestChangeStamp();
        if (readBetween) (void)t.localToWorldMatrix();
        EXPECT_FALSE(t.ChangedSince(synced));
        GameObject::Create("Elsewhere")->transform().SetPosition({1, 0, 0});  // not a parent
        EXPECT_FALSE(t.ChangedSince(synced));
        root->transform().SetPosition({0, 2, 0});
        EXPECT_TRUE(t.ChangedSince(synced)) << "stale";
        (void)t.localToWorldMatrix();
        EXPECT_TRUE(t.ChangedSince(synced)) << "read after the change";
        const std::uint64_t later = Transform::LatestChangeStamp();
        EXPECT_FALSE(t.ChangedSince(later));
        (void)middle->transform().localToWorldMatrix();
        middle->transform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
        if (readBetween) (void)root->transform().localToWorldMatrix();
        EXPECT_TRUE(t.ChangedSince(later)) << "a middle parent turned";
    }
}

// Same seeds give the same match only while a world matrix is the same to the bit however it is
// worked out: the matrices must equal parent × translate × rotate × scale exactly, signed zeros
// included, for axis-aligned, turned, scaled and mirrored objects.
TEST_F(TransformTest, WorldMatricesAreTheProductOfTranslateRotateAndScaleToTheBit) {
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    const glm::quat yaw = glm::angleAxis(-1.2f, glm::vec3(0, 1, 0));
    const glm::quat any = glm::normalize(glm::quat(0.3f, -0.5f, 0.1f, -0.8f));
    const Pose poses[] = {{{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}},
                          {{-0.0f, 2, -3}, yaw, {1, 1, 1}},
                          {{1.5f, -0.0f, 0}, any, {0.5f, 2, 1}},
                          {{0, 1, 0}, glm::quat(0, 0, 1, 0), {1, 3, 1}},
                          {{4, 0, -1}, yaw, {-1, 1, 1}},
                          {{0, -2, 0}, any, {1, -0.5f, -2}}};
    auto product = [](const Pose& p) {
        return glm::translate(glm::mat4(1.0f), p.position) * glm::mat4_cast(p.rotation) *
               glm::scale(glm::mat4(1.0f), p.scale);
    };
    for (const Pose& parentPose : poses) {
        for (const Pose& childPose : poses) {
            GameObject* parent = GameObject::Create("Parent");
            GameObject* child = GameObject::Create("Child", &parent->transform());
            for (auto [object, pose] : {std::pair{parent, parentPose}, std::pair{child, childPose}}) {
                object->transform().SetLocalPosition(pose.position);
                object->transform().SetLocalRotation(pose.rotation);
                object->transform().SetLocalScale(pose.scale);
            }
            const glm::mat4 expected = product(parentPose) * product(childPose);
            const glm::mat4& world = child->transform().localToWorldMatrix();
            EXPECT_EQ(std::memcmp(&world, &expected, sizeof expected), 0);
            const glm::mat4 root = product(parentPose);
            EXPECT_EQ(std::memcmp(&parent->transform().localToWorldMatrix(), &root, sizeof root), 0);
        }
    }
}

}  // namespace
}  // namespace zr
