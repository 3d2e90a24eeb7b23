// The marker that shows the local player where a hit came from.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/hud/DamageIndicator.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class DamageIndicatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eyes = GameObject::Create("Eyes");
        // The fixture never hands the camera to the indicator, so this tag is what marks the
        // object as the player's view.
        eyes->SetTag("MainCamera");
        eyes->AddComponent<Camera>();
        indicator = GameObject::Create("Indicator")->AddComponent<DamageIndicator>();
        GameObject* object = GameObject::Create("Marker", &indicator->transform());
        marker = object->AddComponent<RectTransform>();
        object->AddComponent<Image>();
        indicator->SetMarker(marker);
        indicator->radius = 100;
    }
    GameObject* eyes = nullptr;
    DamageIndicator* indicator = nullptr;
    RectTransform* marker = nullptr;
};

TEST_F(DamageIndicatorTest, ItSitsAndPointsTowardsTheHitsSourceAsThePlayerTurns) {
    struct Case {
        glm::vec3 source;
        float yaw;  // where the player looks, degrees
        float angle;
    };
    // The angle is the source's bearing from where the player looks, clockwise positive. With yaw
    // 0 a source at +x is at 90; after turning to yaw 90 the same source is straight ahead, at 0.
    // The fourth source is 2 units up, and its height must not change the result.
    for (const Case& c : {Case{{0, 0, 10}, 0, 0}, Case{{10, 0, 0}, 0, 90}, Case{{0, 0, -10}, 0, 180},
                          Case{{-10, 2, 0}, 0, -90}, Case{{10, 0, 0}, 90, 0}}) {
        eyes->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0, c.yaw, 0))));
        indicator->Show(c.source);
        // Only the size is compared, since 180 and -180 mean the same direction. The side is
        // caught by the marker's x below: -90 must give x = -100.
        EXPECT_NEAR(std::abs(indicator->Angle()), std::abs(c.angle), 0.01f) << c.source.x << " " << c.yaw;
        const float a = glm::radians(c.angle);
        EXPECT_NEAR(marker->anchoredPosition().x, 100 * std::sin(a), 0.01f);
        EXPECT_NEAR(marker->anchoredPosition().y, 100 * std::cos(a), 0.01f);
        // Turned so its upward picture points out at the source: clockwise by the angle.
        const float roll = glm::roll(marker->transform().localRotation());
        // The remainder folds full turns away: for the source behind, a roll of pi plus a of pi is
        // 2 pi, which counts as 0.
        EXPECT_NEAR(std::remainder(roll + a, 2 * glm::pi<float>()), 0, 0.01f);
    }
}

TEST_F(DamageIndicatorTest, TheMarkerShowsForAMomentAndFadesOut) {
    indicator->Show({0, 0, -10});
    Run(1.0f);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    // Exactly 1, so fading must not have begun one second in. By 1.5 s it is under way and by 2 s
    // the marker is switched off.
    EXPECT_EQ(marker->GetComponent<Image>()->color().a, 1);
    Run(0.5f);
    EXPECT_LT(marker->GetComponent<Image>()->color().a, 1);
    Run(0.5f);
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

}  // namespace
}  // namespace zr
