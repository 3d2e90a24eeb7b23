// The markers over the bots: where they are drawn after each frame, when the enemy's bar and
// skull show, and when each marker goes.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/GameTypes.h"
#include "game/bots/BotController.h"
#include "game/hud/indicators/AllyHealthBarIndicator.h"
#include "game/hud/indicators/DeadBodyIndicator.h"
#include "game/hud/indicators/EnemyHealthBarIndicator.h"
#include "game/hud/indicators/IndicatorsController.h"
#include "game/match/zr_EventHandler.h"
#include "game/profile/InventorySystem.h"
#include "game/storage/ReactiveParameter.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// A camera at eye height looks along +z, and bots are placed in front of it or behind it. The
// tests take markers from the controller, tie them to a bot and then read their canvas and
// position after a frame.
class IndicatorsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        GameObject* eyes = GameObject::Create("Eyes");
        eyes->transform().SetPosition({0, 1.6f, 0});
        eyes->SetTag("MainCamera");
        camera = eyes->AddComponent<Camera>();
        Resources::Instantiate("GUI/MatchDisplays");
        controller = IndicatorsController::Instance();
        controller->SetRenderingCamera(camera);
    }
    // The root stands at the feet, so a marker's height is added on top of the position given
    // here.
    BotController& Bot(const glm::vec3& feet) {
        GameObject* root = GameObject::Create("Bot");
        root->transform().SetPosition(feet);
        return *root->AddComponent<BotController>();
    }
    // Ties a new marker to the bot's object, its tier, the fixture's health value and the bot's
    // death event. The health is not the bot's own: setting it reaches every bar made in the same
    // test.
    template <class T>
    T& Bar(BotController& bot, int tier) {
        T* marker = controller->GetIndicator<T>();
        EXPECT_NE(marker, nullptr);
        marker->Follow(bot.gameObject(), tier, health, bot.Died);
        return *marker;
    }
    // The sliders run in health points and not in fractions, so 60 health reads as 60.
    static float Shown(const HealthBarIndicator& marker, const char* part) {
        return marker.transform().Find(std::string("Bar/") + part)->gameObject().GetComponent<Slider>()->value();
    }
    // Visibility is the canvas being enabled. The marker's object stays in place while it is not
    // drawn, so it can go on following and come back.
    static bool Drawn(const Indicator& marker) { return marker.GetComponent<Canvas>()->enabled(); }

    Camera* camera = nullptr;
    IndicatorsController* controller = nullptr;
    ReactiveParameter<float> health{100};
};

TEST_F(IndicatorsTest, MarkersAreProjectedAfterEachFrameAndHiddenBehindTheCamera) {
    BotController& bot = Bot({2, 0, 10});
    auto& marker = Bar<AllyHealthBarIndicator>(bot, 1);
    Tick();
    // The marker hangs 2.1 m above the feet. WorldToScreenPoint also returns a depth, which the
    // conversion to vec2 drops.
    const glm::vec3 expected = camera->WorldToScreenPoint({2, 2.1f, 10});
    EXPECT_EQ(marker.GetComponent<RectTransform>()->screenPosition(), glm::vec2(expected));
    EXPECT_TRUE(Drawn(marker));

    // The bot moves before the tick and the marker is compared after it. A marker placed before
    // the bot's move was seen would lag one frame behind.
    bot.transform().SetPosition({-3, 0, 20});
    Tick();
    EXPECT_EQ(marker.GetComponent<RectTransform>()->screenPosition(),
              glm::vec2(camera->WorldToScreenPoint({-3, 2.1f, 20})))
        << "the marker follows in the same frame";
    // A point behind the camera still projects to some place on the screen, so the marker has to
    // be switched off and not just moved.
    bot.transform().SetPosition({0, 0, -10});
    Tick();
    EXPECT_FALSE(Drawn(marker)) << "behind the camera";
    // The bot comes back at a different x, so a marker that was merely switched on again would sit
    // at its old place.
    bot.transform().SetPosition({1, 0, 10});
    Tick();
    EXPECT_TRUE(Drawn(marker)) << "in front again";
    EXPECT_EQ(marker.GetComponent<RectTransform>()->screenPosition(),
              glm::vec2(camera->WorldToScreenPoint({1, 2.1f, 10})))
        << "placed where the bot is now, not where it went out of view";
}

TEST_F(IndicatorsTest, FramesDrawnByAnotherCameraLeaveTheMarkersWhereTheyWere) {
    BotController& bot = Bot({2, 0, 10});
    auto& marker = Bar<AllyHealthBarIndicator>(bot, 1);
    Tick();
    const glm::vec2 before = marker.GetComponent<RectTransform>()->screenPosition();
    Camera* other = GameObject::Create("Spectator")->AddComponent<Camera>();
    // Rendering with another camera does not change CurrentCamera. The bot then moves, so an
    // unchanged screen position can only mean that this frame did not place the marker.
    controller->SetRenderingCamera(other);
    bot.transform().SetPosition({-5, 0, 10});
    Tick();
    EXPECT_EQ(marker.GetComponent<RectTransform>()->screenPosition(), before);
    EXPECT_EQ(controller->CurrentCamera.Get(), camera);
}

