// The player's fallen body as the client draws it: physics moves its bones from the skeleton's
// T (its arms straight out), and the drawing lowers each arm about its shoulder, leaving the
// bones, and so the match, as they were.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "apps/zrgame/anim/BotPoser.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kit/KitTypes.h"
#include "kit/ragdoll/Ragdoll.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class FallenBodyTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterKitTypes();
    }
    // Where the drawing puts a bone: its world position turned by what the poser lays over it.
    static glm::vec3 Drawn(const BotPoser& poser, const Transform& bone) {
        const glm::mat4* turn = poser.DrawnTurn(bone);
        return turn ? glm::vec3(*turn * glm::vec4(bone.position(), 1.0f)) : bone.position();
    }
};

TEST_F(FallenBodyTest, ItsArmsAreDrawnHangingFromTheShouldersWhileTheBonesStayAsPhysicsLeftThem) {
    GameObject* body = Resources::Instantiate("Characters/Character_1/Body/Character_1_Body");
    ASSERT_NE(body, nullptr);
    Ragdoll* ragdoll = body->GetComponent<Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    BotPoser poser;
    ragdoll->Simulate();
    Tick(3);
    for (const char* side : {"Left", "Right"}) {
        const std::string arm = std::string("Hips/Spine/Chest/") + side + "Shoulder/" + side + "UpperArm";
        const Transform* shoulder = body->transform().Find(arm);
        const Transform* hand = body->transform().Find(arm + "/" + side + "LowerArm/" + side + "Hand");
        ASSERT_TRUE(shoulder && hand) << side;
        const glm::vec3 handBefore = hand->position();
        EXPECT_NEAR(handBefore.y, shoulder->position().y, 0.15f) << side << ": physics starts from the T";
        poser.Update(*engine);
        EXPECT_LT(Drawn(poser, *hand).y, Drawn(poser, *shoulder).y - 0.4f) << side << " hand drawn hanging";
        EXPECT_NEAR(glm::distance(Drawn(poser, *hand), Drawn(poser, *shoulder)),
                    glm::distance(handBefore, shoulder->position()), 1e-3f)
            << side << ": the arm keeps its length";
        EXPECT_EQ(hand->position(), handBefore) << side << ": the bones are left to physics";
        poser.Restore();
        EXPECT_EQ(poser.DrawnTurn(*hand), nullptr) << "only while the frame is drawn";
    }
    // A body standing in its animation (not fallen) is drawn as its bones are.
    ragdoll->Animate();
    poser.Update(*engine);
    EXPECT_EQ(poser.DrawnTurn(*body->transform().Find("Hips/Spine/Chest/LeftShoulder/LeftUpperArm")),
              nullptr);
}

}  // namespace
}  // namespace zr
