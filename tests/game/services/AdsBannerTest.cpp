/*
 * Checks when the advertising banner is shown and hidden by counting the calls that reach a
 * recording adapter. The fixture puts a ShowBannerAssistant into scene "First"; a test then passes
 * the adapter to AdsBannerDisplayer::Init, moves between scenes and runs time before it reads the
 * counters. A purchase is played by saving the no-ads key, with or without the event that
 * announces it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/services/AdsBannerDisplayer.h"
#include "game/services/AdsPurchaseState.h"
#include "game/services/ShowBannerAssistant.h"
#include "game/storage/DataStorage.h"
#include "tests/game/services/AdsTestSupport.h"

namespace zr {
namespace {

class AdsBannerTest : public test::AdsTest {
protected:
    std::shared_ptr<test::RecordingAdapter> adapter = std::make_shared<test::RecordingAdapter>();

    void SetUp() override {
        AdsTest::SetUp();
        engine->scenes().LoadSceneNow("First");
        GameObject::Create("Banner")->AddComponent<ShowBannerAssistant>();
        Tick();
    }
    void Load(const std::string& scene) {
        engine->scenes().LoadScene(scene);
        Tick();
    }
    // The key is saved before the event is raised, so a handler that reads the storage already
    // finds the purchase there.
    static void BuyRemoveAds() {
        DataStorage::Instance().Save(AdsPurchaseState::NoAdsKey, 1);
        AdsPurchaseState::RaiseRealProductBought();
    }
};

TEST_F(AdsBannerTest, TheBannerShowsOnlyInTheMainMenu) {
    AdsBannerDisplayer::Init(adapter);
    Load("MainMenu");
    EXPECT_EQ(adapter->bannerShows, 0) << "brought in line by the observation";
    // Showing takes time while hiding does not: the count is still 0 after the one frame of Load
    // and reaches 1 within this second. The three seconds after it prove that the show is not
    // repeated.
    Run(1.0f);
    EXPECT_EQ(adapter->bannerShows, 1);
    Run(3.0f);
    EXPECT_EQ(adapter->bannerShows, 1);

    Load("Map_Harbour");
    EXPECT_EQ(adapter->bannerHides, 1) << "hidden at once";
    EXPECT_FALSE(AdsBannerDisplayer::IsNeedDisplay());
    Load("First");
    Run(2.0f);
    EXPECT_EQ(adapter->bannerShows, 1);

    Load("MainMenu");
    Run(1.0f);
    EXPECT_EQ(adapter->bannerShows, 2);
}

TEST_F(AdsBannerTest, TheRemoveAdsPurchaseHidesTheBannerForGood) {
    AdsBannerDisplayer::Init(adapter);
    Load("MainMenu");
    Run(1.0f);
    ASSERT_EQ(adapter->bannerShows, 1);
    LogCapture log;
    BuyRemoveAds();
    EXPECT_TRUE(log.Contains(":::[AD banner]  OnRealProductBought AdsBannerDisplayer HideBanner"));
    EXPECT_EQ(adapter->bannerHides, 1);
    // Without the purchase this way back to the menu would bring the count to 2, as in the test
    // above.
    Load("Map_Harbour");
    Load("MainMenu");
    Run(2.0f);
    EXPECT_EQ(adapter->bannerShows, 1);
}

TEST_F(AdsBannerTest, NoBannerAtAllWhenRemoveAdsWasBoughtBefore) {
    // No event is raised here: the saved key alone has to stop Init, which then leaves IsInit
    // false.
    DataStorage::Instance().Save(AdsPurchaseState::NoAdsKey, 1);
    LogCapture log;
    AdsBannerDisplayer::Init(adapter);
    EXPECT_TRUE(log.Contains(":: [AD banner] IsNoAdsBought"));
    Load("MainMenu");
    Run(2.0f);
    EXPECT_EQ(adapter->bannerShows, 0);
    EXPECT_FALSE(AdsBannerDisplayer::IsInit());
}

TEST_F(AdsBannerTest, ASecondInitKeepsTheFirstAdapter) {
    AdsBannerDisplayer::Init(adapter);
    auto other = std::make_shared<test::RecordingAdapter>();
    LogCapture log;
    AdsBannerDisplayer::Init(other);
    EXPECT_TRUE(log.Contains(LogLevel::Error, ":: [AD banner] is init earlier"));
    Load("MainMenu");
    Run(1.0f);
    EXPECT_EQ(adapter->bannerShows, 1);
    EXPECT_EQ(other->bannerShows, 0);
}

}  // namespace
}  // namespace zr
