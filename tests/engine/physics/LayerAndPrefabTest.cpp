/*
 * Checks how data files turn into physics settings: layer names into numbers and bit masks, and
 * JSON fields into working colliders and bodies. The prefab test sends each component through the
 * registry, fills its fields and only then attaches it, and casts rays to see that the values
 * reached the physics world as well as the getters. Bad layer names are expected to leave a
 * warning and cost only their own bit.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace zr {
namespace {

using test::PhysicsTest;

TEST(LayerMaskTest, NamesAndMasksComeFromOneTable) {
    struct Case {
        const char* name;
        int layer;
    } cases[] = {
        {"Default", 0},    {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},   {"UI", 5},
        {"Player", 8},     {"Bot", 9},           {"HitBox", 10},        {"Ground", 11}, {"Ragdoll", 12},
        {"Projectile", 13}};
    // Each name is looked up in both directions, so an entry that works one way only is caught.
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    // Layer 3 is a gap between named layers and 40 lies beyond the 32 bits of a mask; both give an
    // empty name.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Player"}), (1 << 0) | (1 << 8));
    LogCapture log;
    // An unknown name is reported and skipped, and the names beside it keep their bits.
    EXPECT_EQ(LayerMask::GetMask({"Bot", "Nothing"}), 1 << 9);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LayerMask::GetMask] Unknown layer: Nothing"));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"HitBox"})).Contains(Layers::HitBox));
    EXPECT_FALSE(LayerMask::DefaultCollides(Layers::HitBox, Layers::Default))
        << "hit boxes are for rays only";
    EXPECT_TRUE(LayerMask::DefaultCollides(Layers::Projectile, Layers::Ground));
}

TEST_F(PhysicsTest, PrefabFieldsBuildColliderAndBody) {
    nlohmann::json fields = nlohmann::json::parse(R"({
        "capsule": {"radius": 0.3, "height": 1.8, "direction": 1, "center": [0, 0.9, 0], "isTrigger": false},
        "body": {"mass": 2.5, "isKinematic": true, "drag": 0.5, "collisionDetectionMode": "Continuous"},
        "mesh": {"vertices": [0, 0, 0, 1, 0, 0, 0, 0, 1], "triangles": [0, 2, 1]},
        "masks": {"byName": ["Default", "Bot"], "byNumber": 5, "bad": ["Bot", "Nowhere"]}
    })");
    GameObject* object = GameObject::Create("Bot");
    // The type name picks both the factory and the loader. The component is returned as its base
    // type, so callers cast it back to what they asked for.
    auto load = [&](const char* type, const char* key) {
        auto component = ComponentRegistry::Create(type);
        ComponentRegistry::Load(type, *component, FieldReader(fields[key], "Bot.json"));
        object->AddComponent(component);  // fields first, then OnEnable, as prefabs do
        return component;
    };
    auto capsule = std::static_pointer_cast<CapsuleCollider>(load("CapsuleCollider", "capsule"));
    auto body = std::static_pointer_cast<Rigidbody>(load("Rigidbody", "body"));
    EXPECT_FLOAT_EQ(capsule->radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    RaycastHit hit;
    // The capsule was attached before the body existed, and the hit must still name that body.
    ASSERT_TRUE(Physics::Raycast({0, 1.7f, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.rigidbody.Get(), body.get());
    // The capsule reaches from y = 0 to 1.8. Were the height measured without the round ends, its
    // top would be at 2.1 and this ray would hit.
    EXPECT_FALSE(Physics::Raycast({0, 1.85f, -5}, {0, 0, 1})) << "height 1.8 is end to end";

    auto mesh = std::static_pointer_cast<MeshCollider>(load("MeshCollider", "mesh"));
    ASSERT_NE(mesh->mesh(), nullptr);
    // Nine numbers make three vertices, and three indices make one triangle.
    EXPECT_EQ(mesh->mesh()->triangleCount(), 1);

    FieldReader masks(fields["masks"], "Bot.json");
    int mask = 0;
    EXPECT_TRUE(LayerMask::Read(masks, "byName", mask));
    EXPECT_EQ(mask, LayerMask::GetMask({"Default", "Bot"}));
    // A number is taken as the finished mask, not as a layer: 5 sets bits 0 and 2.
    EXPECT_TRUE(LayerMask::Read(masks, "byNumber", mask));
    EXPECT_EQ(mask, 5);
    LogCapture log;
    // Reading still succeeds with an unknown name in the list: Bot's bit is kept, and the log
    // names the file the field came from.
    EXPECT_TRUE(LayerMask::Read(masks, "bad", mask));
    EXPECT_EQ(mask, 1 << Layers::Bot);
    EXPECT_TRUE(log.Contains("Bot.json"));
}

}  // namespace
}  // namespace zr
