// How map pieces are told apart: floors, walls, cover and water by tag, name and size.
#include <gtest/gtest.h>

#include "apps/zrgame/render/SurfaceStyle.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class SurfaceStyleTest : public test::EngineTest {};

TEST_F(SurfaceStyleTest, TellsFloorsWallsCoverAndWaterApart) {
    struct Case {
        const char* name;
        const char* tag;
        glm::vec3 scale;
        SurfaceKind kind;
    };
    // The tag alone does not settle the kind: Concrete stands for all of floor, wall and cover
    // here. Slab is 0.3 high over 6 by 6 and counts as floor, Wall_North is 5 high and a wall,
    // Barrier is 0.9 high and cover. Sea is as flat as a floor, but its tag makes it water.
    for (const Case& c : {Case{"Floor", "Concrete", {40, 0.5f, 40}, SurfaceKind::Floor},
                          Case{"Slab", "Concrete", {6, 0.3f, 6}, SurfaceKind::Floor},
                          Case{"Wall_North", "Concrete", {41, 5, 0.5f}, SurfaceKind::Wall},
                          Case{"Crate", "Wood", {1.2f, 1.2f, 1.2f}, SurfaceKind::Cover},
                          Case{"Barrier", "Concrete", {2, 0.9f, 0.4f}, SurfaceKind::Cover},
                          Case{"Sea", "Water", {60, 1, 60}, SurfaceKind::Water}}) {
        GameObject* object = GameObject::Create(c.name);
        object->SetTag(c.tag);
        object->transform().SetLocalScale(c.scale);
        // No mesh is assigned, so the object's scale is the only size StyleOf can go by.
        auto* renderer = object->AddComponent<MeshRenderer>();
        EXPECT_EQ(StyleOf(*renderer).kind, c.kind) << c.name;
    }
}

}  // namespace
}  // namespace zr
