// The local player's body on a capsule: how far and fast it walks and runs, how high it jumps,
// how crouching lowers it, what it reports, and when a landing hurts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "kit/controller/FirstPersonController.h"
#include "kit/events/KitEvents.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using Input = FirstPersonController::MoveInput;

// The controller is stepped by hand on a capsule over a flat floor, so the simulated time depends
// only on the number of steps a test asks for. Input goes in through Step; position, state and eye
// height are read back from the body, while state changes and fall damage arrive through event
// subscriptions that fill two lists. SetUp ends by letting the body settle, so each test begins on
// the ground.
class FirstPersonControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The floor is 1 thick and centred at -0.5, which puts its top at y = 0. The height of the
        // feet can then be read directly as height above ground.
        Box({0, -0.5f, 0}, {60, 1, 60});
        GameObject* player = GameObject::Create("Player");
        player->SetLayer(Layers::Player);
        auto* capsule = player->AddComponent<CharacterController>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        // Half the height of 1.8 puts the capsule's lower end at the object's origin, which is why
        // Feet() can return the object's position.
        capsule->SetCenter({0, 0.9f, 0});
        eyes = GameObject::Create("Head", &player->transform());
        eyes->transform().SetLocalPosition({0, 1.6f, 0});
        body = player->AddComponent<FirstPersonController>();
        body->SetCameraRoot(eyes);
        body->controlsEnabled = false;  // the tests step it by hand
        states = KitEvents::onLocalPlayerStateChanged().Scoped([this](PlayerState s) { reported.push_back(s); });
        falls = KitEvents::onLocalPlayerFallDamage().Scoped([this](int d) { damage.push_back(d); });
        Settle();
    }
    static void Box(const glm::vec3& centre, const glm::vec3& size) {
        GameObject* box = GameObject::Create("Box");
        box->transform().SetPosition(centre);
        box->AddComponent<BoxCollider>()->SetSize(size);
    }
    // Rounding keeps the count right when the product falls just short of a whole number: 1.0f /
    // 60 has to give one step, and a plain cast could give none. 0.2 s gives 12 steps.
    void Steps(const Input& input, float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) body->Step(input, 1.0f / 60);
    }
    void Settle() { Steps({}, 0.2f); }
    glm::vec3 Feet() const { return body->transform().position(); }

    FirstPersonController* body = nullptr;
    GameObject* eyes = nullptr;
    std::vector<PlayerState> reported;
    std::vector<int> damage;
    // Declared after the two lists, so the subscriptions are destroyed before the lists their
    // callbacks write to.
    Subscription states, falls;
};

TEST_F(FirstPersonControllerTest, WalksAndRunsAtTheirSpeedsAndWidensTheViewWhileRunning) {
    const glm::vec3 start = Feet();
    // The fields of the input are, in order, sideways, forward, run, jump and crouch. Walking
    // lasts one second, so the distance covered equals the speed.
    Steps({0, 1}, 1);
    EXPECT_NEAR(glm::distance(Feet(), start), body->walkSpeed, 0.1f);
    EXPECT_EQ(body->State(), PlayerState::Walking);
    EXPECT_NEAR(body->RunFovOffset(), 0, 1e-3f);
    const glm::vec3 mid = Feet();
    Steps({0, 1, true}, 1);
    EXPECT_NEAR(glm::distance(Feet(), mid), body->runSpeed, 0.1f);
    EXPECT_EQ(body->State(), PlayerState::Running);
    EXPECT_NEAR(body->RunFovOffset(), body->runFovOffset, 0.1f);
    Steps({0, -1, true}, 0.5f);
    EXPECT_EQ(body->State(), PlayerState::Walking) << "running is forward only";
    Steps({}, 0.5f);
    EXPECT_EQ(body->State(), PlayerState::Idle);
    // Four phases give exactly four reports, although each phase runs for many steps. The list
    // also shows that settling in SetUp reported nothing.
    EXPECT_EQ(reported, (std::vector<PlayerState>{PlayerState::Walking, PlayerState::Running, PlayerState::Walking,
                                                  PlayerState::Idle}))
        << "each change is reported once";
}

TEST_F(FirstPersonControllerTest, AJumpRisesToItsHeightAndLands) {
    float top = 0;
    // Jump is pressed for a single step. The 120 empty steps that follow are 2 s, enough to rise
    // and come down again.
    body->Step({0, 0, false, true}, 1.0f / 60);
    EXPECT_EQ(body->State(), PlayerState::Jumping);
    for (int i = 0; i < 120; ++i) {
        body->Step({}, 1.0f / 60);
        top = std::max(top, Feet().y);
    }
    EXPECT_NEAR(top, body->jumpHeight, 0.1f);
    EXPECT_TRUE(body->isGrounded());
    EXPECT_TRUE(damage.empty()) << "a jump on flat ground does not hurt";
}

TEST_F(FirstPersonControllerTest, CrouchingLowersTheEyesAndStandingUpNeedsRoom) {
    // Crouch is a toggle: it is pressed for one step only, and the body is still crouching after a
    // second without input. That second also gives the eyes time to come down.
    Steps({0, 0, false, false, true}, 1.0f / 60);
    Steps({}, 1);
    EXPECT_TRUE(body->isCrouching());
    EXPECT_EQ(body->State(), PlayerState::Crouching);
    EXPECT_NEAR(eyes->transform().localPosition().y, body->crouchEyeHeight, 0.02f);
    const glm::vec3 start = Feet();
    Steps({0, 1}, 1);
    EXPECT_NEAR(glm::distance(Feet(), start), body->crouchSpeed, 0.1f);
    // The box is 0.2 thick and centred 1.6 above the feet, so its underside is at 1.5, below the
    // 1.8 a standing capsule needs. It is placed after the walk because it has to be over where
    // the body is now.
    Box(Feet() + glm::vec3(0, 1.6f, 0), {3, 0.2f, 3});  // a low ceiling over the crouched head
    // This second press would stand the body up; with the ceiling in the way it has to stay
    // crouched.
    Steps({0, 0, false, false, true}, 1.0f / 60);
    EXPECT_TRUE(body->isCrouching()) << "no room to stand";
}

TEST_F(FirstPersonControllerTest, OnlyAHardLandingHurts) {
    struct Case {
        float height;
        bool hurts;
    };
    for (const Case& c : {Case{3, false}, Case{9, true}}) {
        // The list is shared by both cases, so it is emptied before each drop.
        damage.clear();
        body->transform().SetPosition({0, c.height, 0});
        // A fall from 9 takes about 1.35 s, so 2 s are enough to land in either case.
        Steps({}, 2);
        ASSERT_TRUE(body->isGrounded());
        ASSERT_EQ(damage.size(), c.hurts ? 1u : 0u) << c.height;
        if (c.hurts) {
            // The landing speed follows from the height: 9 gives about 13.3 and 3 gives about 7.7.
            // Damage is charged only on the part above safeFallSpeed. The wide tolerance leaves
            // room for whole-number damage and a fall simulated in steps.
            const float speed = std::sqrt(2 * 9.81f * c.height);
            EXPECT_NEAR(damage[0], (speed - body->safeFallSpeed) * body->fallDamagePerSpeed, 2.5f);
        }
    }
}

}  // namespace
}  // namespace zr
