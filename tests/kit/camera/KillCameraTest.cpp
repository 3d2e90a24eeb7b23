// Where the kill camera starts: behind the fallen body and above it, pulled in front of a wall
// that stands in the way, so the view never starts inside scenery.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "kit/camera/KillCamera.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class KillCameraTest : public test::EngineTest {};

TEST_F(KillCameraTest, StandsBehindTheBodyOrInFrontOfTheWallBetween) {
    struct Case {
        const char* name;
        bool wall;  // a wall 2 m behind the body
    };
    for (const Case& c : {Case{"open ground", false}, Case{"a wall behind", true}}) {
        GameObject* body = GameObject::Create("Body");  // faces +z
        GameObject* wall = nullptr;
        if (c.wall) {
            wall = GameObject::Create("Wall");
            wall->transform().SetPosition({0, 1.5f, -2.5f});
            wall->AddComponent<BoxCollider>()->SetSize({10, 3, 1});
        }
        auto* camera = GameObject::Create("KillCamera")->AddComponent<KillCamera>();
        camera->distance = 3.5f;
        camera->height = 2.2f;
        camera->SetUp(KillCamera::Mode::ObserveDeath, body, nullptr, "Felix");
        const glm::vec3 at = camera->transform().position();
        if (c.wall) {
            EXPECT_GT(at.z, -2.0f) << c.name << ": in front of the wall's face";
            EXPECT_LT(at.z, -1.0f) << c.name << ": pulled in no further than needed";
        } else {
            EXPECT_NEAR(glm::length(at - glm::vec3(0, 2.2f, -3.5f)), 0.0f, 1e-4f) << c.name;
        }
        EXPECT_GT(glm::dot(camera->transform().forward(), -at), 0.0f) << c.name << ": looking at the body";
        Object::Destroy(&camera->gameObject());
        Object::Destroy(body);
        if (wall) Object::Destroy(wall);
        Tick(1);
    }
}

}  // namespace
}  // namespace zr
