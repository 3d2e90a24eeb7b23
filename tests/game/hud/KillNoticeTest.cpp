// The notice of the player's kills: what it says and how long it stays.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/hud/zr_LocalKillUI.h"
#include "game/match/zr_EventHandler.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// The tests drive the notice through the local kill event alone and watch it over simulated time.
// The tick at the end of SetUp gives the displays one frame before the first kill.
class KillNoticeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        GameObject* displays = Resources::Instantiate("GUI/MatchDisplays");
        notice = displays->transform().Find("KillNotice")->gameObject().GetComponent<zr_LocalKillUI>();
        Tick();
    }
    // Raises the kill and runs one frame, so the notice has already had a chance to appear when
    // the caller reads it.
    void Kill(const std::string& victim, bool headShot) {
        zr_EventHandler::CallLocalKill(KillInfo{"Player", victim, "Weapon_4", headShot});
        Tick();
    }
    bool Shown() const { return notice->Notice->activeSelf(); }
    std::string Text(const Handle<Label>& label) const { return label->visibleText(); }

    zr_LocalKillUI* notice = nullptr;
};

TEST_F(KillNoticeTest, AHeadShotShowsTheKillScoreAndTheHeadShotBonusOnTwoLines) {
    Kill("Bot_3", true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(notice->NameText), "Bot_3");
    EXPECT_EQ(Text(notice->ValueText), "Headshot");
    EXPECT_EQ(Text(notice->ExtraText), "50\nHeadshot +25");
    // This kill arrives while the first notice is still up and must wait for it. With 4 s for each
    // notice, 4.5 s later the first has gone and the second is showing.
    Kill("Bot_4", false);
    Run(4.5f);
    EXPECT_EQ(Text(notice->NameText), "Bot_4") << "the second notice follows the first";
    EXPECT_EQ(Text(notice->ValueText), "Eliminated");
    EXPECT_EQ(Text(notice->ExtraText), "+50");
}

TEST_F(KillNoticeTest, TheNoticeStaysForTheDisplayTimeThenHides) {
    Kill("Bot_3", false);
    // Just inside the 4 s display time. The next half second takes the total to about 4.4 s,
    // enough for the hiding to finish too.
    Run(3.9f);
    EXPECT_TRUE(Shown());
    Run(0.5f);
    EXPECT_FALSE(Shown()) << "4 s and its hiding";
    EXPECT_FALSE(notice->isShowing());
}

TEST_F(KillNoticeTest, ANoticeStillUpAfterSevenSecondsFadesOut) {
    // A display time of 20 s keeps the usual hiding out of the way, so only the fade can take the
    // notice down.
    notice->displayTime = 20;
    Kill("Bot_3", false);
    Run(7.5f);
    EXPECT_TRUE(Shown());
    // The fade starts at 7 s and takes about one second: half a second in, alpha is near 0.5, and
    // by 8.1 s the notice is hidden.
    EXPECT_NEAR(notice->Alpha->alpha(), 0.5f, 0.05f);
    Run(0.6f);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace zr
