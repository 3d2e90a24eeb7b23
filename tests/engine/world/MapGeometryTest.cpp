/*
 * Collects the colliders below a map's root into one triangle mesh for navigation and checks which
 * pieces go in and which way their faces point. The tests build small maps out of scaled boxes,
 * spheres and a mesh, call MapGeometry::Collect, and read the triangle count, the bounds and
 * single triangles. Triangles follow the order in which the pieces were made, at 12 for a box, and
 * the tests rely on that to find the part they want.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/MapGeometry.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// A mask with one bit for each layer. HitBox is left out, which is what keeps that piece out of
// the result.
constexpr int kStatic = (1 << Layers::Default) | (1 << Layers::Ground);

class MapGeometryTest : public test::EngineTest {
protected:
    // Position and scale are relative to the parent. A new box collider is a unit cube, so the
    // scale is also the size of the box.
    GameObject* Piece(const char* name, Transform* parent, int layer, glm::vec3 position,
                      glm::vec3 scale = glm::vec3(1)) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLayer(layer);
        object->transform().SetLocalPosition(position);
        object->transform().SetLocalScale(scale);
        return object;
    }
    GameObject* root = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Map");
    }
};

// Follows the right-hand rule over the stored index order, so swapping two indices turns the
// result around. A triangle without area has no direction and would give NaN.
glm::vec3 Normal(const NavMeshGeometry& g, int triangle) {
    const glm::vec3& a =
        g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(triangle * 3)])];
    const glm::vec3& b =
        g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(triangle * 3 + 1)])];
    const glm::vec3& c =
        g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(triangle * 3 + 2)])];
    return glm::normalize(glm::cross(b - a, c - a));
}

TEST_F(MapGeometryTest, TakesSolidStaticCollidersOnTheChosenLayersOnly) {
    Piece("Floor", &root->transform(), Layers::Ground, {0, -0.5f, 0}, {20, 1, 20})
        ->AddComponent<BoxCollider>();
    GameObject* wall = Piece("Wall", &root->transform(), Layers::Default, {5, 1, 0}, {2, 2, 4});
    wall->transform().SetLocalEulerAngles({0, 90, 0});
    wall->AddComponent<BoxCollider>();
    Piece("Rock", &root->transform(), Layers::Default, {-8, 0, -8})->AddComponent<SphereCollider>();
    Piece("Trigger", &root->transform(), Layers::Default, {0, 0, 0})
        ->AddComponent<BoxCollider>()
        ->SetIsTrigger(true);
    GameObject* barrel = Piece("Barrel", &root->transform(), Layers::Default, {0, 0, 0});
    barrel->AddComponent<Rigidbody>();
    barrel->AddComponent<BoxCollider>();
    // This piece and the inactive one after it are passed over without being counted: the
    // statistics cover five of the seven pieces, 3 taken and 2 skipped.
    Piece("HitBox", &root->transform(), Layers::HitBox, {0, 0, 30})->AddComponent<BoxCollider>();
    GameObject* hidden = Piece("Hidden", &root->transform(), Layers::Default, {0, 0, -30});
    hidden->AddComponent<BoxCollider>();
    hidden->SetActive(false);

    MapGeometry::Stats stats;
    NavMeshGeometry g = MapGeometry::Collect(*root, kStatic, &stats);
    EXPECT_EQ(stats.colliders, 3) << "floor, wall and the sphere as a box";
    EXPECT_EQ(stats.skipped, 2) << "the trigger and the rigid body";
    // Three shapes of 12 triangles each.
    EXPECT_EQ(g.triangleCount(), 36);
    EXPECT_NEAR(g.boundsMax().x, 10.0f, 1e-4f);
    EXPECT_NEAR(g.boundsMin().z, -10.0f, 1e-4f) << "nothing from the hidden piece at z -30";
    EXPECT_NEAR(g.boundsMax().y, 2.0f, 1e-4f) << "the wall's top";
    // The wall turned a quarter: its 4 m length now runs along x from 3 to 7.
    float wallMinX = 1e9f;
    // Triangles 12 to 23 are the wall, the second piece made, with three indices to a triangle.
    // Unturned it would start at x = 4, because it is just 2 wide.
    for (std::size_t i = 12 * 3; i < 24 * 3; ++i)
        wallMinX = std::min(wallMinX, g.vertices[static_cast<std::size_t>(g.indices[i])].x);
    EXPECT_NEAR(wallMinX, 3.0f, 1e-4f);
}

TEST_F(MapGeometryTest, FloorsFaceUpEvenUnderAMirroringParent) {
    GameObject* mirror = Piece("Mirror", &root->transform(), Layers::Default, {0, 0, 0}, {-1, 1, 1});
    // Local x = 2 under a scale of -1 lands at x = -2 in the world, which is the centre used in
    // the check on the faces.
    Piece("Box", &mirror->transform(), Layers::Default, {2, 0, 0})->AddComponent<BoxCollider>();
    auto mesh = std::make_shared<TriangleMesh>();
    // Mirroring x reverses the winding: the second edge turns from (1, 0, 0) to (-1, 0, 0) and the
    // normal from up to down. Collect has to swap the order back, or the floor would face the
    // ground.
    mesh->AddTriangle({0, 1, 0}, {0, 1, 1}, {1, 1, 0});  // faces up as given
    Piece("Ramp", &mirror->transform(), Layers::Default, {0, 0, 0})
        ->AddComponent<MeshCollider>()
        ->SetMesh(mesh);

    NavMeshGeometry g = MapGeometry::Collect(*root, kStatic);
    ASSERT_EQ(g.triangleCount(), 13);
    for (int t = 0; t < 12; ++t) {
        const glm::vec3 n = Normal(g, t);
        const glm::vec3 a = g.vertices[static_cast<std::size_t>(g.indices[static_cast<std::size_t>(t * 3)])];
        // The vector from the box's centre to a corner of the face has a positive dot product with
        // the normal just when the face looks outwards.
        EXPECT_GT(glm::dot(n, a - glm::vec3(-2, 0, 0)), 0.0f) << "box face " << t << " points outwards";
    }
    EXPECT_GT(Normal(g, 12).y, 0.99f) << "the mesh's floor still faces up";
}

}  // namespace
}  // namespace zr
