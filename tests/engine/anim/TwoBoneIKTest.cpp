// A hand's IK goal bends the arm: the hand reaches the goal, the bones keep their lengths, a goal
// out of reach straightens the arm towards it, and a weight of 0 leaves the arm at rest.
#include <gtest/gtest.h>

#include <memory>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKReceiver.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// The goal and weight are sent again on each callback, so a test changes the pose just by setting
// the fields and ticking. The Animator is looked up on the same object and used unchecked, so
// SetUp has to add one beside this component.
class HandGoal : public Component, public AnimatorIKReceiver {
public:
    glm::vec3 target{0.0f};
    float weight = 1;
    void OnAnimatorIK(int) override {
        auto* animator = GetComponent<Animator>();
        animator->SetIKPosition(AvatarIKGoal::LeftHand, target);
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, weight);
    }
};

class TwoBoneIKTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* body = GameObject::Create("Arms");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer");
        controller->AddState(0, "Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true));
        upper = &GameObject::Create("LeftUpperArm", &body->transform())->transform();
        lower = &GameObject::Create("LeftLowerArm", upper)->transform();
        hand = &GameObject::Create("LeftHand", lower)->transform();
        // An arm held slightly bent, forward from the shoulder.
        lower->SetLocalPosition({0, -0.05f, 0.3f});
        // The bones measure about 0.304 and 0.284, so the hand can get at most about 0.589 from
        // the shoulder. It rests 0.58 away, just short of straight.
        hand->SetLocalPosition({0, 0.05f, 0.28f});
        body->AddComponent<Animator>()->SetController(controller);
        goal = body->AddComponent<HandGoal>();
        // Taken before the first tick, while no goal has moved the arm yet.
        rest = hand->position();
    }
    float UpperLength() const { return glm::distance(upper->position(), lower->position()); }
    float LowerLength() const { return glm::distance(lower->position(), hand->position()); }

    Transform *upper = nullptr, *lower = nullptr, *hand = nullptr;
    HandGoal* goal = nullptr;
    glm::vec3 rest{0.0f};
};

TEST_F(TwoBoneIKTest, TheHandReachesAGoalWithinReachAndTheBonesKeepTheirLengths) {
    const float a = UpperLength(), b = LowerLength();
    // The goals lie about 0.415, 0.269 and 0.5 from the shoulder, all under the 0.589 reach. Each
    // starts from the pose the last one left, so drift in bone length would add up and show.
    for (const glm::vec3& target : {glm::vec3(0.1f, -0.2f, 0.35f), glm::vec3(-0.15f, 0.1f, 0.2f), glm::vec3(0, 0, 0.5f)}) {
        goal->target = target;
        Tick();
        EXPECT_LT(glm::distance(hand->position(), target), 2e-3f) << target.x << " " << target.y << " " << target.z;
        EXPECT_NEAR(UpperLength(), a, 1e-4f);
        EXPECT_NEAR(LowerLength(), b, 1e-4f);
    }
}

TEST_F(TwoBoneIKTest, AGoalOutOfReachStraightensTheArmTowardsIt) {
    goal->target = {0, 0, 2};
    Tick();
    const glm::vec3 shoulder = upper->position();
    EXPECT_NEAR(glm::distance(shoulder, hand->position()), UpperLength() + LowerLength(), 2e-3f);
    // A dot product of 0.999 allows the arm about 2.5 degrees off the line to the goal.
    EXPECT_GT(glm::dot(glm::normalize(hand->position() - shoulder), glm::vec3(0, 0, 1)), 0.999f);
}

TEST_F(TwoBoneIKTest, WithNoWeightTheArmIsBackAtRest) {
    goal->target = {0.1f, -0.2f, 0.35f};
    Tick();
    // The first tick has already bent the arm, so the hand must be brought back and not merely
    // left alone.
    goal->weight = 0;
    Tick();
    EXPECT_LT(glm::distance(hand->position(), rest), 1e-4f);
}

}  // namespace
}  // namespace zr
