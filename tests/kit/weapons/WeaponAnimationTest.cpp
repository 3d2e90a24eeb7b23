// A first-person weapon's animations timed by the clips of its animator: how long each takes,
// a reload stretched to the reload time, and a bullet-by-bullet reload that hands each bullet
// to the weapon.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "kit/weapons/IAnimatedWeapon.h"
#include "kit/weapons/WeaponAnimation.h"
#include "kit/weapons/WeaponAnimationData.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Stands in for the weapon and records what the animation hands it, so the tests can check both
// the number of bullets and their timing.
struct Loader : IAnimatedWeapon {
    std::vector<double> bullets;  // game time of each bullet
    int finished = 0;
    void AddBullet(int count) override {
        for (int i = 0; i < count; ++i) bullets.push_back(Engine::Current().time().time);
    }
    void FinishShotgunReload() override { ++finished; }
};

class WeaponAnimationTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer");
        // The first entry spells out the pair type, which the bare braces after it take on. Each
        // state has the same name as its clip.
        for (auto [name, length] : {std::pair{"Idle", 1.0f}, {"Draw", 0.6f}, {"Hide", 0.4f}, {"Fire", 0.5f},
                                    {"Reload", 2.0f}, {"StartReload", 0.3f}, {"Insert", 0.4f}, {"AfterReload", 0.5f}})
            controller->AddState(0, name, std::make_shared<AnimationClip>(name, length));
        GameObject* weapon = GameObject::Create("Shotgun");
        data = weapon->AddComponent<WeaponAnimationData>();
        data->DrawSpeed = 2;
        // The animator sits on a child and is never passed to WeaponAnimation, which has to find
        // it below the weapon.
        GameObject::Create("Model", &weapon->transform())->AddComponent<Animator>()->SetController(controller);
        animation = weapon->AddComponent<WeaponAnimation>();
        animation->SetWeapon(&loader);
    }
    WeaponAnimationData* data = nullptr;
    WeaponAnimation* animation = nullptr;
    Loader loader;
};

TEST_F(WeaponAnimationTest, EachAnimationTakesItsClipsLengthAtItsSpeed) {
    // The draw clip lasts 0.6 s and DrawSpeed is 2, so it takes 0.3 s. Hiding keeps its clip's 0.4
    // s, and a state that does not exist has length 0.
    EXPECT_FLOAT_EQ(animation->DrawWeapon(), 0.3f);
    EXPECT_EQ(animation->CurrentState(), "Draw");
    EXPECT_FLOAT_EQ(animation->HideWeapon(), 0.4f);
    EXPECT_FLOAT_EQ(animation->StateLength("Missing"), 0);
    animation->Reload(4.0f);
    // The reload clip is 2 s long, so at normal speed it would be over by now; stretched to 4 s it
    // is only halfway.
    Run(2.0f);
    EXPECT_EQ(animation->CurrentState(), "Reload") << "the reload clip is stretched over four seconds";
}

TEST_F(WeaponAnimationTest, ABulletByBulletReloadHandsOverEachBulletThenFinishes) {
    const double start = Engine::Current().time().time;
    animation->StartShotgunReload(3);
    EXPECT_TRUE(animation->isBulletReloading());
    // StartReload takes 0.3 s and each Insert 0.4 s, so bullets arrive at about 0.7, 1.1 and 1.5
    // s. That leaves a second for the 0.5 s AfterReload.
    Run(2.5f);
    ASSERT_EQ(loader.bullets.size(), 3u);
    EXPECT_NEAR(loader.bullets[0] - start, 0.3 + 0.4, 0.05);
    EXPECT_NEAR(loader.bullets[2] - loader.bullets[1], 0.4, 0.05);
    EXPECT_EQ(loader.finished, 1);
    EXPECT_FALSE(animation->isBulletReloading());
}

TEST_F(WeaponAnimationTest, ACancelledReloadLoadsNoMore) {
    animation->StartShotgunReload(5);
    // Stops between the first bullet at about 0.7 s and the second at about 1.1 s, so the cancel
    // lands in the middle of an insert.
    Run(0.8f);
    animation->CancelReload(true);
    const auto loaded = loader.bullets.size();
    // The whole reload of five would take 0.3 + 5 * 0.4 + 0.5 = 2.8 s, so any bullet still pending
    // would show up in this time.
    Run(3.0f);
    EXPECT_EQ(loader.bullets.size(), loaded);
    // A cancelled reload must not report itself as finished to the weapon.
    EXPECT_EQ(loader.finished, 0);
    EXPECT_EQ(animation->CurrentState(), "Idle");
}

}  // namespace
}  // namespace zr
