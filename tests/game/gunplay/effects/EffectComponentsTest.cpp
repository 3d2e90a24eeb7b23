// The small components on effect objects: how long each lives, how it fades or blinks, and the
// shadows-only pass of a camera.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/gunplay/effects/BlinkingText.h"
#include "game/gunplay/effects/DecalDestroyer.h"
#include "game/gunplay/effects/Destroy.h"
#include "game/gunplay/effects/DestroyExplosion.h"
#include "game/gunplay/effects/FadeAway.h"
#include "game/gunplay/effects/LightFlickering.h"
#include "game/gunplay/effects/ShadowCastToggler.h"
#include "kit/pool/ObjectPool.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Puts each effect component on a bare object and lets time pass, checking its state shortly
// before and after the moment it should change. The game's types are registered in SetUp. Effects
// that end may destroy their own object, so such objects are watched through handles, while pooled
// ones stay alive and are only switched off. The camera test works within a single frame and looks
// at the scene from inside the draw.
class EffectComponentsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
    }
};

TEST_F(EffectComponentsTest, EachTimedEffectGoesItsLifetimeAfterItsFirstFrame) {
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->AddComponent<DestroyExplosion>()->lifetime = 1;
    GameObject* debris = GameObject::Create("Debris");
    debris->AddComponent<Destroy>()->lifetime = 0.5f;
    GameObject* stain = GameObject::Create("Stain");
    stain->AddComponent<MeshRenderer>();
    stain->AddComponent<FadeAway>();
    // The effects destroy their own objects, after which the raw pointers must not be used. A
    // handle turns false instead, so it can be asked at any time.
    Handle<GameObject> smokeH(smoke), debrisH(debris), stainH(stain);
    const glm::quat start = debris->transform().rotation();
    Run(0.45f);
    EXPECT_TRUE(debrisH);
    EXPECT_NE(debris->transform().rotation(), start) << "debris tumbles";
    Run(0.1f);
    EXPECT_FALSE(debrisH);
    EXPECT_TRUE(smokeH);
    // About 1.05 s in total, just past the smoke's lifetime of 1 s. The debris, with 0.5 s, went
    // in the step before.
    Run(0.5f);
    EXPECT_FALSE(smokeH);
    // Total 5.05 s of a fade that takes 10 s: 1 - 5.05 / 10 is about 0.5. The last run passes 10
    // s, when the stain is removed.
    Run(4);
    EXPECT_NEAR(stain->GetComponent<MeshRenderer>()->color().a, 0.5f, 0.01f) << "half faded after 5 s";
    Run(5);
    EXPECT_FALSE(stainH);
}

TEST_F(EffectComponentsTest, ADecalGoesBackToThePoolAfterItsLifetimeOrIsDestroyedWhenNotPooled) {
    auto* pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
    GameObject* pooled = GameObject::Create("decalc");
    pooled->AddComponent<DecalDestroyer>();
    GameObject* loose = GameObject::Create("decalc");
    // The only difference between the two decals. Both end between 4.9 s and 5.1 s, but this one
    // is destroyed while the other is switched off and put under the pool's transform for later
    // use.
    loose->AddComponent<DecalDestroyer>()->Pooled = false;
    Handle<GameObject> looseH(loose);
    Run(4.9f);
    EXPECT_TRUE(pooled->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &pool->transform());
    EXPECT_FALSE(looseH);
}

TEST_F(EffectComponentsTest, ABlinkingTextStartingHiddenStaysHiddenForHalfASecond) {
    GameObject* object = GameObject::Create("Blink");
    auto* label = object->AddComponent<Label>();
    // Hidden before BlinkingText is added, so that the blinking starts from the hidden state. It
    // then changes every half second: shown by 0.55 s and hidden again by 1.05 s.
    label->SetEnabled(false);
    object->AddComponent<BlinkingText>();
    Run(0.45f);
    EXPECT_FALSE(label->enabled());
    Run(0.1f);
    EXPECT_TRUE(label->enabled());
    Run(0.5f);
    EXPECT_FALSE(label->enabled());
}

TEST_F(EffectComponentsTest, ALightFlickersOnAndOffWithinItsWaits) {
    auto* light = GameObject::Create("Lamp")->AddComponent<Light>();
    auto* flicker = light->gameObject().AddComponent<LightFlickering>();
    flicker->minWaitTime = 0.1f;
    flicker->maxWaitTime = 0.2f;
    int toggles = 0;
    bool was = light->enabled();
    for (int i = 0; i < 120; ++i) {
        Tick();
        if (light->enabled() != was) ++toggles;
        was = light->enabled();
    }
    // 120 ticks are 2 s. Waits of 0.2 s give 10 changes and waits of 0.1 s give 20, and one is
    // allowed on either side because the waits are random and end on whole frames.
    EXPECT_GE(toggles, 9);
    EXPECT_LE(toggles, 21);
}

TEST_F(EffectComponentsTest, WhileItsCameraDrawsTheSceneCastsShadowsOnly) {
    auto* wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
    GameObject* cameraObject = GameObject::Create("WeaponCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* gunModel = GameObject::Create("Gun", &cameraObject->transform())->AddComponent<MeshRenderer>();
    // Added last, because it collects the renderers at this point: the wall must already exist to
    // be counted, and the gun must already be a child of the camera to be left out.
    auto* toggler = cameraObject->AddComponent<ShadowCastToggler>();
    EXPECT_EQ(toggler->collectedCount(), 1) << "its own object's renderers are left out";
    ShadowCastingMode during = ShadowCastingMode::On;
    auto seen = engine->Service<CameraSystem>().onDraw.Scoped([&](Camera& c) {
        // The mode has to be read while this camera draws, since it is back to On by the end of
        // the tick. Other cameras are ignored.
        if (&c == camera) during = wall->shadowCastingMode();
    });
    Tick();
    EXPECT_EQ(during, ShadowCastingMode::ShadowsOnly);
    EXPECT_EQ(wall->shadowCastingMode(), ShadowCastingMode::On);
    EXPECT_EQ(gunModel->shadowCastingMode(), ShadowCastingMode::On);
}

}  // namespace
}  // namespace zr
