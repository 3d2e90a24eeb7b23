/*
 * Checks when the news window opens in the main menu and what its button does. Loading and the
 * menu are driven separately, so a test can make the news ready before, during or between visits.
 * A visit is the menu prefab instantiated and later destroyed, while the loaded news outlives it;
 * that is how showing once per run can be tested.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "game/localization/LocalizationTypes.h"
#include "game/ui/NewsWindow.h"
#include "game/ui/UiTypes.h"
#include "game/ui/WindowManager.h"
#include "tests/game/news/NewsFixture.h"

namespace zr::test {
namespace {

constexpr const char* kPicture = "https://cdn.test/news/s3.png";

class NewsShowerTest : public NewsTest {
protected:
    void SetUp() override {
        NewsTest::SetUp();
        // Both registrations come before any test instantiates the menu, whose windows are made of
        // these types.
        RegisterUiTypes();
        RegisterLocalizationTypes();
    }
    // Enters the main menu: its windows and the news shower.
    void EnterMenu() {
        menu = Resources::Instantiate("GUI/MenuWindows");
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_NE(menu, nullptr);
        Tick(2);
    }
    void LeaveMenu() {
        Object::Destroy(menu);
        menu = nullptr;
        Tick(2);
    }
    // Null while there is no window manager, so tests may ask before or after a visit.
    NewsWindow* Window() const {
        WindowManager* manager = WindowManager::Instance();
        return manager ? manager->GetWindowByType<NewsWindow>() : nullptr;
    }
    bool WindowShown() const { return Window() && Window()->isShown; }
    template <class T>
    T* Part(const char* path) const {
        return Window()->transform().Find(path)->gameObject().GetComponent<T>();
    }

    GameObject* menu = nullptr;
};

TEST_F(NewsShowerTest, ReadyNewsOpenInTheMenuOnceAndNotOnTheNextVisit) {
    ServePicture(kPicture, Picture(4, 2, 200));
    Load({Item("Season 3 is here", kPicture)});
    EnterMenu();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Part<Label>("Content/Panel/Note")->text(), "Season 3 is here");
    EXPECT_EQ(Part<Label>("Content/Panel/Button/Text")->text(), "Play");
    auto* image = Part<RawImage>("Content/Panel/Picture");
    EXPECT_TRUE(image->gameObject().activeSelf());
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->texture()->width, 4);
    EXPECT_EQ(image->texture()->rgba[0], 200);

    // Hidden by hand first, so that a window seen on the second visit could only have been opened
    // anew.
    Window()->Hide();
    LeaveMenu();
    EnterMenu();
    Tick(5);
    EXPECT_FALSE(WindowShown()) << "once per run";
}

TEST_F(NewsShowerTest, NewsThatBecomeReadyDuringTheVisitOpenThen) {
    EnterMenu();
    EXPECT_FALSE(WindowShown());
    // Without a picture the news are ready at once, with the menu already open.
    Load({Item("late news")});
    Tick(2);
    EXPECT_TRUE(WindowShown());
    EXPECT_FALSE(Part<RawImage>("Content/Panel/Picture")->gameObject().activeSelf()) << "no picture";
}

TEST_F(NewsShowerTest, NewsReadyAfterLeavingTheMenuWaitForTheNextVisit) {
    EnterMenu();
    LeaveMenu();
    Load({Item("news")});
    // These frames pass without a menu and must not use up the one showing.
    Tick(3);
    EnterMenu();
    EXPECT_TRUE(WindowShown());
}

TEST_F(NewsShowerTest, AFailedPictureStillShowsTheNewsWithoutIt) {
    web->Fail(kPicture);
    Load({Item("news", kPicture)});
    EnterMenu();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Part<Label>("Content/Panel/Note")->text(), "news");
    // The picture object is switched off, not left on with an empty texture.
    EXPECT_FALSE(Part<RawImage>("Content/Panel/Picture")->gameObject().activeSelf());
}

TEST_F(NewsShowerTest, TheButtonReportsTheClickOpensTheLinkAndHides) {
    int clicks = 0;
    NewsWindow::SetClickReporter([&] { ++clicks; });
    NewsInfo item = Item("news");
    Load({item});
    EnterMenu();
    ASSERT_TRUE(WindowShown());
    Part<Button>("Content/Panel/Button")->Click();
    EXPECT_EQ(clicks, 1);
    // Asserted first, because back() on an empty list is undefined.
    ASSERT_FALSE(Application::openedUrls().empty());
    EXPECT_EQ(Application::openedUrls().back(), item.ButtonLink);
    EXPECT_FALSE(WindowShown());
}

TEST_F(NewsShowerTest, ALinkThatIsNotAWebPageIsNotOpened) {
    NewsInfo item = Item("news");
    item.ButtonLink = "file:///data/data/app/secret";
    Load({item});
    EnterMenu();
    // Compared by count, so addresses opened earlier do not matter. The refused link still closes
    // the window.
    const std::size_t opened = Application::openedUrls().size();
    Part<Button>("Content/Panel/Button")->Click();
    EXPECT_EQ(Application::openedUrls().size(), opened);
    EXPECT_FALSE(WindowShown());
}

}  // namespace
}  // namespace zr::test
