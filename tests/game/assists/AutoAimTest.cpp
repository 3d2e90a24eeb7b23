// The auto-aim: the screen tests it makes, which bots it follows, how hard it pulls the look and
// how the player's look takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/assists/AutoaimTools.h"
#include "game/assists/PlayerAutoAim.h"
#include "game/assists/PlayerLookAutoAim.h"
#include "game/bots/TargetableObject.h"
#include "game/config/GameOptions.h"
#include "kit/controller/FirstPersonLook.h"
#include "tests/game/assists/AssistFixture.h"

namespace zr {
namespace {

constexpr int kMachinegun = 4;  // range 60 m
constexpr int kSniper = 13;     // range 400 m
const glm::vec2 kScreen{1280, 720};
const glm::vec2 kCentre{640, 360};

// The zone is half-open: a centre on the left or bottom edge counts as inside, one on the right or
// top edge does not. With multiply set, the rectangle first becomes a square around its own
// centre, whose side is the larger side times coef.
TEST(AutoaimToolsTest, TheCentreTestTakesTheLeftAndBottomEdgesAndLeavesTheOthers) {
    struct Case {
        ScreenRect zone;
        bool multiply;
        float coef;
        bool inside;
    };
    // The last row shows why the larger side matters: 20 × 15 gives a 300 px square around x =
    // 702, reaching from 552 to 852 and so over 640. Scaling the 4 px width alone would give 672
    // to 732 and miss.
    const std::vector<Case> cases{
        {{640, 360, 10, 10}, false, 1, true},     // C on the left and bottom edges
        {{630, 350, 10, 10}, false, 1, false},    // C on the right and top edges
        {{600, 300, 100, 40}, false, 1, false},   // C above the rectangle
        {{641, 355, 10, 10}, true, 1.5f, true},   // enlarged to a 15 px square from 638.5
        {{643, 355, 10, 10}, true, 1.5f, false},  // the square starts at 640.5
        {{700, 350, 4, 20}, true, 15, true},      // 300 px square from its larger side
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoaimTools::IsAimInZone(c.zone, c.multiply, c.coef, kCentre), c.inside)
            << c.zone.x << "," << c.zone.y << " " << c.zone.width << "x" << c.zone.height;
}

// The first component is vertical and runs to the nearest edge, the second is horizontal and runs
// to the rectangle's centre. For {700, 400, 20, 60} that is 400 - 360 = 40 down and 710 - 640 = 70
// right. A centre within the vertical span gives 0 for the first.
TEST(AutoaimToolsTest, TheDirectionTurnsTowardsTheNearestEdgeAndTheCentre) {
    struct Case {
        ScreenRect rect;  // measured from the top
        glm::vec2 direction;
    };
    for (const Case& c : {Case{{700, 400, 20, 60}, {40, 70}},     // below and right: down, right
                          Case{{500, 100, 40, 60}, {-200, -120}},  // above and left: up, left
                          Case{{630, 300, 20, 100}, {0, 0}}})      // on it
        EXPECT_EQ(AutoaimTools::CalculateDirection(c.rect, kCentre), c.direction);
}

TEST(AutoaimToolsTest, TheNearestTargetIsTheFirstOfTheClosestAndTweakCandidatesLieWithinTheZone) {
    // Distances run to the rectangles' centres: 270, 250 and 280 px, so target 2 wins. Measured to
    // the left edges, 1 and 2 would tie at 260.
    const std::vector<RectPriority> targets{{1, {900, 350, 20, 20}, {}},
                                            {2, {380, 350, 20, 20}, {}},
                                            {3, {910, 350, 20, 20}, {}}};
    EXPECT_EQ(AutoaimTools::GetNearestTarget(targets, kCentre)->TargetId, 2);
    // Both centres lie 50 px from the screen's centre, one below and one above, so list order
    // decides.
    const std::vector<RectPriority> tied{{5, {630, 300, 20, 20}, {}}, {6, {630, 400, 20, 20}, {}}};
    EXPECT_EQ(AutoaimTools::GetNearestTarget(tied, kCentre)->TargetId, 5);
    EXPECT_FALSE(AutoaimTools::GetNearestTarget({}, kCentre));
    // Tweak zone 4 on 1280 px: 640 px around the centre.
    const std::vector<RectPriority> spread{{1, {1270, 350, 20, 20}, {}}, {2, {1290, 350, 20, 20}, {}}};
    // The first rectangle has its middle exactly 640 px out and is kept; the second begins 650 px
    // out and is dropped.
    const auto near = AutoaimTools::GetTargetsForTweak(spread, kScreen);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0].TargetId, 1);
}

