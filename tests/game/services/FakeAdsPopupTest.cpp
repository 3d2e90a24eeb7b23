/*
 * Runs the fake ad adapter against a real popup window that is built from two JSON prefabs in a
 * temporary folder. The fixture writes the prefabs, points Resources at the folder, instantiates
 * the window manager and asks it for the popup, in that order, since each step needs the one
 * before. A test then calls the adapter, reads which buttons the popup shows and clicks one by
 * name. The outcome comes back through the callbacks handed to the adapter, which add to the
 * fixture's counters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/config/GameSettings.h"
#include "game/services/FakeAdAdapter.h"
#include "game/services/FakeAdsPopup.h"
#include "game/ui/WindowManager.h"
#include "tests/game/services/AdsTestSupport.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// The popup window and a window manager that creates it, as the menu scene would.
constexpr const char* kPopupPrefab = R"({
  "name": "FakeAdsPopup",
  "components": [{"type": "FakeAdsPopup", "windowContent": "Content", "_messageText": "Content/Text",
                  "_rewardButton": "Content/Reward", "_okButton": "Content/Ok", "_cancelButton": "Content/Cancel"}],
  "children": [{"name": "Content", "children": [
    {"name": "Text", "components": [{"type": "Label"}]},
    {"name": "Reward", "components": [{"type": "Button"}]},
    {"name": "Ok", "components": [{"type": "Button"}]},
    {"name": "Cancel", "components": [{"type": "Button"}]}]}]
})";
// The windowTemplates entry has to match the name of the popup's JSON file without its extension,
// as SetUp writes it.
constexpr const char* kManagerPrefab = R"({
  "name": "Windows",
  "components": [{"type": "WindowManager", "windowTemplates": ["FakeAdsPopup"]}]
})";

class FakeAdsPopupTest : public test::AdsTest {
protected:
    test::TempDir assets;
    FakeAdAdapter adapter;
    // Found through the window manager, not owned here. The last test destroys the manager and
    // leaves this pointer alone from then on.
    FakeAdsPopup* popup = nullptr;
    // An interstitial has a single callback, and the tests count it in rewarded too.
    int rewarded = 0, canceled = 0;

    void SetUp() override {
        AdsTest::SetUp();
        std::ofstream(assets / "FakeAdsPopup.json") << kPopupPrefab;
        std::ofstream(assets / "Windows.json") << kManagerPrefab;
        Resources::SetRoot(assets.path());
        Resources::Instantiate("Windows");
        popup = WindowManager::Instance()->GetWindowByType<FakeAdsPopup>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // popup without checking it.
        ASSERT_NE(popup, nullptr);
        GameSettings::Instance()->UseFakeAdsInEditor = true;
    }
    // Callers dereference the result at once, so the name has to be one of the buttons in the
    // prefab.
    Button* ButtonNamed(const std::string& name) const {
        // The true argument takes in inactive objects; without it Shown could not find a hidden
        // button to report on.
        for (auto* button : popup->gameObject().GetComponentsInChildren<Button>(true))
            if (button->gameObject().name() == name) return button;
        return nullptr;
    }
    // Reads the button's own flag, so a hidden parent does not change the answer.
    bool Shown(const std::string& name) const { return ButtonNamed(name)->gameObject().activeSelf(); }
    std::string Text() const { return popup->gameObject().GetComponentInChildren<Label>(true)->text(); }
};

TEST_F(FakeAdsPopupTest, AnInterstitialOpensThePopupWithTheSingleOkButton) {
    adapter.ShowInterstitial([&] { ++rewarded; });
    ASSERT_TRUE(popup->isShown);
    EXPECT_EQ(Text(), "See Interstitial Ad");
    EXPECT_TRUE(Shown("Ok"));
    EXPECT_FALSE(Shown("Reward"));
    EXPECT_FALSE(Shown("Cancel"));
    // The callback waits for the click; opening the popup alone must not count.
    EXPECT_EQ(rewarded, 0);
    ButtonNamed("Ok")->Click();
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(popup->isShown);
}

TEST_F(FakeAdsPopupTest, ARewardedVideoOffersRewardAndCancel) {
    struct Case {
        const char* button;
        int rewarded, canceled;
    } cases[] = {{"Reward", 1, 0}, {"Cancel", 0, 1}};
    // Both rounds use the same popup, so the second also proves that it opens again after being
    // closed.
    for (const auto& c : cases) {
        rewarded = canceled = 0;
        adapter.ShowRewarded([&] { ++rewarded; }, [&] { ++canceled; });
        ASSERT_TRUE(popup->isShown);
        EXPECT_EQ(Text(), "See Reward Ad");
        EXPECT_TRUE(Shown("Reward"));
        EXPECT_TRUE(Shown("Cancel"));
        EXPECT_FALSE(Shown("Ok"));
        ButtonNamed(c.button)->Click();
        EXPECT_EQ(rewarded, c.rewarded) << c.button;
        EXPECT_EQ(canceled, c.canceled) << c.button;
        EXPECT_FALSE(popup->isShown);
    }
}

TEST_F(FakeAdsPopupTest, OtherShowDataIsRefused) {
    LogCapture log;
    // Calls the popup directly, because the adapter has no way to pass it an int.
    popup->OnShow(std::any(42));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "[FakeAdsPopup::OnShow::FakeAdsPopupSettings] windowData is not FakeAdsPopupSettings showSettings"));
}

TEST_F(FakeAdsPopupTest, WithoutTheFlagOrWithoutAPopupTheAdCountsAsWatched) {
    // With the flag off the reward is paid inside the call, with no click and no window.
    GameSettings::Instance()->UseFakeAdsInEditor = false;
    adapter.ShowRewarded([&] { ++rewarded; }, [&] { ++canceled; });
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(popup->isShown);

    GameSettings::Instance()->UseFakeAdsInEditor = true;
    Object::Destroy(&WindowManager::Instance()->gameObject());
    // Gives the engine a frame to carry out the destruction before the adapter looks for a popup.
    Tick();
    adapter.ShowInterstitial([&] { ++rewarded; });
    // One from the call with the flag off plus one from this call without a window manager.
    EXPECT_EQ(rewarded, 2);
}

}  // namespace
}  // namespace zr
