// The character templates a match instantiates: the player's first-person arms and third-person
// body with its hit boxes (and its ragdoll's shapes on their own layer), the bots' skeleton with
// the points the bot code aims and looks from, and the colours the mini-map marks them in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/GameTypes.h"
#include "game/hud/MiniMap.h"
#include "game/hud/MiniMapWorldObject.h"
#include "game/match/zr_GameData.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using B = HumanBodyBones;

// The bones that carry the player's hit boxes, in the order the body part manager sets them up.
const std::vector<B> kHitBoxBones{B::LeftUpperLeg,  B::LeftLowerLeg, B::RightUpperLeg, B::RightLowerLeg,
                                  B::Spine,         B::LeftUpperArm, B::LeftLowerArm,  B::Head,
                                  B::RightUpperArm, B::RightLowerArm, B::Chest};

// Loads each template through the same path, so every test here also checks that its templates
// instantiate without a warning or an error in the log.
class CharacterTemplatesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the engine's own set-up and before any test body, so the game's types are
        // registered by the time a template is instantiated.
        RegisterGameTypes();
    }
    GameObject* Make(const char* path) {
        // The capture lives only as long as this call, so messages from later steps of a test are
        // not counted. A logged problem fails the test without stopping it, and the object may
        // still be null, so callers assert on it before use.
        LogCapture log;
        GameObject* object = Resources::Instantiate(path);
        EXPECT_EQ(log.CountLevel(LogLevel::Error) + log.CountLevel(LogLevel::Warning), 0) << path << "\n"
                                                                                          << log.Dump();
        return object;
    }
};

TEST_F(CharacterTemplatesTest, TheBodyHasEveryHumanoidBoneAndAHitBoxOnEachHitBoxBone) {
    GameObject* body = Make("Characters/Character_1/Body/Character_1_Body");
    ASSERT_NE(body, nullptr);
    auto* animator = body->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr) << "the stub controller loads";
    EXPECT_GE(animator->layerCount(), 2) << "a hands layer for the left-hand pin";
    // Walks the enum by number, so `LastBone` must stay the end marker after the real bones.
    for (int b = 0; b < static_cast<int>(B::LastBone); ++b)
        EXPECT_NE(animator->GetBoneTransform(static_cast<B>(b)), nullptr)
            << HumanBodyBoneName(static_cast<B>(b));
    for (B bone : kHitBoxBones) {
        Transform* t = animator->GetBoneTransform(bone);
        ASSERT_NE(t, nullptr);
        // Looks on the bone's own object, not below it: a collider on a child would not satisfy
        // this, and neither would the right collider under another layer or tag.
        auto* collider = t->gameObject().GetComponent<Collider>();
        ASSERT_NE(collider, nullptr) << HumanBodyBoneName(bone);
        EXPECT_EQ(t->gameObject().layer(), Layers::Player) << HumanBodyBoneName(bone);
        EXPECT_EQ(t->gameObject().tag(), "BodyPart") << HumanBodyBoneName(bone);
    }
    // A plausible standing height for the head, which catches a body that is wrongly scaled or
    // whose bones are collapsed at the origin.
    const float headHeight = animator->GetBoneTransform(B::Head)->position().y;
    EXPECT_GT(headHeight, 1.5f);
    EXPECT_LT(headHeight, 1.8f);
    // The loop above proved a Player-layer collider on each of the eleven bones. A total of
    // exactly eleven therefore rules out a second one on a bone or one anywhere else; the
    // remaining colliders must all be on the ragdoll's layer.
    int hitBoxes = 0;
    for (Collider* collider : body->GetComponentsInChildren<Collider>()) {
        if (collider->gameObject().layer() == Layers::Player)
            ++hitBoxes;
        else
            EXPECT_EQ(collider->gameObject().layer(), Layers::Ragdoll) << collider->gameObject().name();
    }
    EXPECT_EQ(hitBoxes, static_cast<int>(kHitBoxBones.size())) << "no stray hit boxes";
}

