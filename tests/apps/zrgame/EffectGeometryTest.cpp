// What the client builds for particles and trails: squares turned to the camera where the
// particles are (in the world, or carried by their emitter), ribbons that run from a trail's
// tail to the object and thin and fade towards the tail, nothing thinner than a pixel or so.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "apps/zrgame/render/EffectGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Checks the generated vertices directly, with no renderer. The view lists the camera's position,
// its right and up directions, and the size of a pixel one metre away, which grows with distance.
class EffectGeometryTest : public test::EngineTest {
protected:
    // Looking along +z from the origin; a pixel spans 2 mm a metre away.
    EffectView view{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.002f};

    // Emits exactly one particle that stays where it was emitted. Equal lower and upper bounds
    // remove the randomness from speed and size, and they must be set before Emit, which creates
    // the particle.
    ParticleSystem* Still(glm::vec3 at, float size, ParticleSystem::SimulationSpace space) {
        GameObject* object = GameObject::Create("Emitter");
        object->transform().SetPosition(at);
        auto* system = object->AddComponent<ParticleSystem>();
        system->startSpeed = {0, 0};
        system->startSize = {size, size};
        system->simulationSpace = space;
        system->Emit(1);
        return system;
    }

    static glm::vec3 Centre(const std::vector<EffectVertex>& v, std::size_t quad) {
        // The first triangle holds two opposite corners (0 and 2).
        return (v[quad * 6].position + v[quad * 6 + 2].position) * 0.5f;
    }
    // Vertices 0 and 1 of a quad are neighbouring corners, so their distance is one side of the
    // square.
    static float Width(const std::vector<EffectVertex>& v, std::size_t quad) {
        return glm::distance(v[quad * 6].position, v[quad * 6 + 1].position);
    }
};

TEST_F(EffectGeometryTest, AParticleIsASquareFacingTheCameraAtItsSizeButNeverBelowAPixelAndAHalf) {
    std::vector<EffectVertex> out;
    // At 2 m a pixel spans 0.004 m and the minimum is 0.006 m, so the size of 0.1 is kept. At 100
    // m a pixel spans 0.2 m, so the second particle is widened from 0.001 to 0.3.
    AppendParticles(*Still({0, 0, 2}, 0.1f, ParticleSystem::SimulationSpace::World), view, out);
    AppendParticles(*Still({0, 0, 100}, 0.001f, ParticleSystem::SimulationSpace::World), view, out);
    // Two particles of two triangles each; the helpers index into this layout, so the count has to
    // hold before they are used.
    ASSERT_EQ(out.size(), 12u);
    for (const EffectVertex& v : out)
        EXPECT_FLOAT_EQ(v.position.z, v.position.z > 50 ? 100.0f : 2.0f) << "flat to the view";
    EXPECT_NEAR(glm::distance(Centre(out, 0), glm::vec3(0, 0, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(Width(out, 0), 0.1f, 1e-5f);
    EXPECT_NEAR(Width(out, 1), 1.5f * 0.002f * 100.0f, 1e-4f) << "a far spark keeps a pixel and a half";
}

TEST_F(EffectGeometryTest, ParticlesOfALocalSystemMoveWithTheirEmitter) {
    ParticleSystem* system = Still({0, 0, 0}, 0.1f, ParticleSystem::SimulationSpace::Local);
    // Moved after the particle was emitted: a particle kept in world space would still be at the
    // origin.
    system->transform().SetPosition({3, 1, 5});
    std::vector<EffectVertex> out;
    AppendParticles(*system, view, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(glm::distance(Centre(out, 0), glm::vec3(3, 1, 5)), 0.0f, 1e-5f);
}

TEST_F(EffectGeometryTest, ATrailRunsFromItsTailToTheObjectThinningAndFadingTowardsTheTail) {
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->transform().SetPosition({-2, 0, 10});
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.2f;
    trail->endWidth = 0.0f;
    trail->minVertexDistance = 0.1f;
    trail->material.color = {1, 0.9f, 0.6f, 0.8f};
    // Four steps of 1 m take the bullet from x = -2 to x = 2, each far longer than
    // minVertexDistance. The move comes after the Tick, so the object ends one step ahead of the
    // last point recorded, and the final stretch has to close that gap.
    for (int i = 0; i < 4; ++i) {
        Tick();
        bullet->transform().Translate({1, 0, 0}, true);
    }
    std::vector<EffectVertex> out;
    AppendTrail(*trail, engine->time().time, view, out);
    ASSERT_EQ(out.size() % 6, 0u);
    ASSERT_EQ(out.size() / 6, trail->points().size()) << "one stretch per point, the last up to the object";
    EXPECT_NEAR(out.back().position.x, 2.0f, 0.11f) << "the ribbon reaches the object";
    // The tail width is the first edge of the first stretch. In the last stretch, size - 4 is its
    // vertex 2 and back() its vertex 5, the two corners at the object.
    const float tailWidth = Width(out, 0),
                headWidth = glm::distance(out[out.size() - 4].position, out.back().position);
    EXPECT_LT(tailWidth, headWidth);
    EXPECT_NEAR(headWidth, 0.2f, 1e-3f);
    EXPECT_LT(out.front().colour.a, out.back().colour.a);
    // The head keeps the full alpha of the material's colour.
    EXPECT_FLOAT_EQ(out.back().colour.a, 0.8f);

    std::vector<EffectVertex> none;
    trail->Clear();
    // Emission is switched off as well, so the cleared trail has no reason to begin a new point at
    // the object.
    trail->emitting = false;
    AppendTrail(*trail, engine->time().time, view, none);
    EXPECT_TRUE(none.empty()) << "a cleared trail draws no line from where it was";
}

}  // namespace
}  // namespace zr
