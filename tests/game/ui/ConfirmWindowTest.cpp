/*
 * Drives the yes/no question the way a player would: a static call opens it, and a click on a
 * child button or the back key closes it. The window comes from the real prefab, so the child
 * paths used here must match that prefab. Two counters, captured by reference in the callbacks,
 * show which answer ran, and each test starts them at zero.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/ConfirmWindow.h"
#include "tests/game/ui/UiTestFixture.h"

namespace zr::test {
namespace {

class ConfirmWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        manager = &MakeManager({"Windows/A", "GUI/Windows/ConfirmWindow"});
        confirm = manager->GetWindowByType<ConfirmWindow>();
        ASSERT_NE(confirm, nullptr);
        // Gives the stack a window beneath the question, so a test can see what is on top once the
        // question has gone.
        manager->ShowWindow<WindowA>();
    }
    std::string Text(const std::string& path) const {
        return confirm->transform().Find(path)->gameObject().GetComponent<Label>()->text();
    }
    void Tap(const std::string& path) {
        confirm->transform().Find(path)->gameObject().GetComponent<Button>()->Click();
    }

    WindowManager* manager = nullptr;
    ConfirmWindow* confirm = nullptr;
    int yes = 0, no = 0;
};

TEST_F(ConfirmWindowTest, YesRunsOnlyTheYesCallbackAndHides) {
    ConfirmWindow::ShowWindow(
        "Leave the match?", [&] { ++yes; }, [&] { ++no; }, "Leave");
    EXPECT_EQ(Text("Content/Panel/Header"), "Leave the match?");
    EXPECT_EQ(Text("Content/Panel/Yes/Text"), "Leave");
    Tap("Content/Panel/Yes");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(confirm->isShown);
    EXPECT_EQ(manager->TopWindow()->TypeName(), "WindowA");
}

TEST_F(ConfirmWindowTest, NoRunsOnlyTheNoCallbackAndTheNextQuestionGetsTheDefaultCaption) {
    ConfirmWindow::ShowWindow(
        "First?", [&] { ++yes; }, [&] { ++no; }, "Leave");
    Tap("Content/Panel/No");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(confirm->isShown);

    // The same window object serves every question, so a caption set by one call would stay for
    // the next if ShowWindow did not write it each time.
    ConfirmWindow::ShowWindow("Second?");
    EXPECT_EQ(Text("Content/Panel/Yes/Text"), "Yes") << "not the previous question's caption";
    Tap("Content/Panel/Yes");  // no callbacks given: just hides
    EXPECT_FALSE(confirm->isShown);
    EXPECT_EQ(yes, 0);
}

TEST_F(ConfirmWindowTest, TheBackKeyClosesTheQuestionWithoutAnswering) {
    ConfirmWindow::ShowWindow(
        "Quit?", [&] { ++yes; }, [&] { ++no; });
    PressBack();
    EXPECT_FALSE(confirm->isShown);
    // Closing by the back key counts as no answer at all, so a caller cannot rely on either
    // callback being run.
    EXPECT_EQ(yes + no, 0);

    ConfirmWindow::ShowWindow("Quit?");
    // With no arguments, and with the question still open, the default header takes the place of
    // "Quit?".
    confirm->ShowWindow();
    EXPECT_EQ(Text("Content/Panel/Header"), "Are you sure?");
    ConfirmWindow::HideWindow();
    EXPECT_FALSE(confirm->isShown);
}

}  // namespace
}  // namespace zr::test
