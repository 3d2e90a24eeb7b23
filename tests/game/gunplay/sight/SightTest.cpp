// The sight: its size and opacity while aiming, the pulse of a shot, the hit markers and the
// centre point, the arms hidden while running, and the crosshair switch of the game data.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/gunplay/sight/SightController.h"
#include "game/match/zr_GameData.h"
#include "kit/events/KitEvents.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Builds a complete sight from JSON and drives it with the calls and events of a match, reading
// back sizes, colours and which parts are active. The helpers here write the repeated pieces of
// that JSON, and MakeSight instantiates it and runs one frame before handing the sight to the
// test. The game data is installed before that, so a test that wants other settings must change
// them before it calls MakeSight.
nlohmann::json Element(const char* name, nlohmann::json children = nlohmann::json::array()) {
    return {{"name", name},
            {"components", {{{"type", "RectTransform"}, {"sizeDelta", {8, 8}}}, {{"type", "Image"}}}},
            {"children", children}};
}

// The marker stays full for 0.2 s and then loses opacity at 5 per second, so from 1 to 0 takes
// another 0.2 s and the whole flash 0.4 s.
nlohmann::json Marker(const char* name) {
    return {{"entity", name},
            {"sides", {std::string(name) + "/Side"}},
            {"disableDelay", 0.2},
            {"disableSpeed", 5}};
}

class SightTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        zr_GameData::SetInstance(data);
    }
    SightController* MakeSight() {
        // The entity and side names are paths from the sight's root and must match the children
        // listed below, as Hit and Hit/Side do. The size of 40 is the rest size that the pulse and
        // the aiming start from.
        const nlohmann::json sight = {
            {"name", "Sight"},
            {"components",
             {{{"type", "RectTransform"}, {"sizeDelta", {40, 40}}},
              {{"type", "CanvasGroup"}},
              {{"type", "SightController"},
               {"mainReticle",
                {{"entity", "Main"}, {"sides", {"Main/Up", "Main/Down", "Main/Left", "Main/Right"}}}},
               {"hitReticle", Marker("Hit")},
               {"criticalReticle", Marker("Critical")},
               {"killReticle", Marker("Kill")},
               {"point", {{"point", "Point"}, {"hitColour", {1, 1, 0, 1}}}}}}},
            {"children",
             {{{"name", "Main"},
               {"children", {Element("Up"), Element("Down"), Element("Left"), Element("Right")}}},
              Element("Hit", {Element("Side")}),
              Element("Critical", {Element("Side")}),
              Element("Kill", {Element("Side")}),
              Element("Point")}}};
        Prefab("Sight", std::make_shared<nlohmann::json>(sight)).Instantiate();
        Tick();
        return SightController::Instance();
    }
    // The path must exist, as the result is used without a check; parts that are switched off are
    // found too.
    static GameObject& Find(const SightController& sight, const char* path) {
        return sight.transform().Find(path)->gameObject();
    }
    std::shared_ptr<zr_GameData> data = std::make_shared<zr_GameData>();
};

TEST_F(SightTest, TwoShotsCloserThanTheFireRateGiveOnePulse) {
    SightController* sight = MakeSight();
    sight->OnFire();
    // A shot adds 10 to the rest size of 40 at once, before any frame runs.
    EXPECT_EQ(sight->root()->sizeDelta().x, 50);
    Tick(3);  // 0.05 s: shrinking back
    const float shrunk = sight->root()->sizeDelta().x;
    EXPECT_LT(shrunk, 50);
    sight->OnFire();
    EXPECT_EQ(sight->root()->sizeDelta().x, shrunk) << "no second pulse within 0.1 s";
    // Seven frames, about 0.117 s, have now passed since the first pulse but only four since the
    // ignored shot. The next pulse therefore shows that an ignored shot does not restart the wait.
    Tick(4);
    sight->OnFire();
    EXPECT_EQ(sight->root()->sizeDelta().x, 50);
}

