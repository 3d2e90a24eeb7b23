/*
 * Follows the banner message through simulated time: it appears above the screen, slides to its
 * resting place, stays, and leaves. The banner belongs to a single instance that ShowMessage
 * creates on first use, so each test calls ShowMessage before it looks at any part of the banner.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GlobalMessage.h"
#include "tests/game/ui/UiTestFixture.h"

namespace zr::test {
namespace {

class GlobalMessageTest : public UiTest {
protected:
    GameObject& Banner() { return GlobalMessage::Instance()->transform().Find("Banner")->gameObject(); }
    std::string Text() {
        return Banner().transform().Find("Text")->gameObject().GetComponent<Label>()->text();
    }
    float BannerY() { return Banner().GetComponent<RectTransform>()->anchoredPosition().y; }
};

TEST_F(GlobalMessageTest, SlidesInStaysForItsTimeThenLeaves) {
    GlobalMessage::ShowMessage("No video is available", 2.0f);
    ASSERT_NE(GlobalMessage::Instance(), nullptr) << "made from its template on first use";
    EXPECT_TRUE(Banner().activeSelf());
    EXPECT_EQ(Text(), "No video is available");
    Tick();
    EXPECT_GT(BannerY(), 700.0f) << "starts above the screen";
    Run(1.0f);
    EXPECT_FLOAT_EQ(BannerY(), GlobalMessage::END_POS.y);
    // About 1.9 s have now passed, just under the 2 s asked for; the next 0.5 s covers the end of
    // that time and the slide out.
    Run(0.9f);
    EXPECT_TRUE(Banner().activeSelf()) << "still on screen before its time is up";
    Run(0.5f);
    EXPECT_FALSE(Banner().activeSelf());
}

TEST_F(GlobalMessageTest, ANewMessageReplacesTheOneOnScreen) {
    GlobalMessage::ShowMessage("first", 0.5f);
    Run(0.4f);
    GlobalMessage::ShowMessage("second", 2.0f);
    // The first message would have ended at 0.5 s. The clock now stands at 1.4 s, well past that,
    // while the second still has until about 2.4 s.
    Run(1.0f);
    EXPECT_TRUE(Banner().activeSelf()) << "the first message's end does not hide the second";
    EXPECT_EQ(Text(), "second");
}

TEST_F(GlobalMessageTest, ASecondBannerDestroysItself) {
    GlobalMessage::ShowMessage("one", 1.0f);
    GlobalMessage* first = GlobalMessage::Instance();
    // Instantiates the prefab directly, going round ShowMessage, which would have reused the
    // existing banner.
    Resources::Instantiate(GlobalMessage::ResourcePath);
    Tick();
    EXPECT_EQ(engine->FindObjectsOfType<GlobalMessage>().size(), 1u);
    EXPECT_EQ(GlobalMessage::Instance(), first);
}

}  // namespace
}  // namespace zr::test
