// The hands' push on a shot and the camera's shakes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/recoil/CameraShaker.h"
#include "game/gunplay/recoil/HandsShakeTrigger.h"
#include "game/gunplay/recoil/HandsShaker.h"
#include "game/match/zr_EventHandler.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Steps the hands' push and the camera's shake through their frames, checking how far they go and
// that they settle at rest. The small gun type lets a test set the aiming flag directly, which
// decides the offset the hands use. The push is started either by a call to the shaker or by the
// fired event through the trigger; the camera's shake is started by an event with a key.
struct TestGun : zr_Gun {
    void Aim(bool aiming) { _isAiming = aiming; }
};

class ShakeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        hands = GameObject::Create("hands")->AddComponent<HandsShaker>();
        // The rest position is not zero, so hands reset to the origin instead of to their own
        // place would be noticed.
        hands->transform().SetLocalPosition({0, 0, 0.3f});
        gun = GameObject::Create("Gun")->AddComponent<TestGun>();
        gun->handsShakerData = std::make_shared<HandsShakerData>();
        *gun->handsShakerData = {10, 5, 0.05f, 0.02f};  // 0.1 s forward, 0.2 s back
        Tick();
    }
    float Z() const { return hands->transform().localPosition().z - 0.3f; }
    HandsShaker* hands = nullptr;
    TestGun* gun = nullptr;
};

TEST_F(ShakeTest, TheHandsGoForwardByTheOffsetAndBackExactly) {
    // The aimed push follows the other on the same hands, so any error left by the first return
    // would show in the second.
    for (bool aimed : {false, true}) {
        gun->Aim(aimed);
        hands->Shake(*gun);
        float furthest = Z();
        // 30 frames are 0.5 s, longer than the whole push of 0.3 s; frame 3, at about 0.07 s, is
        // still on the way forward.
        for (int frame = 0; frame < 30; ++frame) {
            Tick();
            furthest = std::max(furthest, Z());
            if (frame == 3) {
                EXPECT_TRUE(hands->_inProgress);
            }
        }
        EXPECT_NEAR(furthest, aimed ? 0.02f : 0.05f, 1e-6f);
        EXPECT_NEAR(Z(), 0, 1e-6f);
        EXPECT_FALSE(hands->_inProgress);
    }
}

TEST_F(ShakeTest, TheTriggerShakesTheHandsOfAGunThatUsesTheShakerOnly) {
    GameObject::Create("Player")->AddComponent<HandsShakeTrigger>();
    // The argument false keeps the local position, which is what Z() measures.
    hands->transform().SetParent(&gun->transform(), false);  // the model, the gun's first child
    Tick();
    zr_EventHandler::CallFiredEvent(gun);
    Tick(2);
    EXPECT_EQ(Z(), 0) << "this gun plays its fire animation instead";
    gun->useHandsShaker = true;
    zr_EventHandler::CallFiredEvent(gun);
    Tick(2);
    EXPECT_GT(Z(), 0);
}

TEST_F(ShakeTest, AShotDuringAShakeSnapsTheHandsBackFirst) {
    hands->Shake(*gun);
    Tick(2);
    EXPECT_GT(Z(), 0.02f);
    // The new push starts from rest and not from where the first one stood, so quick shots cannot
    // add up and carry the hands away.
    hands->Shake(*gun);
    EXPECT_NEAR(Z(), 0, 1e-6f) << "back in one frame";
    Run(0.5f);
    EXPECT_NEAR(Z(), 0, 1e-6f);
}

TEST_F(ShakeTest, TheCameraShakesUnderAKeyForItsDurationAndSettlesBack) {
    auto* shaker = GameObject::Create("Camera")->AddComponent<CameraShaker>();
    const glm::quat rest = shaker->transform().localRotation();
    ShakerPresent preset;
    preset.Duration = 0.5f;
    preset.amplitude = 2;
    zr_EventHandler::DoPlayerCameraShake(1, preset, "damage");
    zr_EventHandler::DoPlayerCameraShake(1, preset, "damage");
    EXPECT_EQ(shaker->runningCount(), 1) << "the same key restarts the shake";
    // A different key runs beside the first, so two shakes are added together from here on.
    zr_EventHandler::DoPlayerCameraShake(1, preset, "shakerKey");
    float strongest = 0;
    for (int i = 0; i < 20; ++i) {
        Tick();
        strongest = std::max(strongest, glm::length(shaker->offset()));
    }
    EXPECT_GT(strongest, 0.1f);
    // Two shakes of amplitude 2 reach 4 together; the bound of 6 leaves half as much again.
    EXPECT_LT(strongest, 2 * 2 * 1.5f);
    Run(0.5f);
    EXPECT_EQ(shaker->runningCount(), 0);
    // The dot product of two equal unit quaternions is 1, so this compares the whole rotation at
    // once.
    EXPECT_NEAR(glm::dot(shaker->transform().localRotation(), rest), 1, 1e-5f);
}

}  // namespace
}  // namespace zr
