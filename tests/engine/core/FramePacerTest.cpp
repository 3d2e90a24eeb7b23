// Headless frames keep the wall clock only while the engine waits on it.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/WallClockWait.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// A wall clock that stands still until the pacer sleeps, and records each sleep's length.
struct FakeWallClock {
    Clock::time_point now{};
    std::vector<Clock::duration> sleeps;
    FramePacer::WallClock Make() {
        return {[this] { return now; },
                [this](Clock::time_point until) {
                    sleeps.push_back(until - now);
                    now = until;
                }};
    }
};

class FramePacerTest : public test::EngineTest {
protected:
    FakeWallClock clock;
    const Clock::duration frame = 20ms;
    void Ticks(FramePacer& pacer, int n) {
        for (int i = 0; i < n; ++i) pacer.Tick();
    }
};

TEST_F(FramePacerTest, FramesKeepTheWallClockOnlyWhileAWaitIsHeld) {
    FramePacer pacer(*engine, 0.02f, clock.Make());
    Ticks(pacer, 5);
    EXPECT_TRUE(clock.sleeps.empty()) << "nothing waited on: as fast as the machine allows";

    {
        WallClockWait wait(*engine);
        Ticks(pacer, 3);
    }
    EXPECT_EQ(clock.sleeps, std::vector<Clock::duration>(3, frame)) << "one step per frame";

    Ticks(pacer, 5);
    EXPECT_EQ(clock.sleeps.size(), 3u);
    EXPECT_EQ(engine->time().frameCount, 13);
    EXPECT_NEAR(engine->time().time, 13 * 0.02, 1e-6) << "the step never changes";
}

TEST_F(FramePacerTest, AFrameThatFellFarBehindStartsTheScheduleAfresh) {
    FramePacer pacer(*engine, 0.02f, clock.Make());
    WallClockWait wait(*engine);
    Ticks(pacer, 2);
    clock.now += 5ms;  // a slow frame is caught up by the next one's shorter wait
    Ticks(pacer, 1);
    EXPECT_EQ(clock.sleeps.back(), frame - 5ms);
    clock.now += 2s;  // no burst of catch-up frames after a long stall
    Ticks(pacer, 2);
    EXPECT_EQ(clock.sleeps.size(), 3u);
    clock.sleeps.clear();
    Ticks(pacer, 1);
    EXPECT_EQ(clock.sleeps, std::vector<Clock::duration>{frame});
}

TEST_F(FramePacerTest, AlwaysPacedKeepsTheWallClockWithoutAWait) {
    FramePacer pacer(*engine, 0.02f, clock.Make());
    pacer.SetAlwaysPaced(true);
    Ticks(pacer, 4);
    EXPECT_EQ(clock.sleeps, std::vector<Clock::duration>(3, frame)) << "the first frame starts at once";
}

TEST(WallClockWait, CountsHoldersAndMovesWithoutDoubleRelease) {
    Engine engine;
    WallClockWait a(engine);
    WallClockWait b(engine);
    WallClockWait moved = std::move(a);
    EXPECT_FALSE(a.IsHeld());
    b.Release();
    EXPECT_TRUE(engine.IsWaitingOnWallClock());
    moved = WallClockWait();
    EXPECT_FALSE(engine.IsWaitingOnWallClock());
}

}  // namespace
}  // namespace zr
