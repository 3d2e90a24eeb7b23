// Emitters as data: what a cycle emits, how long particles live and where they go, and trails.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    // Equal lower and upper lifetimes make every particle live exactly half a second, so tests can
    // tell when the last one dies. The cap is far above what the tests emit, except where a test
    // lowers it.
    ParticleSystem* Emitter() {
        auto* system = GameObject::Create("Emitter")->AddComponent<ParticleSystem>();
        system->startLifetime = {0.5f, 0.5f};
        system->maxParticles = 1000;
        return system;
    }
};

TEST_F(ParticleSystemTest, ACycleEmitsItsBurstsAndItsRateThenStops) {
    ParticleSystem* smoke = Emitter();
    smoke->duration = 1;
    smoke->rateOverTime = 30;
    smoke->bursts = {{0, 5}, {0.5f, 10}};
    smoke->Play();
    EXPECT_EQ(smoke->emittedCount(), 5) << "the burst at 0 comes with Play";
    // Sixty steps make up the one second duration. The extra step carries the emitter past its end
    // even if the summed floats fall slightly short.
    for (int i = 0; i < 61; ++i) smoke->Simulate(1.0f / 60);
    // Both bursts plus 30 per second for one second make 45. The margin of one allows for a
    // fraction of a particle at the end of the cycle.
    EXPECT_NEAR(static_cast<double>(smoke->emittedCount()), 5 + 10 + 30, 1);
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_TRUE(smoke->IsAlive()) << "the last particles are still in the air";
    smoke->Simulate(0.5f);
    EXPECT_FALSE(smoke->IsAlive());
    EXPECT_EQ(smoke->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ALoopingEmitterBurstsEveryCycleUntilStopped) {
    ParticleSystem* flash = Emitter();
    flash->duration = 0.25f;
    flash->looping = true;
    flash->bursts = {{0, 3}};
    flash->Play();
    // Each step is one whole cycle. The burst from Play and one at each of the four cycle starts
    // give 5 × 3 = 15.
    for (int i = 0; i < 4; ++i) flash->Simulate(0.25f);
    EXPECT_EQ(flash->emittedCount(), 15);
    flash->Stop();
    flash->Simulate(0.25f);
    EXPECT_EQ(flash->emittedCount(), 15);
    // Playing again brings the burst at 0, so there are live particles for the clearing stop to
    // remove.
    flash->Play();
    flash->Stop(true);
    EXPECT_EQ(flash->particleCount(), 0) << "a stop that clears takes the live particles too";
}

TEST_F(ParticleSystemTest, ParticlesLeaveInsideTheConeAlongTheEmitterAndFallWithGravity) {
    ParticleSystem* shells = Emitter();
    shells->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0, 90, 0))));  // +z turned to +x
    shells->coneAngle = 20;
    shells->startSpeed = {2, 2};
    shells->gravityModifier = 1;
    // Emit works without Play. The speeds are checked before any Simulate call, while gravity has
    // not yet changed them.
    shells->Emit(50);
    for (const Particle& p : shells->particles()) {
        const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), glm::vec3(1, 0, 0))));
        EXPECT_LE(angle, 20.01f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    }
    const float before = shells->particles().front().velocity.y;
    shells->Simulate(0.1f);
    // A tenth of a second at 9.81 with a modifier of 1 takes 0.981 from the vertical speed.
    EXPECT_NEAR(shells->particles().front().velocity.y, before - 0.981f, 1e-4f);
}

TEST_F(ParticleSystemTest, ColourAndSizeRunOverALifeAndTheCapHolds) {
    ParticleSystem* dust = Emitter();
    dust->startColor = {1, 1, 1, 1};
    dust->endColor = {1, 1, 1, 0};
    dust->startSize = {0.2f, 0.2f};
    dust->sizeOverLifetime = 3;
    dust->maxParticles = 4;
    // Six of the ten requested particles are dropped because the cap is 4.
    dust->Emit(10);
    EXPECT_EQ(dust->particleCount(), 4);
    // This is half of the 0.5 s lifetime. Alpha is half way from 1 to 0, and the size factor is
    // half way from 1 to 3, so 0.2 × 2 = 0.4.
    dust->Simulate(0.25f);
    EXPECT_NEAR(dust->particles().front().color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(dust->particles().front().size, 0.4f, 1e-4f);
}

TEST_F(ParticleSystemTest, AnEmitterThatPlaysOnAwakeRestartsEachTimeItIsEnabled) {
    GameObject* object = GameObject::Create("Impact");
    auto* impact = object->AddComponent<ParticleSystem>();
    impact->playOnAwake = true;
    impact->bursts = {{0, 4}};
    // The flag and the burst are set after the component was added, so the object is switched off
    // and on to enable it with these settings.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(impact->emittedCount(), 4);
    object->SetActive(false);
    object->SetActive(true);
    // The emitted count runs on across restarts: 4 from the first enabling and 4 from the second.
    EXPECT_EQ(impact->emittedCount(), 8);
}

TEST_F(ParticleSystemTest, ATrailKeepsRecentPositionsForItsTime) {
    auto* trail = GameObject::Create("Tracer")->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    trail->minVertexDistance = 0.5f;
    // Each frame moves the trail by 1, above the 0.5 minimum distance, so each can add a point. A
    // tenth of a second spans six frames, which makes at most seven points with both ends counted.
    for (int i = 0; i < 12; ++i) {
        trail->transform().SetPosition({static_cast<float>(i), 0, 0});
        Tick(1, 1.0f / 60);
    }
    ASSERT_FALSE(trail->points().empty());
    EXPECT_LE(trail->points().size(), 7u) << "points older than the trail's time are gone";
    EXPECT_EQ(trail->points().back().position, glm::vec3(11, 0, 0));
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

}  // namespace
}  // namespace zr
