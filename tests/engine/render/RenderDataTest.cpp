/*
 * Checks the box arithmetic behind renderer bounds, then the bounds and visibility of mesh
 * renderers, and finally how render components take their settings from JSON. The loading test
 * follows the path of a prefab: a component is created by type name, attached to an object, and
 * then filled from a field reader. A bad value there must leave the default in place and name the
 * source file in the log.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class RendererTest : public test::EngineTest {};

TEST(BoundsTest, GrowsAndTestsLikeABox) {
    // The arguments are centre and full size, so this box runs from -1 to 1 on each axis.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1})) << "edges are inside";
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Only the upper x limit moves, from 1 to 3. The centre shifts to 1 because the box is no
    // longer symmetric about the origin.
    b.Encapsulate(glm::vec3(3, 0, 0));
    EXPECT_EQ(b.min(), glm::vec3(-1, -1, -1));
    EXPECT_EQ(b.max(), glm::vec3(3, 1, 1));
    EXPECT_EQ(b.center, glm::vec3(1, 0, 0));
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.max().y, 5.5f);
    // The other box starts at x = 4 - 1 = 3, exactly where this one ends, and touching counts as
    // intersecting. The next one starts at 3.5 and misses.
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(b.Intersects(Bounds({4.5f, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), glm::vec3(3, 0, 0));
    // The nearest point is at x = 3, a distance of 2, and the result is its square.
    EXPECT_EQ(b.SqrDistance({5, 0, 0}), 4.0f);
    // The amount is added to the full size, not to each side: 4 + 2 = 6.
    b.Expand(2.0f);
    EXPECT_EQ(b.size().x, 6.0f);
}

TEST_F(RendererTest, MeshRendererBoundsFollowTheTransform) {
    GameObject* object = GameObject::Create("Crate");
    object->transform().SetPosition({1, 2, 3});
    object->transform().SetLocalScale({2, 1, 1});
    // The scale makes the unit cube 2 long on its own x, and the quarter turn lays that side along
    // world z. The world box thus has half sizes of 0.5 on x and 1 on z.
    object->transform().SetEulerAngles({0, 90, 0});
    auto* renderer = object->AddComponent<MeshRenderer>();
    Bounds cube = renderer->bounds();
    EXPECT_NEAR(glm::distance(cube.center, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(cube.extents.x, 0.5f, 1e-5f) << "the long axis turned onto z";
    EXPECT_NEAR(cube.extents.z, 1.0f, 1e-5f);
    renderer->SetPrimitive(PrimitiveType::Capsule);
    // The capsule is 2 tall, and the turn about y leaves its height alone.
    EXPECT_NEAR(renderer->bounds().extents.y, 1.0f, 1e-5f);
    // Mesh bounds are given in the object's own space, so the centre lies 0.5 above the object's
    // height of 2.
    renderer->SetMesh("Models/Barrel", Bounds({0, 0.5f, 0}, {1, 1, 1}));
    EXPECT_NEAR(renderer->bounds().center.y, 2.5f, 1e-5f);
    EXPECT_TRUE(renderer->isVisible());
    // A renderer that only casts shadows counts as not visible, although it is still enabled.
    renderer->SetShadowCastingMode(ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(renderer->isVisible());
}

TEST_F(RendererTest, RenderComponentsReadTheirPrefabFields) {
    nlohmann::json fields = nlohmann::json::parse(R"({
        "camera": {"fieldOfView": 45, "nearClipPlane": 0.1, "farClipPlane": 300, "depth": 2},
        "renderer": {"primitive": "Sphere", "color": [1, 0, 0], "material": "Metal", "shadowCastingMode": "TwoSided"},
        "light": {"type": "Spot", "intensity": 2, "range": 15, "spotAngle": 50},
        "broken": {"primitive": "Teapot"}
    })");
    GameObject* object = GameObject::Create("Thing");
    // The component is attached before its fields are read. The callers' static casts are
    // unchecked, so the type name passed here must match the type they cast to.
    auto load = [&](const char* type, const char* key) {
        auto component = ComponentRegistry::Create(type);
        object->AddComponent(component);
        ComponentRegistry::Load(type, *component, FieldReader(fields[key], "Test.json"));
        return component;
    };
    auto camera = std::static_pointer_cast<Camera>(load("Camera", "camera"));
    EXPECT_EQ(camera->fieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.1f);
    EXPECT_EQ(camera->farClipPlane(), 300.0f);
    EXPECT_EQ(camera->depth(), 2.0f);
    auto renderer = std::static_pointer_cast<MeshRenderer>(load("MeshRenderer", "renderer"));
    EXPECT_EQ(renderer->primitive(), PrimitiveType::Sphere);
    // The JSON gives three colour channels, and the missing alpha becomes 1.
    EXPECT_EQ(renderer->color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(renderer->material().name, "Metal");
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::TwoSided);
    auto light = std::static_pointer_cast<Light>(load("Light", "light"));
    EXPECT_EQ(light->type(), LightType::Spot);
    EXPECT_EQ(light->intensity(), 2.0f);
    EXPECT_EQ(light->range(), 15.0f);
    EXPECT_EQ(light->spotAngle(), 50.0f);

    // Capturing starts after the valid loads, so the message found below comes from the broken
    // entry.
    LogCapture log;
    auto broken = std::static_pointer_cast<MeshRenderer>(load("MeshRenderer", "broken"));
    EXPECT_EQ(broken->primitive(), PrimitiveType::Cube) << "an unknown primitive keeps the default";
    EXPECT_TRUE(log.Contains("Test.json"));
}

}  // namespace
}  // namespace zr
