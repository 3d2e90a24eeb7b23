// A bot's gun and grenades: magazine, reload time and the pause after a series; a shotgun's
// damage split over its pellets, which together deal the tier's damage; the grenade's lob and
// its throw when out of reach; no grenade from a bot that dies while winding up.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "game/bots/BotController.h"
#include "game/bots/BotGrenadeController.h"
#include "game/bots/BotIKController.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "kit/pool/ObjectPool.h"
#include "kit/projectile/Projectile.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// Arms bots from a tier, lets simulated time run and compares the shots, reload state, damage,
// grenades and hand poses with values worked out from the tier. Shots are counted from the stub
// manager's Fired event, so the count covers its bots together and a test resets it when it starts
// a new measurement. The timing tests depend on short margins around the expected moments, because
// things happen on whole frames.
class BotWeaponsTest : public test::BotArena {
protected:
    void SetUp() override {
        BotArena::SetUp();
        Build(GameMode::TDM, {.withRules = false, .stubBots = true});
        stub->Events.Fired.Subscribe([this](BotController&) { ++shots; });
    }
    // Also points weapon at the new bot's controller, so after a second call it refers to the
    // later bot.
    BotController* Shooter(const BotTier& tier, const glm::vec3& position = {-10, 0, -10}) {
        BotController* bot = SpawnBot(position, 0, Team::Team1, true, nullptr, &tier);
        weapon = bot->WeaponController.Get();
        return bot;
    }
    // A reload lasts the fixed delay plus the lengths of its sounds added together, so changing a
    // clip changes the timing the test expects.
    static float ReloadLength(const BotWeapon& gun) {
        float length = BotWeaponController::ReloadDelay;
        for (const auto& clip : gun.ReloadSounds) length += clip->length();
        return length;
    }
    BotWeaponController* weapon = nullptr;
    int shots = 0;
};

TEST_F(BotWeaponsTest, ATierWithOneBulletReloadsAfterEveryShotForTheDelayAndItsSounds) {
    BotTier tier;
    tier.WeaponId = 8;
    tier.Bullets = 1;
    // Far shorter than the reload, so the reload alone decides when the second shot comes.
    tier.AttackRate = 0.05f;
    Shooter(tier);
    const float reload = ReloadLength(*weapon->weapon());
    // Makes sure the wait below, a tenth of a second short of the reload, is still much longer
    // than the firing interval.
    ASSERT_GT(reload, 0.5f);
    weapon->EnableShooting(true);
    // The first shot leaves on this frame and empties the one-bullet magazine, which starts the
    // reload at once.
    Tick();
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(weapon->isReloading());
    EXPECT_EQ(weapon->bulletsInClip(), 0);
    Run(reload - 0.1f);
    EXPECT_EQ(shots, 1) << "fire requests wait for the reload";
    EXPECT_TRUE(weapon->isReloading());
    Run(0.2f);  // each wait ends on a frame
    EXPECT_EQ(shots, 2) << "fired again as soon as the magazine was full: the interval ran out meanwhile";
    EXPECT_TRUE(weapon->isReloading()) << "and reloads again";
}

TEST_F(BotWeaponsTest, ThePauseFollowsEveryShotPastTheSeriesSize) {
    BotTier tier;
    tier.WeaponId = 8;
    tier.Bullets = 100;
    tier.AttackRate = 0.1f;
    BotController* bot = Shooter(tier);
    // Size 0 pauses after each shot. Size 2 allows three shots before the pause, because it
    // follows the shot past the series size.
    for (int size : {0, 2}) {
        SCOPED_TRACE(size);
        BotBehaviourConfig config;
        config.ShotsSeriesSize = size;
        config.ShotsSeriesInterval = 1;
        weapon->Init(*stub, *bot, config, bot->AnimationController.Get());
        weapon->EnableShooting(true);
        shots = 0;
        // The first shot falls on this frame. For size 2 the next come at about 0.1 and 0.2 s, and
        // the count is taken at 0.25 s.
        Tick();
        // Shots come every 0.1 s; after the (size + 1)-th the next waits a second longer.
        Run(0.1f * static_cast<float>(size) + 0.05f);
        EXPECT_EQ(shots, size + 1);
        // The pause is added to the normal interval: 0.1 + 1 = 1.1 s.
        EXPECT_NEAR(weapon->shotsInterval(), 1.1f, 0.06f);
        // For size 2 this reaches about 1.35 s, just past the fourth shot due at 1.3 s and before
        // a fifth.
        Run(1.1f);
        EXPECT_EQ(shots, size + 2);
        weapon->EnableShooting(false);
        // Longer than the 1.1 s interval, so the next size does not begin with waiting time left
        // over.
        Run(2.0f);
    }
}

TEST_F(BotWeaponsTest, AShotgunsPelletsShareTheTiersDamageAndTogetherDealAllOfIt) {
    BotTier tier;
    tier.WeaponId = 3;  // eight pellets a pull
    tier.Damage = 40;
    tier.Bullets = 6;
    // Long enough that only one pull fits into the 0.3 s run below.
    tier.AttackRate = 5;
    BotController* shooter = Shooter(tier, {-12, 0, -10});
    EXPECT_EQ(weapon->bulletsPerShot(), 8);
    // The tier's 40 is split over the pellets, 40 / 8 = 5 each, before the weapon's own
    // coefficient is applied.
    EXPECT_FLOAT_EQ(weapon->bulletData().Damage, weapon->DamageCoef * 40 / 8);

    BotController* target = SpawnBot({-12, 0, -4}, 180, Team::Team2, false);
    shooter->BehaviourController->TargetController.SetTarget(target->RoomMember);
    Tick();
    weapon->EnableShooting(true);
    Run(0.3f);
    EXPECT_EQ(shots, 1);
    // The target stands six metres straight ahead, so all eight pellets hit and their shares add
    // up to the full 40 times the coefficient.
    EXPECT_FLOAT_EQ(target->HealthController->CurrentHealth(), 100 - 40 * weapon->DamageCoef);
}

