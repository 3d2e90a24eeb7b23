// What a shot leaves on a wall, as the kit's pool hands it out: a hole a few centimetres across,
// lying flat on the wall, drawn as a dark hole in a rim that fades into the wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/EffectRotations.h"
#include "kit/pool/ObjectPool.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class ShotMarkTest : public test::EngineTest {};

TEST_F(ShotMarkTest, ABulletHoleIsAFewCentimetresAcrossAndFlatOnTheWall) {
    RegisterGameTypes();
    auto* pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    pool->AddTemplate("decalc", "Effects/Decal", 1);
    const glm::vec3 wallNormal{0, 0, -1};
    GameObject* mark = pool->Instantiate("decalc", {2, 1.5f, 4}, LookRotation(wallNormal));
    ASSERT_NE(mark, nullptr);
    const auto renderers = mark->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (const MeshRenderer* hole : renderers) {
        const glm::vec3 size = hole->bounds().size();
        EXPECT_LT(std::max(size.x, size.y), 0.2f) << "not a square metre of black";
        EXPECT_GT(std::min(size.x, size.y), 0.02f);
        EXPECT_LT(size.z, 0.01f) << "flat on the wall";
        // Blended (drawn after the opaque world), so the picture's clear edge shows the wall.
        EXPECT_LT(hole->color().a, 1.0f);
        const auto picture = test::LoadPicture(hole->material().mainTexture);
        ASSERT_TRUE(picture) << "a flat colour is a square, not a hole";
        const std::size_t middle =
            (static_cast<std::size_t>(picture->height / 2) * picture->width + picture->width / 2) * 4;
        EXPECT_LT(picture->pixels[middle], 60) << "a dark hole";
        EXPECT_GT(test::AlphaAt(*picture, 0.5f, 0.5f), 230);
        EXPECT_GT(test::AlphaAt(*picture, 0.5f, 0.3f), 0) << "the rim";
        EXPECT_LT(test::AlphaAt(*picture, 0.5f, 0.3f), test::AlphaAt(*picture, 0.5f, 0.5f)) << "softer than the hole";
        EXPECT_EQ(test::AlphaAt(*picture, 0, 0), 0) << "no square corners";
    }
}

}  // namespace
}  // namespace zr