TEST_F(CharacterTemplatesTest, TheArmsHaveHandsAndNothingToHit) {
    GameObject* arms = Make("Characters/Character_1/Arms/Character_1_Arms");
    ASSERT_NE(arms, nullptr);
    auto* animator = arms->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    for (B bone :
         {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand, B::RightUpperArm, B::RightLowerArm, B::RightHand})
        EXPECT_NE(animator->GetBoneTransform(bone), nullptr) << HumanBodyBoneName(bone);
    // Asks for no collider at all, whatever its layer, so even a trigger or a ragdoll shape added
    // to the arms fails here.
    EXPECT_TRUE(arms->GetComponentsInChildren<Collider>().empty()) << "first-person arms never stop a bullet";
}

TEST_F(CharacterTemplatesTest, BothBotTemplatesHaveTheirAimViewWeaponAndHitBoxPoints) {
    for (const char* path : {"Characters/Bot_Ally", "Characters/Bot_Enemy"}) {
        GameObject* bot = Make(path);
        ASSERT_NE(bot, nullptr) << path;
        EXPECT_NE(bot->GetComponent<NavAgent>(), nullptr) << path;
        auto* capsule = bot->GetComponent<CapsuleCollider>();
        ASSERT_NE(capsule, nullptr) << path;
        EXPECT_EQ(bot->layer(), Layers::Bot) << path;
        // These points are looked up by name, so renaming a child in either template fails the
        // test.
        Transform* aim = bot->transform().Find("AimTarget");
        Transform* view = bot->transform().Find("ViewPoint");
        ASSERT_TRUE(aim && view) << path;
        EXPECT_GT(view->position().y, aim->position().y) << "the eyes are above the aim point";
        auto* animator = bot->GetComponent<Animator>();
        ASSERT_TRUE(animator && animator->controller()) << path;
        EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("FireGrenade"))) << path;
        // The holder is sought under the right hand's bone, so a weapon placed in it follows the
        // hand as the animator moves it.
        Transform* hand = animator->GetBoneTransform(B::RightHand);
        ASSERT_NE(hand, nullptr);
        EXPECT_NE(hand->Find("WeaponHolder"), nullptr) << path;

        // Names are gathered in the order the search returns them and compared as a list, so a
        // missing, extra or duplicate hit box fails, and so does a changed order of body and head.
        std::vector<std::string> hitBoxes;
        for (Collider* c : bot->GetComponentsInChildren<Collider>()) {
            // The auto-aim's zones are triggers, which bullets pass through.
            if (c == capsule || c->isTrigger()) continue;
            EXPECT_EQ(c->gameObject().layer(), Layers::HitBox) << c->gameObject().name();
            EXPECT_EQ(c->gameObject().tag(), "AI") << c->gameObject().name();
            hitBoxes.push_back(c->gameObject().name());
        }
        EXPECT_EQ(hitBoxes, (std::vector<std::string>{"Spine", "Head"})) << path << ": body and head";
    }
}

TEST_F(CharacterTemplatesTest, OnTheMiniMapBothSidesShowInTheColoursTheirBotsWear) {
    // Both colours are compared with the game data rather than with fixed values, so changing a
    // team's colour there calls for the same change in the template and the display.
    const zr_GameData* data = zr_GameData::Instance();
    GameObject* ally = Make("Characters/Bot_Ally");
    ASSERT_NE(ally, nullptr);
    const auto* icon = ally->GetComponent<MiniMapWorldObject>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconColor, data->Team1Color) << "team mates' icons";
    // The mini-map comes with the match displays, so these must be instantiated before its
    // instance is asked for.
    ASSERT_NE(Make("GUI/MatchDisplays"), nullptr);
    ASSERT_NE(MiniMap::Instance(), nullptr);
    // The enemies' colour is read from the mini-map itself, not from an icon on the enemy
    // template, which this test does not instantiate.
    EXPECT_EQ(MiniMap::Instance()->redTeamColor(), data->Team2Color) << "enemies' icons";
}

}  // namespace
}  // namespace zr