TEST_F(BotWeaponsTest, AGrenadeInReachIsLobbedOntoTheTargetAndOneOutOfReachThrownFlat) {
    BotController* bot = Shooter(BotTier{});
    const BotGrenadeController& grenades = *bot->GrenadeController;
    const glm::vec3 from = bot->transform().position();
    const glm::vec3 g = Physics::gravity();
    // Two level targets at 6 and 14 metres, and one about 7 metres away and 2 metres higher.
    for (const glm::vec3& offset : {glm::vec3(6, 0, 0), glm::vec3(0, 0, 14), glm::vec3(5, 2, 5)}) {
        const glm::vec3 v = grenades.GetVelocity(from + offset);
        const glm::vec2 flat(v.x, v.z);
        // Nothing slows the grenade sideways, so flight time is the flat distance divided by the
        // flat speed; the next line puts that time into the equation of motion to find the landing
        // point.
        const float t = glm::length(glm::vec2(offset.x, offset.z)) / glm::length(flat);
        const glm::vec3 landing = from + v * t + 0.5f * g * t * t;
        EXPECT_LT(glm::distance(landing, from + offset), 0.01f) << offset.x << " " << offset.z;
        // At a fixed speed a target in reach can usually be hit by a low or a high arc; this
        // accepts only the high one.
        EXPECT_GT(v.y, glm::length(flat)) << "the high lob, steeper than 45 degrees";
        EXPECT_NEAR(glm::length(v), 14, 0.01f);
    }
    // At a speed of 14 the level range is 196 divided by gravity, about 20 metres at 9.81, so 200
    // is out of reach. The fallback is 14 towards the target plus 0.7 * 14 = 9.8 upwards, about 17
    // in total.
    const glm::vec3 far = grenades.GetVelocity(from + glm::vec3(0, 0, 200));
    EXPECT_LT(glm::distance(far, glm::vec3(0, 0.7f * 14, 14)), 1e-4f);
}

TEST_F(BotWeaponsTest, ABotThatDiesDuringTheWindUpKeepsItsGrenade) {
    auto projectiles = [this] { return engine->FindObjectsOfType<Projectile>().size(); };
    BotController* thrower = Shooter(BotTier{});
    BotController* dying = SpawnBot({10, 0, -10}, 0, Team::Team1, true);
    auto enemy = AddMember({0, 0, -16}, Team::Team2);
    // Both get the same target, so the death is what separates the two throws.
    for (BotController* bot : {thrower, dying}) bot->BehaviourController->TargetController.SetTarget(enemy);
    const int start = thrower->GrenadeController->grenadesAmount();

    thrower->GrenadeController->ThrowGrenade();
    dying->GrenadeController->ThrowGrenade();
    // The death has to fall inside the wind-up: after 0.1 s nothing has been released, and by 0.4
    // s the survivor's grenade is out.
    Run(0.1f);
    dying->Die();
    Run(0.3f);
    EXPECT_EQ(projectiles(), 1u);
    EXPECT_EQ(thrower->GrenadeController->grenadesAmount(), start - 1);
    // The grenade is taken from the stock at release and not when the throw begins, so the dead
    // bot's count is unchanged.
    EXPECT_EQ(dying->GrenadeController->grenadesAmount(), start);
}

TEST_F(BotWeaponsTest, TheLeftHandHoldsALongGunsGripButNotAPistolsAndTheHeadTurnsToASeenTarget) {
    BotTier rifle, pistol;
    rifle.WeaponId = 8;
    pistol.WeaponId = 0;
    BotController* rifleman = Shooter(rifle, {-10, 0, -10});
    BotController* gunman = Shooter(pistol, {10, 0, -10});
    auto enemy = AddMember({-10, 0, 0}, Team::Team2);  // straight ahead of the rifleman
    rifleman->BehaviourController->TargetController.SetTarget(enemy);
    // Set by hand, so the look does not depend on the bot spotting the enemy itself.
    rifleman->BehaviourController->TargetController.TargetIsVisible = true;
    Run(1.0f);
    const auto& hands = rifleman->GetComponent<Animator>()->GetIKState(BotIKController::HandsLayer);
    EXPECT_EQ(hands.goal(AvatarIKGoal::LeftHand).positionWeight, 1);
    EXPECT_LT(glm::distance(hands.goal(AvatarIKGoal::LeftHand).position,
                            rifleman->WeaponController->weapon()->LeftHandPoint->transform().position()),
              1e-3f);
    // The pistol's hand weight stays at zero, which leaves the left hand to the animation.
    EXPECT_EQ(gunman->GetComponent<Animator>()->GetIKState(BotIKController::HandsLayer)
                  .goal(AvatarIKGoal::LeftHand)
                  .positionWeight,
              0);
    const auto& body = rifleman->GetComponent<Animator>()->GetIKState(BotIKController::BodyLayer);
    EXPECT_GT(body.lookAt.weight, 0.9f) << "faded in over the second";
    EXPECT_LT(glm::distance(body.lookAt.position, enemy->AimTarget->transform().position()), 1e-3f);
    // The gunman was given no target, so its head has nothing to turn to.
    EXPECT_EQ(gunman->GetComponent<Animator>()->GetIKState(BotIKController::BodyLayer).lookAt.weight, 0);
}

}  // namespace
}  // namespace zr
