/*
 * Checks how a camera maps between world, viewport and screen, and how the set of cameras is
 * ordered. The projection tests place a camera, project points whose pixels can be worked out by
 * hand, and run the results back through rays and inverse calls. Screen points count pixels from
 * the bottom-left corner and carry the distance along the view direction in z. The last two tests
 * use several cameras at once, where tag, depth and enable order decide which is main and when
 * each one renders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

constexpr float kEps = 1e-3f;

class CameraTest : public test::EngineTest {
protected:
    // With the default arguments the camera sits at the origin and looks along +z, so tests put
    // visible targets at positive z.
    Camera* MakeCamera(const std::string& name, const glm::vec3& position = {0, 0, 0},
                       const glm::vec3& euler = {0, 0, 0}) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();  // 60° vertical, 1280 × 720
    }
};

// The tolerance applies to each axis separately, and the text names the failing case when several
// share a loop.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

TEST_F(CameraTest, ProjectsKnownPointsToTheScreen) {
    Camera* camera = MakeCamera("Eye");
    // Half of the 60° vertical angle gives tan(30°) × 10, about 5.77 m from the centre to the top
    // edge. The 16:9 aspect widens that to about 10.26 m on the right.
    const float up = std::tan(glm::radians(30.0f)) * 10.0f;  // top edge 10 m ahead
    const float right = up * 1280.0f / 720.0f;
    struct Case {
        glm::vec3 world, screen;
        const char* what;
    } cases[] = {
        {{0, 0, 10}, {640, 360, 10}, "straight ahead is the centre"},
        {{right, up, 10}, {1280, 720, 10}, "top-right corner"},
        {{-right, -up, 10}, {0, 0, 10}, "bottom-left corner is the origin"},
        {{right / 2, 0, 10}, {960, 360, 10}, "half way to the right edge"},
        {{0, 0, -5}, {640, 360, -5}, "behind the camera: negative depth"},
    };
    for (const Case& c : cases) ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, kEps, c.what);
    // Only x and y are normalised. The depth stays 10, in world units.
    ExpectNear(camera->WorldToViewportPoint({right, 0, 10}), {1, 0.5f, 10}, kEps, "viewport runs 0..1");
}

TEST_F(CameraTest, FollowsItsTransformAndPixelSize) {
    Camera* camera = MakeCamera("Eye", {5, 2, 0}, {0, 90, 0});  // looking along +x
    // The point is 15 - 5 = 10 ahead of the camera at its own height, so it lands in the centre
    // with depth 10.
    ExpectNear(camera->WorldToScreenPoint({15, 2, 0}), {640, 360, 10}, kEps, "ahead");
    EXPECT_GT(camera->WorldToScreenPoint({15, 2, -1}).x, 640.0f) << "-z is to the right when facing +x";
    camera->SetPixelSize(800, 800);
    EXPECT_NEAR(camera->aspect(), 1.0f, 1e-6f);
    ExpectNear(camera->WorldToScreenPoint({15, 2, 0}), {400, 400, 10}, kEps, "new centre");
    // An explicit aspect overrides the one that follows from the pixel size, until ResetAspect
    // brings back 800 / 800 = 1.
    camera->SetAspect(2.0f);
    EXPECT_NEAR(camera->aspect(), 2.0f, 1e-6f);
    camera->ResetAspect();
    EXPECT_NEAR(camera->aspect(), 1.0f, 1e-6f);
}

TEST_F(CameraTest, ScreenPointToRayInvertsWorldToScreenPoint) {
    Camera* camera = MakeCamera("Eye", {1, 1.7f, -3}, {12, 40, 3});
    camera->SetFieldOfView(50.0f);
    for (glm::vec3 world : {glm::vec3(4, 1, 5), glm::vec3(-2, 3, 20), glm::vec3(10, 0, 2)}) {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        // A ray only runs forward, so the round trip below makes sense only for points in front of
        // the camera.
        ASSERT_GT(screen.z, 0.0f);
        Ray ray = camera->ScreenPointToRay(screen);
        glm::vec3 toPoint = world - ray.origin;
        // Taking away the part of toPoint that lies along the ray leaves the perpendicular part,
        // whose length is the distance from the point to the ray. This needs a direction of unit
        // length.
        glm::vec3 offLine = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(offLine), 1e-3f);
        // The offset is measured along the forward axis, not as a plain distance, because rays
        // away from the centre start further from the camera while still on the near plane.
        EXPECT_NEAR(glm::dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                    camera->nearClipPlane(), 1e-4f)
            << "rays start on the near plane";
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f, "screen point with depth goes back");
    }
    Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(centre.direction, camera->transform().forward(), 1e-5f, "the centre ray looks forward");
}

TEST_F(CameraTest, ProjectsBoundsToAScreenRectangle) {
    Camera* camera = MakeCamera("Eye");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);  // 10 m tall, 17.8 m wide
    ScreenRect rect;
    // 720 pixels over 10 m make 72 pixels per metre. The 2 m box is therefore 144 pixels wide and
    // starts 72 pixels left of and below the centre, at (568, 288).
    ASSERT_TRUE(camera->TryProjectBounds(Bounds({0, 0, 10}, {2, 2, 2}), rect));
    EXPECT_NEAR(rect.x, 640.0f - 72.0f, kEps);
    EXPECT_NEAR(rect.y, 360.0f - 72.0f, kEps);
    EXPECT_NEAR(rect.width, 144.0f, kEps);
    EXPECT_NEAR(rect.height, 144.0f, kEps);
    // Flipping measures y from the top: the upper edge is at 288 + 144 = 432, so the result is 720
    // - 432 = 288. It equals the unflipped y because the box is centred.
    EXPECT_NEAR(rect.FlippedY(720).y, 720.0f - 432.0f, kEps);

    camera->SetOrthographic(false);
    Bounds box({0, 0, 10}, {2, 2, 2});
    ASSERT_TRUE(camera->TryProjectBounds(box, rect));
    // In perspective the corner at depth 9 lies about 69 pixels above the centre and the one at
    // depth 11 about 57, so the near face sets the rectangle.
    glm::vec3 nearCorner = camera->WorldToScreenPoint({1, 1, 9});  // the near face spans the widest
    EXPECT_NEAR(rect.x + rect.width, nearCorner.x, kEps);
    EXPECT_NEAR(rect.y + rect.height, nearCorner.y, kEps);
    EXPECT_TRUE(rect.Contains({640, 360}));
    // Recognisable values show that a failed projection leaves the output argument as it was.
    ScreenRect untouched{1, 2, 3, 4};
    EXPECT_FALSE(camera->TryProjectBounds(Bounds({0, 0, -10}, {2, 2, 2}), untouched));
    EXPECT_EQ(untouched, (ScreenRect{1, 2, 3, 4}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera("Weapon");
    other->SetDepth(1.0f);
    // An enabled camera without the tag does not count as main.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("Player");
    first->gameObject().SetTag("MainCamera");
    Camera* second = MakeCamera("Kill");
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Enabling again puts the camera at the end of the enable order, so it does not regain its
    // place as main.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second) << "enable order decides";
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{second, first, other}))
        << "by depth, then enable order";
}

TEST_F(CameraTest, RaisesRenderEventsEveryFrameInDepthOrder) {
    std::vector<std::string> calls;
    Camera* back = MakeCamera("Back");
    back->SetDepth(-1.0f);
    Camera* front = MakeCamera("Front");
    // The front camera subscribes first, so the expected order can only come from depth, not from
    // subscription.
    for (Camera* camera : {front, back}) {
        camera->onPreRender.Subscribe([&](Camera& c) { calls.push_back("pre " + c.gameObject().name()); });
        camera->onPostRender.Subscribe([&](Camera& c) { calls.push_back("post " + c.gameObject().name()); });
    }
    // The result is kept in a variable so that the scoped subscription lasts through both rounds
    // of ticks.
    auto draw = engine->Service<CameraSystem>().onDraw.Scoped(
        [&](Camera& c) { calls.push_back("draw " + c.gameObject().name()); });
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"pre Back", "draw Back", "post Back", "pre Front",
                                               "draw Front", "post Front"}));
    calls.clear();
    back->gameObject().SetActive(false);
    // Two frames give the front camera's three events twice, and the inactive camera adds none.
    Tick(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"pre Front", "draw Front", "post Front", "pre Front",
                                               "draw Front", "post Front"}));
}

}  // namespace
}  // namespace zr
