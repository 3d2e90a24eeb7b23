// The mini-map: where icons go, their colours and sizes, and when they leave.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/bots/BotController.h"
#include "game/hud/MiniMap.h"
#include "game/hud/MiniMapIcon.h"
#include "game/hud/MiniMapWorldObject.h"
#include "game/hud/WorldMapData.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Every tracked object gets this as its own colour, so an icon of another colour shows that the
// map overrode it.
const glm::vec4 kGreen{0.2f, 0.9f, 0.3f, 1};

// The tests move world objects, run a frame and then read the icons the map keeps for them. The
// player is always tracked, so it counts as one icon in every test.
class MiniMapTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        Resources::Instantiate("GUI/MatchDisplays");
        auto* map = GameObject::Create("Map")->AddComponent<WorldMapData>();
        // Length and width of the mapped ground. They differ so that swapped axes would show.
        map->size = {100, 60};
        player = Tracked("Player", {0, 0, 0});
        player->isPlayer = true;
        Tick();
        miniMap = MiniMap::Instance();
    }
    // The icon and colour are set after the component is added, so run a frame before reading the
    // object's icon on the map.
    MiniMapWorldObject* Tracked(const std::string& name, const glm::vec3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* tracked = object->AddComponent<MiniMapWorldObject>();
        tracked->Icon = "Icons/MiniMap/Bot";
        tracked->IconColor = kGreen;
        return tracked;
    }
    // Both trackers and bots live on the same object, which lets a bot's icon be found from its
    // controller. Every bot is put on Team2, so the last argument, ally, is what tells enemy from
    // team mate here.
    BotController& Bot(const std::string& name, const glm::vec3& position, bool ally) {
        MiniMapWorldObject* tracked = Tracked(name, position);
        auto* bot = tracked->gameObject().AddComponent<BotController>();
        bot->RoomMember = std::make_shared<RoomMember>(name, Team::Team2, 1, true, ally);
        return *bot;
    }
    // Takes any component of the tracked object, a bot or the tracker itself, and finds the
    // tracker beside it.
    MiniMapIcon& IconOf(const Component& component) {
        MiniMapIcon* icon = miniMap->IconOf(*component.GetComponent<MiniMapWorldObject>());
        EXPECT_NE(icon, nullptr);
        return *icon;
    }
    RectTransform& Content() { return *miniMap->contentRectTransform; }

    MiniMapWorldObject* player = nullptr;
    MiniMap* miniMap = nullptr;
};

TEST_F(MiniMapTest, EnemiesTakeTheEnemyColourWhateverTheirOwnAndTeamMatesKeepTheirs) {
    BotController& enemy = Bot("Enemy", {5, 0, 5}, false);
    BotController& ally = Bot("Ally", {-5, 0, 5}, true);
    ally.GetComponent<MiniMapWorldObject>()->Text = "Ally";
    Tick();
    // A guard for the checks below: if the enemy colour were the same green, they could not tell
    // an overridden colour from a kept one.
    EXPECT_NE(miniMap->redTeamColor(), kGreen);
    EXPECT_EQ(IconOf(enemy).Image->color(), miniMap->redTeamColor());
    EXPECT_EQ(IconOf(ally).Image->color(), kGreen);
    EXPECT_EQ(IconOf(*player).Image->color(), kGreen) << "the player is always a team mate";
    EXPECT_EQ(IconOf(ally).Image->sprite(), "Icons/MiniMap/Bot");
    EXPECT_TRUE(IconOf(ally).Text->gameObject().activeSelf());
    EXPECT_EQ(IconOf(ally).Text->text(), "Ally");
    EXPECT_FALSE(IconOf(enemy).Text->gameObject().activeSelf()) << "no label without a text";
}

TEST_F(MiniMapTest, IconsSitAtTheirMapPlaceTurnWithTheirHeadingAndTheMapFollowsThePlayer) {
    BotController& enemy = Bot("Enemy", {10, 0, -5}, false);
    // A quarter turn about the world's up axis must come out as -90 degrees about the icon's z
    // axis, since headings and turns on the canvas count in opposite directions.
    enemy.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    player->transform().SetPosition({-4, 0, 2});
    Tick();
    const float units = miniMap->unitsPerMetre;
    EXPECT_EQ(Content().rect().size, glm::vec2(100, 60) * units) << "the picture spans the map";
    // World x and z become the map's x and y, and height is dropped: (10, 0, -5) lands at (10, -5)
    // times the units per metre.
    EXPECT_EQ(IconOf(enemy).RectTransform->anchoredPosition(), glm::vec2(10, -5) * units);
    const glm::vec3 turn = glm::degrees(glm::eulerAngles(IconOf(enemy).IconRectTransform->transform().localRotation()));
    EXPECT_NEAR(turn.z, -90, 1e-3f);
    // The map moves by the opposite of the player's position. The player at (-4, 2) shifts the
    // content by (4, -2), and the two cancel to put its icon in the middle.
    EXPECT_EQ(Content().anchoredPosition(), glm::vec2(4, -2) * units) << "the player's icon in the middle";
    // The canvas centre is in canvas units, so it is multiplied by the scale factor to compare
    // with a position on the screen.
    EXPECT_EQ(IconOf(*player).RectTransform->screenPosition(), Content().parentCanvasRect().center() *
                                                                    Content().scaleFactor());
}

TEST_F(MiniMapTest, ZoomingTheMapLeavesTheIconsTheirSize) {
    BotController& enemy = Bot("Enemy", {10, 0, 10}, false);
    Tick();
    // Measured on screen before the zoom. Icons are children of the scaled content and would
    // double in size unless they undid its scale.
    const glm::vec2 before = IconOf(enemy).IconRectTransform->screenRect().size;
    Content().transform().SetLocalScale({2, 2, 1});
    Tick();
    EXPECT_EQ(IconOf(enemy).IconRectTransform->screenRect().size, before);
    EXPECT_EQ(Content().anchoredPosition(), glm::vec2(0, 0));
    // With the content scaled by 2, one metre of walking moves the map two metres' worth of units.
    // At the origin the offset was zero, so the zoom alone moved nothing.
    player->transform().SetPosition({1, 0, 0});
    Tick();
    EXPECT_EQ(Content().anchoredPosition().x, -2 * miniMap->unitsPerMetre) << "the zoomed map moves twice as far";
}

TEST_F(MiniMapTest, ADeadBotsIconGoesAtOnceAndAGoneObjectsToo) {
    BotController& enemy = Bot("Enemy", {5, 0, 5}, false);
    MiniMapWorldObject* crate = Tracked("Crate", {1, 0, 1});
    Tick();
    // The player, the enemy and the crate.
    ASSERT_EQ(miniMap->iconCount(), 3u);
    // The icon must go inside the event itself, with no frame run before the count. The crate has
    // no such event, so its icon goes in the frame after its destruction.
    enemy.Died.Raise(enemy);
    EXPECT_EQ(miniMap->iconCount(), 2u) << "before the body is removed";
    EXPECT_EQ(miniMap->IconOf(*enemy.GetComponent<MiniMapWorldObject>()), nullptr);
    Object::Destroy(&crate->gameObject());
    Tick();
    EXPECT_EQ(miniMap->iconCount(), 1u);
    // The count covers only the map's own list; the children show that the icon objects have left
    // the scene as well.
    EXPECT_EQ(Content().transform().childCount(), 1u) << "the icons were destroyed with them";
}

}  // namespace
}  // namespace zr
