// The player's body on the shipped maps: up their steps, stairs and ramps, onto a pallet, and
// off a ledge down to the floor.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
#include "kit/controller/FirstPersonController.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Drives a first-person body along a straight line for each case and compares where it comes to
// rest with the case's target point. The test loads the map's scene, puts the body in with Body(),
// lets it settle, turns it towards the target before each step, then lets it stand before
// measuring. The scene has to be loaded first, since the body needs that map's floor under it. The
// cases share one navigation cache directory through Cache().
struct Walk {
    int map;
    const char* way;
    glm::vec3 from;
    glm::vec3 to;  // where the walk should end, height included
};
void PrintTo(const Walk& w, std::ostream* os) { *os << "map " << w.map << " " << w.way; }

const std::filesystem::path& Cache() {
    static test::TempDir cache;
    return cache.path();
}

class ControllerOnMapsTest : public test::EngineTest, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        MapNavigation::SetCacheDirectory(Cache());
    }
    FirstPersonController* Body(const glm::vec3& at) {
        GameObject* player = GameObject::Create("Walker");
        player->SetLayer(Layers::Player);
        player->transform().SetPosition(at);
        auto* capsule = player->AddComponent<CharacterController>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        // Half of the 1.8 height, so the capsule's bottom lies at the object's own origin and the
        // position's y can be compared directly with a floor height.
        capsule->SetCenter({0, 0.9f, 0});
        auto* body = player->AddComponent<FirstPersonController>();
        body->controlsEnabled = false;
        return body;
    }
};

TEST_P(ControllerOnMapsTest, TheBodyWalksItThroughToTheOtherEnd) {
    const Walk& w = GetParam();
    auto data = Resources::LoadJson("GameData");
    const std::string scene = (*data)["AllScenes"][static_cast<std::size_t>(w.map)]["RealSceneName"];
    ASSERT_TRUE(engine->scenes().LoadSceneNow(scene));
    // The body starts 5 cm above the floor so that it doesn't begin inside it; the 40 idle steps,
    // two thirds of a second, let it drop and settle.
    FirstPersonController* body = Body(w.from + glm::vec3(0, 0.05f, 0));
    for (int i = 0; i < 40; ++i) body->Step({}, 1.0f / 60);
    ASSERT_TRUE(body->isGrounded()) << "starts on the ground";
    // At most 1200 steps, 20 simulated seconds, so a body stuck against a step ends the loop and
    // fails the checks below instead of hanging the test.
    for (int i = 0; i < 60 * 20; ++i) {
        glm::vec3 to = w.to - body->transform().position();
        to.y = 0;
        if (glm::length(to) < 0.3f) break;
        // A yaw of 0 faces +Z, hence x before z in atan2: on the west ramp the target lies along
        // +X, which gives a quarter turn.
        body->transform().SetRotation(glm::quat(glm::vec3(0, std::atan2(to.x, to.z), 0)));
        body->Step({0, 1}, 1.0f / 60);
    }
    // Two more seconds without input let a body that is still falling, as off the container, land
    // before its height is read.
    for (int i = 0; i < 120; ++i) body->Step({}, 1.0f / 60);
    const glm::vec3 end = body->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(w.to.x, w.to.z)), 0.5f) << end.x << " " << end.z;
    EXPECT_NEAR(end.y, w.to.y, 0.1f);
    EXPECT_TRUE(body->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    ShippedMaps, ControllerOnMapsTest,
    // The warehouse's layout spread by 1.6 (tools/mapgen/warehouse.py): the pallet at (-7.5, -18.8) x 1.6.
    ::testing::Values(Walk{0, "OntoTheSpawnPallet", {-12, 0, -27.2f}, {-12, 0.3f, -30.08f}},
                      Walk{0, "OffTheCentreContainer", {0, 2.6f, 0}, {0, 0, 6}},
                      Walk{1, "UpTheWestRamp", {-42, 0, -8}, {-26, 4, -8}},
                      Walk{1, "DownTheEastRamp", {26, 4, -8}, {42, 0, -8}},
                      Walk{2, "UpTheSouthTerraceStairs", {3, 0, -22}, {3, 1.5f, -16}},
                      Walk{2, "UpTheTowerStairs", {-1.05f, 3, -8.6f}, {-1.05f, 6.5f, -2.5f}},
                      Walk{3, "UpThePlatformSteps", {-19, 0, -6.5f}, {-24, 1.2f, -6.5f}}),
    [](const auto& test) { return "Map" + std::to_string(test.param.map) + "_" + test.param.way; });

}  // namespace
}  // namespace zr
