// The view kick of a shot: its climb up to the cap, the scope factor, the phases between and
// after shots, and the player's own look taken off what is recentred.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/recoil/CameraEffectsController.h"
#include "game/gunplay/recoil/CameraEffectsTrigger.h"
#include "game/gunplay/recoil/RecoilEffect.h"
#include "game/match/zr_EventHandler.h"
#include "kit/controller/FirstPersonLook.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

struct TestGun : zr_Gun {
    void Aim(bool aiming) { _isAiming = aiming; }
};

class ViewKickTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        GameObject* player = GameObject::Create("Player");
        look = player->AddComponent<FirstPersonLook>();
        look->SetInputSource([this](float) { return input; });
        controller = player->AddComponent<CameraEffectsController>();
        gun = GameObject::Create("Gun", &player->transform())->AddComponent<TestGun>();
        gun->Info = &info;
        info.FireRate = 0.1f;
        RecoilEffectData& d = info.RecoilEffectData;
        d.ViewKickTime = 0.05f;
        d.ViewKickMinPitch = d.ViewKickMaxPitch = 30;  // minutes of arc: half a degree
        d.ViewKickMaxSqrMagnitude = 1;
        d.ScopeFactor = 0.5f;
        d.CenterSpeedBetweenFireRate = 0;  // nothing comes back between shots
        d.CenterSpeedAfterFireRate = 10;
        Tick();
    }
    RecoilEffect& effect() { return *controller->GetEffect<RecoilEffect>(); }
    // One shot, then the frames until the next one.
    void Shoot(int frames = 6) {
        controller->StartEffect<RecoilEffect>(*gun);
        Tick(frames);
    }
    FirstPersonLook* look = nullptr;
    CameraEffectsController* controller = nullptr;
    TestGun* gun = nullptr;
    zr_GunInfo info;
    glm::vec2 input{0.0f};  // the player's look this frame (x yaw, y pitch)
};

TEST_F(ViewKickTest, EachShotClimbsHalfADegreeUntilTheKickHeldPassesTheCapThenOnlySways) {
    info.RecoilEffectData.ViewKickMinYaw = info.RecoilEffectData.ViewKickMaxYaw = 6;
    const float expected[] = {-0.5f, -1.0f, -1.0f, -1.0f};
    for (int shot = 0; shot < 4; ++shot) {
        Shoot();
        EXPECT_NEAR(effect().rotation().x, expected[shot], 1e-3f) << "shot " << shot + 1;
        EXPECT_NEAR(effect().rotation().y, 0.1f * (shot + 1), 1e-3f) << "the yaw keeps adding";
    }
    EXPECT_NEAR(look->Pitch(), -1.0f, 1e-3f) << "the look took the kick";
}

TEST_F(ViewKickTest, EveryShotOfTheGunStartsTheKickThroughItsTrigger) {
    controller->gameObject().AddComponent<CameraEffectsTrigger>();
    Tick();
    EXPECT_FALSE(effect().IsActive);
    zr_EventHandler::CallFiredEvent(gun);
    EXPECT_TRUE(effect().IsActive);
    Tick(4);
    EXPECT_NEAR(look->Pitch(), -0.5f, 1e-3f);
}

TEST_F(ViewKickTest, AnAimedShotKicksByTheScopeFactor) {
    for (bool aimed : {false, true}) {
        gun->Aim(aimed);
        const float before = look->Pitch();
        Shoot(4);
        EXPECT_NEAR(look->Pitch() - before, aimed ? -0.25f : -0.5f, 1e-3f)
            << (aimed ? "aimed" : "from the hip");
        Tick(120);
    }
}

TEST_F(ViewKickTest, AGunFiringFasterThanTheKickSkipsTheReturnBetweenShots) {
    struct Case {
        float fireRate;
        RecoilEffect::Direction after;
    };
    info.RecoilEffectData.CenterSpeedBetweenFireRate = 10;
    for (const Case& c :
         {Case{0.03f, RecoilEffect::Direction::Compensation}, Case{0.2f, RecoilEffect::Direction::Return}}) {
        info.FireRate = c.fireRate;
        Shoot(4);  // 0.067 s: the kick of 0.05 s is over
        EXPECT_EQ(effect().direction(), c.after) << c.fireRate;
        Tick(120);
        EXPECT_FALSE(effect().IsActive);
    }
}

TEST_F(ViewKickTest, ALookAlongTheKickAtLeastAsLongLeavesNothingToRecentre) {
    struct Case {
        float playerPitch;  // the player's own look in one frame after the kick, degrees
        float finalPitch;
    };
    // Without it the view comes back level; a look of 0.6 degrees up takes the whole kick off,
    // so the view stays where the kick and the look took it.
    for (const Case& c : {Case{0, 0}, Case{0.6f, -1.1f}}) {
        SCOPED_TRACE(c.playerPitch);
        look->SetLook(0, 0);
        Shoot(4);
        input = {0, c.playerPitch};  // up is positive for the input, negative for the look
        Tick();
        input = {0, 0};
        Tick(120);
        EXPECT_NEAR(look->Pitch(), c.finalPitch, 0.02f);
        EXPECT_NEAR(glm::length(effect().rotation()), 0, 1e-3f);
    }
}

}  // namespace
}  // namespace zr
