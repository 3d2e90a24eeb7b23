// Bots made from their templates in a match: the auto-aim's zones set up with the bot's id and
// gone at its death, and what the match interface draws for them (an ally's bar, an enemy's bar
// and then its dead-body marker; an icon on the mini-map while alive).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/bots/BotController.h"
#include "game/bots/TargetableObject.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/hud/MiniMap.h"
#include "game/hud/MiniMapWorldObject.h"
#include "game/hud/indicators/AllyHealthBarIndicator.h"
#include "game/hud/indicators/DeadBodyIndicator.h"
#include "game/hud/indicators/EnemyHealthBarIndicator.h"
#include "game/hud/indicators/IndicatorsController.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// Spawns real bots in a team match and checks what is attached to them from outside: the auto-aim
// zones, the markers kept by the indicators controller and the mini-map icons. Each test looks at
// a bot alive, kills it through its health controller and looks again. The match interface is not
// part of the fixture; a test that wants markers instantiates it before spawning bots.
class BotMarkersAndZonesTest : public test::BotArena {
protected:
    void SetUp() override {
        BotArena::SetUp();
        Build(GameMode::TDM, {.withRules = false, .stubBots = true});
    }
    // The markers of type T over `bot`.
    template <class T>
    static long MarkersOver(const IndicatorsController& controller, const BotController& bot) {
        // A marker counts when its type is T and its target is this bot's game object. An empty
        // handle gives a null cast and is skipped before its Target is read.
        const auto& all = controller.indicators();
        return std::count_if(all.begin(), all.end(), [&](const Handle<Indicator>& marker) {
            return dynamic_cast<const T*>(marker.Get()) && marker->Target.Get() == &bot.gameObject();
        });
    }
    // Team::None matches neither side, so the same call kills an ally as well as an enemy.
    static void Kill(BotController& bot) {
        bot.HealthController->DoDamage(1000, "Weapon_8", {}, 0, true, Team::None, false, 0);
    }
};

TEST_F(BotMarkersAndZonesTest, ABotsZonesCarryItsIdAndTheirCollidersGoOffAtItsDeath) {
    // No match interface here: the bot simply has no markers.
    GameObject* eyes = GameObject::Create("Eyes");
    // Eye height, five metres from the bot and looking along +z at it, so both zones project onto
    // the screen in front of the camera.
    eyes->transform().SetPosition({0, 1.6f, -10});
    Camera* camera = eyes->AddComponent<Camera>();
    BotController* bot = SpawnBot({0, 0, -5}, 180, Team::Team2, false);
    auto* targetable = bot->GetComponent<TargetableObject>();
    ASSERT_NE(targetable, nullptr);
    ASSERT_TRUE(targetable->IsInitialized());
    EXPECT_EQ(targetable->Id, bot->RoomMember->Id);
    const ScreenRect body = targetable->GetScreenRect(TargetableObject::ZoneType::Body, *camera);
    const ScreenRect head = targetable->GetScreenRect(TargetableObject::ZoneType::Head, *camera);
    EXPECT_GT(body.height, body.width) << "a standing body";
    EXPECT_GT(body.height, head.height);
    // Screen y grows downwards, so a smaller y is higher up: the head's top edge must lie above
    // the middle of the body's rectangle.
    EXPECT_LT(head.y, body.y + body.height / 2) << "the head in the upper half";

    Kill(*bot);
    EXPECT_TRUE(targetable->IsDead);
    // The zone objects can still be found under the dead bot; it is their colliders that are
    // switched off.
    EXPECT_FALSE(bot->transform().Find("BodyZone")->gameObject().GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(bot->transform().Find("HeadZone")->gameObject().GetComponent<SphereCollider>()->enabled());
}

TEST_F(BotMarkersAndZonesTest, AnAllyGetsItsBarAndAnEnemyItsBarThenItsDeadBodyMarkerAndBothAMapIcon) {
    // Must come before the bots: their bars are expected straight after SpawnBot, with no frame in
    // between, so the controller has to exist by then.
    Resources::Instantiate("GUI/MatchDisplays");
    IndicatorsController* controller = IndicatorsController::Instance();
    ASSERT_NE(controller, nullptr);
    BotController* ally = SpawnBot({-5, 0, -15}, 0, Team::Team1, true);
    BotController* enemy = SpawnBot({5, 0, 15}, 180, Team::Team2, false);
    EXPECT_EQ(MarkersOver<AllyHealthBarIndicator>(*controller, *ally), 1);
    EXPECT_EQ(MarkersOver<EnemyHealthBarIndicator>(*controller, *ally), 0);
    EXPECT_EQ(MarkersOver<EnemyHealthBarIndicator>(*controller, *enemy), 1);
    EXPECT_EQ(MarkersOver<DeadBodyIndicator>(*controller, *enemy), 0);
    // The map is looked at only after a frame has passed, unlike the bars above.
    Tick();
    MiniMap* map = MiniMap::Instance();
    ASSERT_NE(map, nullptr);
    const MiniMapWorldObject* allyOnMap = ally->GetComponent<MiniMapWorldObject>();
    const MiniMapWorldObject* enemyOnMap = enemy->GetComponent<MiniMapWorldObject>();
    ASSERT_TRUE(allyOnMap && enemyOnMap);
    EXPECT_TRUE(allyOnMap->isTeamMate());
    EXPECT_FALSE(enemyOnMap->isTeamMate());
    EXPECT_NE(map->IconOf(*allyOnMap), nullptr);
    EXPECT_NE(map->IconOf(*enemyOnMap), nullptr);

    Kill(*enemy);
    Kill(*ally);
    EXPECT_EQ(MarkersOver<EnemyHealthBarIndicator>(*controller, *enemy), 0) << "the bar goes at death";
    EXPECT_EQ(MarkersOver<DeadBodyIndicator>(*controller, *enemy), 1);
    // The size covers the whole list, so the enemy's dead-body marker is the single one left and
    // both bars have gone.
    EXPECT_EQ(controller->indicators().size(), 1u) << "a dead ally leaves no marker";
    // Unlike the indicators, the map keeps nothing for the dead, whichever side they were on.
    EXPECT_EQ(map->IconOf(*enemyOnMap), nullptr);
    EXPECT_EQ(map->IconOf(*allyOnMap), nullptr);
}

}  // namespace
}  // namespace zr