class PlayerAutoAimTest : public test::AssistFixture {
protected:
    // Built on first use because camera and guns are null until MakePlayer has run. It keeps hold
    // of the camera's transform and the raw members pointer, so it must be reset before either is
    // replaced.
    PlayerAutoAim& AutoAim() {
        if (!autoAim) {
            autoAim = std::make_unique<PlayerAutoAim>(camera->transform(), guns);
            autoAim->SetRoomMembers(members.get(), kPlayerId);
        }
        return *autoAim;
    }
    // One frame of the auto-aim with no input.
    glm::vec3 Frame(glm::vec2 input = {0, 0}) {
        // The engine steps before the calculation, so bots and walls a test has just made or moved
        // have had a frame to settle in.
        Tick();
        return AutoAim().CalculateAutoAim(input);
    }
    std::unique_ptr<PlayerAutoAim> autoAim;
};

// One scene is changed step by step so that a single cause rules out the target each time: the
// team, the side of the eyes, then the alive flag.
TEST_F(PlayerAutoAimTest, NothingIsCorrectedWithoutAnEnemyInView) {
    MakePlayer(kMachinegun);
    EXPECT_EQ(Frame(), glm::vec3(0.0f)) << "no one in the match";
    BotController& ally = MakeBot(1, {1, 0, 10}, true);
    EXPECT_EQ(Frame(), glm::vec3(0.0f)) << "allies are not aimed at";
    BotController& enemy = MakeBot(2, {1, 0, -10});
    EXPECT_EQ(Frame(), glm::vec3(0.0f)) << "an enemy behind the eyes";
    // Now in front and in range, so only IsAlive, cleared on the next line, keeps this enemy from
    // being aimed at.
    MoveBot(enemy, {1, 0, 10});
    enemy.RoomMember->IsAlive = false;
    EXPECT_EQ(Frame(), glm::vec3(0.0f)) << "a dead enemy";
    EXPECT_TRUE(AutoAim().availableTargets().empty());
    (void)ally;
}

// The correction holds pitch in x and yaw in y, with positive values turning down and right. The
// bot stands about 14 degrees to the right, far more than one frame may turn, so yaw ends exactly
// at maxAimSpeed.
TEST_F(PlayerAutoAimTest, TheCorrectionTurnsTowardsTheTargetAndIsClampedPerFrame) {
    data->maxAimSpeed = 0.2f;
    MakePlayer(kMachinegun);
    MakeBot(1, {2.5f, -1, 10});  // right of the centre and below it
    const glm::vec3 correction = Frame();
    EXPECT_NEAR(correction.y, 0.2f, 1e-6f) << "yaw to the right, clamped";
    EXPECT_GT(correction.x, 0) << "pitch down";
    EXPECT_LE(correction.x, 0.2f);
    EXPECT_EQ(correction.z, 0);
    EXPECT_EQ(AutoAim().currentTarget().TargetId, 1);
}

// Reach is the weapon's range plus extraAimDistance: 65 m is out for a range of 60 but in once 10
// is added. The sniper rows show a second limit that neither its 400 m range nor 200 extra metres
// lifts.
TEST_F(PlayerAutoAimTest, ABotBeyondReachIsNeverATarget) {
    struct Case {
        int weapon;
        float distance, extraAimDistance;
        bool target;
    };
    const std::vector<Case> cases{
        {kMachinegun, 55, 0, true},  {kMachinegun, 65, 0, false}, {kMachinegun, 65, 10, true},
        {kSniper, 301, 0, false},    {kSniper, 301, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " at " << c.distance << " m");
        // Goes first because the old auto-aim still refers to the camera and member list that the
        // next two calls replace.
        autoAim.reset();
        TearDown();
        SetUp();
        // Assigned for each case because SetUp publishes the same data object again, and the
        // previous case's distance would otherwise carry over.
        data->extraAimDistance = c.extraAimDistance;
        MakePlayer(c.weapon);
        MakeBot(1, {0, 0, c.distance});
        Frame();
        EXPECT_EQ(AutoAim().availableTargets().size(), c.target ? 1u : 0u);
    }
}

