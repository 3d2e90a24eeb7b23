/*
 * Checks the two ways into a match: the multiplayer list and the mission map. Both end in the
 * fields of BattleData, which hold the mode, the map or mission and the valiant flag, so the tests
 * read those after the tap. The rules for a mission's state are first checked on their own as a
 * table, then through the window's items.
 */
#include <gtest/gtest.h>

#include "game/match/BattleData.h"
#include "game/match/MissionManager.h"
#include "game/match/zr_GameData.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapAvailability.h"
#include "game/menus/MissionMapWindow.h"
#include "game/menus/MissionWindow.h"
#include "game/menus/MultiplayerWindow.h"
#include "game/ui/ToggleSlider.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

using State = MissionItemState;

TEST_F(MenuTest, AMatchOfTheListStartsOnItsMapAfterTheInterstitial) {
    OpenMenu();
    Tap(Window<MainMenu>(), "Content/Battle");
    auto& list = Window<MultiplayerWindow>();
    for (int map = 0; map < 4; ++map)
        EXPECT_EQ(Shown(list, "Content/Panel/Map" + std::to_string(map) + "_FFA"), MapAvailability::IsMapAvailable(map));
    EXPECT_FALSE(MapAvailability::IsMapAvailable(4)) << "a map the game data does not list";
    // The button's name carries the map index and the mode, and both must arrive in BattleData: 1
    // and TDM.
    Tap(list, "Content/Panel/Map1_TDM");
    EXPECT_EQ(BattleData::currentGameMode, GameMode::TDM);
    EXPECT_EQ(BattleData::currentMapIndex, 1);
    // A match from the list belongs to no mission, which shows as -1.
    EXPECT_EQ(BattleData::currentMissionNumber, -1);
    EXPECT_FALSE(BattleData::isValiantMode);
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Map_Harbour");
}

TEST(MissionStates, FollowCompletionPurchaseAndTheValiantView) {
    struct Case {
        int mission;
        std::vector<int> completed;
        bool allBought, valiant;
        State state;
    };
    // In the normal view mission 1 opens once 0 is completed, or when all are bought. In the
    // valiant view a mission opens by its own completion: 0 stays locked until it is done, and 3
    // is locked although 0 and 1 are completed.
    const Case cases[] = {
        {0, {}, false, false, State::Available},      {0, {}, false, true, State::Lock},
        {1, {}, false, false, State::Lock},           {1, {0}, false, false, State::Available},
        {1, {}, true, false, State::Available},       {0, {0}, false, false, State::ValiantModeLock},
        {0, {0}, false, true, State::ValiantModeAvailable}, {3, {0, 1}, false, true, State::Lock},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionItem::GetState(c.mission, c.completed, c.allBought, c.valiant), c.state)
            << "mission " << c.mission << " valiant " << c.valiant;
}

TEST_F(MenuTest, TheMissionWindowShowsEachMissionsStateAndStartsTheOpenOnes) {
    // Completed before the menu opens, so the first three missions show three different states:
    // done, open and locked.
    MissionManager::CompleteMission(0, 0);
    OpenMenu();
    Tap(Window<MainMenu>(), "Content/Missions");
    Tap(Window<MissionMapWindow>(), "Content/Panel/Map0");
    auto& missions = Window<MissionWindow>();
    ASSERT_EQ(missions.items().size(), zr_GameData::Instance()->MissionsData.size());
    // Reads the items anew at each call, so the same list can be compared before and after the
    // valiant switch.
    auto states = [&] {
        std::vector<State> s;
        for (int i = 0; i < 3; ++i) s.push_back(missions.items()[i]->state());
        return s;
    };
    EXPECT_EQ(states(), (std::vector<State>{State::ValiantModeLock, State::Available, State::Lock}));
    At(missions, "Content/Panel/Valiant").GetComponent<ToggleSlider>()->SetState(true);
    EXPECT_EQ(states(), (std::vector<State>{State::ValiantModeAvailable, State::Lock, State::Lock}));

    missions.items()[1]->OnClick();  // locked in the valiant view
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
    missions.items()[0]->OnClick();
    // OnClick() is called directly, without the ticks that Tap() adds, so they are run here.
    Tick(2);
    EXPECT_EQ(BattleData::currentGameMode, GameMode::MS);
    EXPECT_EQ(BattleData::currentMissionNumber, 0);
    EXPECT_TRUE(BattleData::isValiantMode);
}

}  // namespace
}  // namespace zr::test