TEST_F(IndicatorsTest, AnAllysBarShowsItsTierAndFollowsItsHealthUntilItDies) {
    BotController& bot = Bot({0, 0, 10});
    auto& marker = Bar<AllyHealthBarIndicator>(bot, 3);
    EXPECT_EQ(marker.TierNumber, 3);
    // Both parts start at 100. The instant one takes the new value inside SetValue, while the slow
    // one needs frames to move and is still at 100 here.
    health.SetValue(60);
    EXPECT_EQ(Shown(marker, "Instant"), 60) << "the instant part jumps";
    EXPECT_EQ(Shown(marker, "Slow"), 100);
    Run(2);
    EXPECT_NEAR(Shown(marker, "Slow"), 60, 1) << "the slow part has followed";
    Tick();
    EXPECT_TRUE(Drawn(marker)) << "an ally's bar stays";
    // Death removes the marker from the controller's list at once, before any frame.
    bot.Died.Raise(bot);
    EXPECT_TRUE(controller->indicators().empty());
    // This frame finishes the marker's removal, so the change of health below would reach a
    // destroyed object if its subscription had survived.
    Tick();
    health.SetValue(10);  // nobody listens any more
}

// An undamaged bar is hidden, a hit shows it, and it hides again when the slow part has caught up
// with the instant one. An ally's bar, by contrast, stays on screen.
TEST_F(IndicatorsTest, AnEnemysBarShowsOnlyWhileItsHealthIsChanging) {
    BotController& bot = Bot({0, 0, 10});
    auto& marker = Bar<EnemyHealthBarIndicator>(bot, 1);
    Tick();
    EXPECT_FALSE(Drawn(marker)) << "undamaged";
    health.SetValue(70);
    Tick();
    EXPECT_TRUE(Drawn(marker)) << "hit";
    // Partway through the slow part's move from 100 to 70; two seconds more are enough for it to
    // arrive.
    Run(0.4f);
    EXPECT_TRUE(Drawn(marker)) << "the slow part is still on its way";
    Run(2);
    EXPECT_FALSE(Drawn(marker)) << "settled";
}

TEST_F(IndicatorsTest, TheSkullWarnsOfAnEnemyAboveThePlayersBestTier) {
    InventorySystem& inventory = InventorySystem::Instance();
    // The better of the two battle weapons counts, here tier 3. An enemy of tier 3 gets no skull
    // and one of tier 4 does, so the comparison is strict.
    inventory.WeaponsForBattle[0]->currentTierNumber = 2;
    inventory.WeaponsForBattle[1]->currentTierNumber = 3;
    BotController& bot = Bot({0, 0, 10});
    EXPECT_FALSE(Bar<EnemyHealthBarIndicator>(bot, 3).showsSkull());
    EXPECT_TRUE(Bar<EnemyHealthBarIndicator>(bot, 4).showsSkull());
}

TEST_F(IndicatorsTest, ADeadBodyMarkerGoesWithTheBodyOrTheMatch) {
    auto dead = [&](BotController& bot) {
        DeadBodyIndicator* marker = controller->GetIndicator<DeadBodyIndicator>();
        marker->Init(bot);
        return marker;
    };
    BotController& removed = Bot({0, 0, 10});
    dead(removed);
    // The marker is given no order to go. It has to notice that the body it was tied to has been
    // destroyed, which takes a frame.
    Object::Destroy(&removed.gameObject());
    Tick();
    EXPECT_TRUE(controller->indicators().empty()) << "the body was removed";
    // The plus turns each lambda into a plain function pointer. Two lambdas have different types,
    // and the list needs one type for both.
    for (auto raise : {+[] { zr_EventHandler::CallRoundEnd(); }, +[] { zr_EventHandler::CallGameLeft(); }}) {
        // A new body for each event, and it is still standing when the event comes, so only the
        // event can have removed the marker.
        dead(Bot({0, 0, 10}));
        raise();
        EXPECT_TRUE(controller->indicators().empty());
        Tick();
    }
}

TEST_F(IndicatorsTest, TheControllerTakesItsMarkersWithIt) {
    BotController& bot = Bot({0, 0, 10});
    DeadBodyIndicator* marker = controller->GetIndicator<DeadBodyIndicator>();
    marker->Init(bot);
    // A second marker of another kind, so that both sorts of subscription, to match events and to
    // the health value, are alive when the controller is destroyed.
    Bar<EnemyHealthBarIndicator>(bot, 1);
    Object::Destroy(&controller->gameObject());
    Tick();
    EXPECT_EQ(IndicatorsController::Instance(), nullptr);
    zr_EventHandler::CallRoundEnd();  // the marker's subscriptions went with it
    health.SetValue(5);
    Tick();
}

TEST_F(IndicatorsTest, AMissingTemplateGivesNoMarkerAndSaysSo) {
    LogCapture log;
    // The new root holds no marker templates. It is switched only after SetUp has loaded the
    // displays, so the lookup below is the one that fails.
    Resources::SetRoot(testing::TempDir());
    EXPECT_EQ(controller->GetIndicator<DeadBodyIndicator>(), nullptr);
    EXPECT_TRUE(log.Contains("[IndicatorsController::GetIndicator] No marker template GUI/Indicators/DeadBody"));
    // A failed request must leave no empty entry in the list.
    EXPECT_TRUE(controller->indicators().empty());
}

}  // namespace
}  // namespace zr