TEST_F(PlayerAutoAimTest, AWallBetweenHidesTheBot) {
    MakePlayer(kMachinegun);
    MakeBot(1, {0, 0, 20});
    Frame();
    // Proves the bot is a target without the wall, so the empty list below can only come from the
    // wall.
    EXPECT_EQ(AutoAim().availableTargets().size(), 1u);
    GameObject* wall = GameObject::Create("Wall");
    // Halfway to the bot and reaching from the ground to 3 m, it crosses the lines from the eyes
    // at 1.6 m to both zones.
    wall->transform().SetPosition({0, 1.5f, 10});
    wall->AddComponent<BoxCollider>()->SetSize({4, 3, 0.3f});
    Frame();
    EXPECT_TRUE(AutoAim().availableTargets().empty());
}

// A lock outlives the moment its target stops being nearest. For half a second the old target
// stays current while the correction is zero, and only then does the nearer bot get a lock of its
// own.
TEST_F(PlayerAutoAimTest, ALockedTargetKeepsTheAimForHalfASecondBeforeANearerOneTakesOver) {
    MakePlayer(kMachinegun);
    BotController& first = MakeBot(1, {1, 0, 10});
    BotController& second = MakeBot(2, {3, 0, 10});
    Frame();
    ASSERT_EQ(AutoAim().currentTarget().TargetId, 1);
    // The bots swap places, but both stay in view and in range, so the first is not dropped for
    // being lost.
    MoveBot(first, {3.5f, 0, 10});
    MoveBot(second, {0.5f, 0, 10});
    // Covers 29 frames of 1/60 s, about 0.48 s, just short of the half second.
    for (int frame = 1; frame < 30; ++frame) {
        EXPECT_EQ(Frame(), glm::vec3(0.0f)) << "frame " << frame << ": no pull while another is locked";
        EXPECT_EQ(AutoAim().currentTarget().TargetId, 1);
    }
    // The 30th frame lands on the half second itself, where rounding can fall either way, so
    // nothing is checked until the frame after it.
    Frame();
    EXPECT_NE(Frame(), glm::vec3(0.0f)) << "half a second on, the nearer one is followed";
    EXPECT_EQ(AutoAim().currentTarget().TargetId, 2);
    EXPECT_EQ(AutoAim().stats().locks, 2);
}

TEST_F(PlayerAutoAimTest, ADeadBotsZonesGoOff) {
    MakePlayer(kMachinegun);
    BotController& bot = MakeBot(1, {0, 0, 10});
    // Raises the event by hand; TargetableObject, which was given the bot in MakeBot, has to react
    // to it by setting IsDead.
    bot.Died.Raise(bot);
    auto* targetable = bot.GetComponent<TargetableObject>();
    EXPECT_TRUE(targetable->IsDead);
    EXPECT_EQ(targetable->Id, 1);
    Frame();
    EXPECT_TRUE(AutoAim().availableTargets().empty());
}

class PlayerLookAutoAimTest : public test::AssistFixture {};

TEST_F(PlayerLookAutoAimTest, TheLookTakesTheCorrectionOnlyWhileTheOptionIsOn) {
    MakePlayer(kMachinegun);
    auto* look = player->AddComponent<FirstPersonLook>();
    auto* step = player->AddComponent<PlayerLookAutoAim>();
    // Lets the new components run a frame before step->autoAim() is dereferenced.
    Tick();
    step->autoAim()->SetRoomMembers(members.get(), kPlayerId);
    // Not zero, so the checks below compare against the player's own movement instead of against
    // nothing.
    const glm::vec2 input{0.3f, -0.2f};
    GameOptions::SetAutoAim(true);
    EXPECT_EQ(step->CorrectInput(input), input) << "no enemy in view";

    MakeBot(1, {2.5f, -1, 10});  // right and below
    const glm::vec2 corrected = step->CorrectInput(input);
    EXPECT_GT(corrected.x, input.x) << "turns right";
    EXPECT_LT(corrected.y, input.y) << "looks down";
    // Inverting the look flips the sign of vertical input, so the same downward pull must now
    // raise y.
    look->invertY = true;
    EXPECT_GT(step->CorrectInput(input).y, input.y) << "an inverted look is pulled down the other way";
    look->invertY = false;

    // The enemy is still in view, so the unchanged input is down to the option alone.
    GameOptions::SetAutoAim(false);
    EXPECT_EQ(step->CorrectInput(input), input);
}

}  // namespace
}  // namespace zr
