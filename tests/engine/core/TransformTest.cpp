// World poses of nested transforms stay right after any of their parents moves, turns, scales or
// changes, however often they were read before.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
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

}  // namespace
}  // namespace zr
