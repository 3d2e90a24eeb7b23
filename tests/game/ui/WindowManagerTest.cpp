/*
 * Tests the stack of menu windows: creation from templates, covering and uncovering, refusals and
 * the back key. The fixture builds a manager with two plain windows, which count the calls made to
 * them, and the confirmation overlay. Both manager events feed one text log, so the order between
 * a hide and a reveal can be checked. A covered window stays active and shown with only its
 * content hidden, and that is why the tests look at these states separately.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/ui/ConfirmWindow.h"
#include "tests/game/ui/UiTestFixture.h"

namespace zr::test {
namespace {

class WindowManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        manager = &MakeManager({"Windows/A", "Windows/B", "GUI/Windows/ConfirmWindow"});
        a = manager->GetWindowByType<WindowA>();
        b = manager->GetWindowByType<WindowB>();
        // Subscribed once the manager exists, so anything raised during its creation is not in the
        // log.
        manager->OnSomeWindowVisible.Subscribe(
            [this](BaseWindow& w) { events.push_back("visible " + w.TypeName()); });
        manager->OnSomeWindowHide.Subscribe(
            [this](BaseWindow& w) { events.push_back("hide " + w.TypeName()); });
    }
    WindowManager* manager = nullptr;
    WindowA* a = nullptr;
    WindowB* b = nullptr;
    std::vector<std::string> events;
};

TEST_F(WindowManagerTest, CreatesEveryTemplateOnceInactiveAndRefusesASecondOfAType) {
    LogCapture log;
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->created, 1);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(manager->IsHaveTopWindow());
    EXPECT_EQ(WindowManager::Instance(), manager);

    // The same template twice in one list makes two windows of one type. The first is kept and the
    // second is logged and destroyed, which takes effect by the next Tick.
    auto& second = MakeManager({"Windows/A", "Windows/A"});
    EXPECT_TRUE(log.Contains("This window type is already registered: WindowA"));
    ASSERT_NE(second.GetWindowByType<WindowA>(), nullptr);
    Tick();
    EXPECT_EQ(second.transform().childCount(), 1) << "the duplicate is destroyed";
}

TEST_F(WindowManagerTest, ShowingBOverAHidesAsContentAndHidingBUncoversIt) {
    manager->ShowWindow<WindowA>();
    manager->ShowWindow<WindowB>();
    EXPECT_EQ(manager->TopWindow(), b);
    EXPECT_TRUE(a->isShown);
    EXPECT_FALSE(ContentShown(a)) << "covered";
    EXPECT_TRUE(a->gameObject().activeSelf()) << "still on the stack";
    EXPECT_TRUE(ContentShown(b) && b->isVisible());

    // Drops the events of the two shows, so the list below holds only what hiding B causes.
    events.clear();
    manager->HideWindow(b);
    // B is reported hidden before A is reported visible; a listener that tracks the top window can
    // rely on that order.
    EXPECT_EQ(events, (std::vector<std::string>{"hide WindowB", "visible WindowA"}));
    EXPECT_TRUE(ContentShown(a) && a->isVisible());
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FALSE(b->isShown);
    EXPECT_EQ(b->hidden, 1);
    EXPECT_EQ(manager->TopWindow(), a);
    EXPECT_EQ(manager->shownWindowsCount(), 1);

    manager->HideWindow(b);
    // The count stays at 1, so OnHide runs once for each time a window was shown, not once for
    // each call.
    EXPECT_EQ(b->hidden, 1) << "hiding a window that is not shown does nothing";
}

TEST_F(WindowManagerTest, TheConfirmationOverlayLeavesTheWindowBelowVisible) {
    manager->ShowWindow<WindowA>();
    ConfirmWindow::ShowWindow("Sure?");
    EXPECT_TRUE(manager->TopWindow() && manager->TopWindow()->TypeName() == "ConfirmWindow");
    // Unlike WindowB in the test above, the overlay takes the top of the stack without hiding the
    // content beneath it.
    EXPECT_TRUE(ContentShown(a) && a->isVisible());
}

TEST_F(WindowManagerTest, ShowingAShownOrUnregisteredWindowLogsAndChangesNothing) {
    LogCapture log;
    manager->ShowWindow<WindowA>();
    // A refused show returns null even though the window exists, and OnShow is not run again, as
    // the count of 1 below confirms.
    EXPECT_EQ(manager->ShowWindow<WindowA>(), nullptr);
    EXPECT_TRUE(log.Contains("This window is already shown: WindowA\n"));
    EXPECT_EQ(manager->shownWindowsCount(), 1);
    EXPECT_EQ(a->shown, 1);

    // RecordingWindow is the base of both registered windows, but lookup goes by the exact type
    // and so finds nothing. Two messages result: one from the lookup, one from trying to show the
    // null it gave.
    EXPECT_EQ(manager->ShowWindow<RecordingWindow>(), nullptr);
    EXPECT_TRUE(log.Contains("This window type is not registered: RecordingWindow"));
    EXPECT_TRUE(log.Contains("This window is null: RecordingWindow\n"));
    EXPECT_EQ(manager->TopWindow(), a);
}

TEST_F(WindowManagerTest, TheBackKeyHidesTheTopWindowWhenItMay) {
    manager->ShowWindow<WindowA>();
    manager->ShowWindow<WindowB>();
    PressBack();
    EXPECT_FALSE(b->isShown);
    EXPECT_EQ(manager->TopWindow(), a);

    // The flag blocks the back key for this window and has to be set back to true before the
    // advert case, or that case would pass for the wrong reason.
    a->IsCanHideWindow = false;
    PressBack();
    EXPECT_TRUE(a->isShown) << "this window may not be closed by the back key";

    a->IsCanHideWindow = true;
    bool rewardedPlaying = true;
    // The query is asked at the time of the key press, so changing the captured flag is enough to
    // let the next press through.
    WindowManager::SetRewardAdvertShowingQuery([&] { return rewardedPlaying; });
    PressBack();
    EXPECT_TRUE(a->isShown) << "a rewarded video is playing";
    rewardedPlaying = false;
    PressBack();
    EXPECT_FALSE(a->isShown);
    PressBack();  // an empty stack: nothing to hide, nothing breaks
    EXPECT_FALSE(manager->IsHaveTopWindow());
}

}  // namespace
}  // namespace zr::test