TEST_F(SightTest, WhileAimingTheSightShrinksAndFadesOut) {
    SightController* sight = MakeSight();
    sight->OnAim(true);
    // The size and the opacity approach their targets over time, so the test waits well beyond the
    // change and compares with a tolerance.
    Run(2);
    EXPECT_NEAR(sight->root()->sizeDelta().x, 30, 0.1f);
    EXPECT_NEAR(sight->rootAlpha()->alpha(), 0, 0.01f);
    sight->OnAim(false);
    Run(2);
    EXPECT_NEAR(sight->root()->sizeDelta().x, 40, 0.1f);
    EXPECT_NEAR(sight->rootAlpha()->alpha(), 1, 0.01f);
}

TEST_F(SightTest, AHitFlashesItsMarkerAndThePointAndAKillingHitShowsNothing) {
    SightController* sight = MakeSight();
    GameObject& hit = Find(*sight, "Hit");
    GameObject& critical = Find(*sight, "Critical");
    Image* point = Find(*sight, "Point").GetComponent<Image>();
    Run(1);  // markers left on in the data fade out at start
    ASSERT_FALSE(hit.activeSelf());

    // The first argument marks a critical hit and the second a hit that killed.
    sight->Hit(false, true);
    EXPECT_FALSE(hit.activeSelf()) << "the hit that killed";
    EXPECT_EQ(point->color(), glm::vec4(1, 1, 1, 1));

    sight->Hit(true, false);
    EXPECT_TRUE(critical.activeSelf());
    EXPECT_EQ(point->color(), glm::vec4(1, 0, 0, 1));
    // No frame runs between the two hits, so the new marker must switch the old one off at once
    // instead of letting it fade.
    sight->Hit(false, false);
    EXPECT_FALSE(critical.activeSelf());
    EXPECT_TRUE(hit.activeSelf());
    EXPECT_EQ(point->color(), glm::vec4(1, 1, 0, 1));
    // At 0.3 s the marker is halfway through its fade, so it is still active but its side is
    // partly transparent.
    Run(0.3f);
    EXPECT_TRUE(hit.activeSelf()) << "0.2 s shown, then 0.2 s of fading";
    EXPECT_LT(hit.transform().Find("Side")->gameObject().GetComponent<Image>()->color().a, 1);
    EXPECT_EQ(point->color(), glm::vec4(1, 1, 0, 1));
    // This makes 0.45 s in all, just past the 0.4 s that both the marker and the point's colour
    // last.
    Run(0.15f);
    EXPECT_FALSE(hit.activeSelf());
    EXPECT_EQ(point->color(), glm::vec4(1, 1, 1, 1)) << "white again after 0.4 s";
}

TEST_F(SightTest, TheArmsSpreadByTheAccuracyAndHideWhileRunning) {
    SightController* sight = MakeSight();
    // Each arm moves out along its own direction by the size given, so 12 puts the left one at
    // (-12, 0) and the upper one at (0, 12).
    sight->SetSize(12);
    EXPECT_EQ(Find(*sight, "Main/Left").GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(-12, 0));
    EXPECT_EQ(Find(*sight, "Main/Up").GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(0, 12));
    KitEvents::CallLocalPlayerStateChanged(PlayerState::Running);
    EXPECT_FALSE(Find(*sight, "Main/Up").activeSelf());
    // The jump comes while the arms are hidden, so a state that wrongly showed them would be
    // caught.
    KitEvents::CallLocalPlayerStateChanged(PlayerState::Jumping);
    EXPECT_FALSE(Find(*sight, "Main/Up").activeSelf()) << "a jump leaves them as they are";
    KitEvents::CallLocalPlayerStateChanged(PlayerState::Crouching);
    EXPECT_TRUE(Find(*sight, "Main/Up").activeSelf());
}

TEST_F(SightTest, WithTheCrosshairSwitchedOffTheSightIsHidden) {
    // The switch is turned off before the sight exists, so it is hidden from its first frame.
    data->showCrosshair = false;
    SightController* sight = MakeSight();
    EXPECT_FALSE(Find(*sight, "Main").activeSelf());
    EXPECT_FALSE(Find(*sight, "Point").activeSelf());
}

}  // namespace
}  // namespace zr
