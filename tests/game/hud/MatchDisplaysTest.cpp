// What the match displays tell the player: the kill feed (newest on top, five at most, fading),
// the launcher rounds, "respawn in", and a mission's enemies left.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/hud/KillFeedDisplay.h"
#include "game/hud/MatchNotices.h"
#include "game/hud/MissionObjectiveDisplay.h"
#include "game/profile/InventorySystem.h"
#include "kit/killfeed/KillFeed.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Messages go in through the static kill feed and the results are read back from the template's
// own objects by path, so renaming a row or cell in the template breaks these tests.
class MatchDisplaysTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        displays = Resources::Instantiate("GUI/MatchDisplays");
        feed = displays->transform().Find("KillFeed")->gameObject().GetComponent<KillFeedDisplay>();
        Tick();
    }
    // Rows are fixed objects, Row0 at the top to Row4 at the bottom. A kill moves through them as
    // newer ones arrive, so an index means a place on screen and not a certain kill.
    GameObject& Row(int i) const {
        return displays->transform().Find("KillFeed/Row" + std::to_string(i))->gameObject();
    }
    std::string Cell(int row, const char* cell) const {
        return Row(row).transform().Find(cell)->gameObject().GetComponent<Label>()->text();
    }
    // activeSelf counts as 0 or 1 in the sum, which gives the number of visible rows whatever
    // their order.
    int RowsShown() const {
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += Row(i).activeSelf();
        return shown;
    }

    GameObject* displays = nullptr;
    KillFeedDisplay* feed = nullptr;
};

TEST_F(MatchDisplaysTest, TheFeedShowsTheLastFiveKillsNewestOnTopWithTheirIconAndHeadShots) {
    // Six kills for five rows: Bot_6 ends in row 0, Bot_2 in row 4, and Bot_1 is dropped. Only the
    // sixth is a head shot, so the mark must be on in row 0 and must not show in row 1.
    for (int i = 1; i <= 6; ++i) {
        KillFeed::SendKillMessage("Bot_" + std::to_string(i), "Bot_" + std::to_string(i + 10), 4, 0, i == 6);
        Tick();
    }
    EXPECT_EQ(RowsShown(), 5);
    EXPECT_EQ(Cell(0, "Killer"), "Bot_6");
    EXPECT_EQ(Cell(0, "Victim"), "Bot_16");
    EXPECT_EQ(Cell(4, "Killer"), "Bot_2") << "the first kill fell off the bottom";
    EXPECT_TRUE(Row(0).transform().Find("HeadShot")->gameObject().activeSelf());
    EXPECT_FALSE(Row(1).transform().Find("HeadShot")->gameObject().activeSelf());
    EXPECT_EQ(Row(0).transform().Find("Weapon")->gameObject().GetComponent<Image>()->sprite(),
              "Icons/Weapons/Weapon_4");
    EXPECT_EQ(KillFeedDisplay::IconFor(-2), "Icons/Skull") << "a kill that is no weapon's";
}

TEST_F(MatchDisplaysTest, AFeedRowStaysItsDisplayTimeThenFadesOutAndTheNextKillStartsAtTheTop) {
    KillFeed::SendKillMessage("Bot_1", "Bot_2", 4, 0, false);
    // Stops 0.1 s short of the display time, where the row must still be fully opaque.
    Run(feed->displayTime - 0.1f);
    EXPECT_EQ(Row(0).GetComponent<CanvasGroup>()->alpha(), 1.0f);
    // This lands 0.1 s short of the middle of the fade, and frame steps add a little more, so
    // alpha is only held between 0.2 and 0.8.
    Run(feed->fadeTime / 2);
    EXPECT_GT(Row(0).GetComponent<CanvasGroup>()->alpha(), 0.2f);
    EXPECT_LT(Row(0).GetComponent<CanvasGroup>()->alpha(), 0.8f);
    // A whole fade time more is certain to pass the end of the fade.
    Run(feed->fadeTime);
    EXPECT_EQ(RowsShown(), 0);
    // After the feed has emptied, a new kill must take row 0 alone; an expired row coming back
    // with it would make the count 2.
    KillFeed::SendKillMessage("Bot_3", "Bot_4", 4, 0, false);
    Tick();
    EXPECT_EQ(Cell(0, "Killer"), "Bot_3");
    EXPECT_EQ(RowsShown(), 1);
}

TEST_F(MatchDisplaysTest, TheRespawnCountdownCountsWholeSecondsUp) {
    EXPECT_EQ(MatchNotices::RespawnText(4.2f), "Respawn in 5");
    EXPECT_EQ(MatchNotices::RespawnText(4.0f), "Respawn in 4");
    EXPECT_EQ(MatchNotices::RespawnText(0.1f), "Respawn in 1");
    EXPECT_EQ(MatchNotices::RespawnText(-1.0f), "Respawn in 0");
}

TEST_F(MatchDisplaysTest, TheLauncherRoundsShowBesideTheMagazineAndGoWithTheLastOne) {
    InventorySystem& inventory = InventorySystem::Instance();
    // Adding the difference brings the stock to exactly 2 whatever it was before: from 0 it adds
    // 2, from 5 it adds -3.
    inventory.AddMGLItems(2 - inventory.MGLItemsCount());
    GameObject& shown = displays->transform().Find("Grenades/Shown")->gameObject();
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(shown.transform().Find("Count")->gameObject().GetComponent<Label>()->text(), "x2");
    // Two rounds spent from two leave none. No frame is run between the changes and the checks, so
    // the display has to react to the inventory's change itself.
    inventory.SpendMGL();
    inventory.SpendMGL();
    EXPECT_FALSE(shown.activeSelf());
    inventory.AddMGLItems(1);
    EXPECT_TRUE(shown.activeSelf());
}

TEST_F(MatchDisplaysTest, OutsideAMissionThereIsNoObjectiveNorEnemiesLeft) {
    EXPECT_EQ(MissionObjectiveDisplay::EnemiesLeftText(), "");
}

}  // namespace
}  // namespace zr
