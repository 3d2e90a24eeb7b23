// Watching a replay: the viewer's pause, half and double speed decide how many game steps a
// displayed frame runs, and the jump to the next kill runs ahead (a bounded number of steps a
// frame) to a second before it, saying when there is no kill left.
#include <gtest/gtest.h>

#include "apps/common/replay/MatchControls.h"
#include "apps/common/replay/ReplayDriver.h"
#include "apps/zrgame/ReplayViewer.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class ReplayViewerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto replay = std::make_shared<MatchReplay>();
        replay->frames.resize(3000);
        replay->killFrames = {900, 910};
        driver = std::make_shared<ReplayDriver>(replay, std::make_shared<MatchControls>(*engine));
        viewer = std::make_unique<ReplayViewer>(driver);
    }
    // The viewer's steps run as the client runs them.
    int Steps(int due = 1) {
        const int steps = viewer->Steps(due);
        engine->time().frameCount += steps;
        return steps;
    }
    std::shared_ptr<ReplayDriver> driver;
    std::unique_ptr<ReplayViewer> viewer;
};

TEST_F(ReplayViewerTest, PauseAndSpeedsSetTheStepsOfAFrame) {
    EXPECT_EQ(Steps(2), 2);
    viewer->Key(KeyCode::Space, true);
    EXPECT_EQ(Steps(2), 0) << "paused";
    viewer->Key(KeyCode::Space, true);
    viewer->Key(KeyCode::Minus, true);
    viewer->Key(KeyCode::Minus, true);  // half is the slowest
    EXPECT_EQ(Steps() + Steps() + Steps() + Steps(), 2) << "half speed";
    viewer->Key(KeyCode::Equals, true);
    viewer->Key(KeyCode::Equals, true);
    viewer->Key(KeyCode::Equals, true);  // double is the fastest
    EXPECT_EQ(Steps(), 2) << "double speed";
    EXPECT_NE(viewer->Status(0).find("double speed"), std::string::npos);
}

TEST_F(ReplayViewerTest, TheJumpRunsToASecondBeforeTheNextKillAndSaysWhenNoneIsLeft) {
    viewer->Key(KeyCode::N, true);
    EXPECT_TRUE(viewer->jumping());
    EXPECT_EQ(Steps(), ReplayViewer::kMaxStepsPerFrame);
    EXPECT_EQ(Steps(), 840 - ReplayViewer::kMaxStepsPerFrame);
    EXPECT_FALSE(viewer->jumping());
    EXPECT_EQ(driver->nextFrame(), 840);
    viewer->Key(KeyCode::N, true);  // the next kill, ten frames on
    EXPECT_EQ(Steps(), 10);
    viewer->Key(KeyCode::N, true);
    EXPECT_FALSE(viewer->jumping());
    EXPECT_NE(viewer->Status(14).find("no more kills"), std::string::npos);
    engine->time().frameCount = 3000;
    EXPECT_EQ(Steps(), 0) << "the end";
}

}  // namespace
}  // namespace zr
