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

}  // namespace
}  // namespace zr
