// What a shot leaves on a wall, as the kit's pool hands it out: a hole a few centimetres across,
// lying flat on the wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "game/GameTypes.h"
#include "game/weapons/gun/EffectRotations.h"
#include "kit/pool/ObjectPool.h"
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
    }
}

}  // namespace
}  // namespace zr
