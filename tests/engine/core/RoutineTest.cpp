/*
 * Checks coroutines that a component starts and the engine resumes frame by frame. StartRoutine
 * runs the body at once up to its first wait; later ticks carry it on when a frame, a time span, a
 * condition or a nested routine is done. A routine also ends when its component is disabled or
 * destroyed, or when it throws. The routines report through references to the test's locals, which
 * must outlive them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class Host : public Component {};

class RoutineTest : public test::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
};

// Has no end of its own, so the count stops growing only when something outside stops the routine.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await Frame{};
    }
}

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWaitThenOncePerFrame) {
    int frames = 0;
    host->StartRoutine(CountFrames(frames));
    EXPECT_EQ(frames, 1);
    Tick(3);
    // One count at the start plus one for each of three ticks.
    EXPECT_EQ(frames, 4);
}

Routine WaitGame(float s, bool& done) {
    co_await Seconds{s};
    done = true;
}

Routine WaitReal(float s, bool& done) {
    co_await Realtime{s};
    done = true;
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleButRealSecondsDoNot) {
    bool game = false, real = false;
    Time::SetTimeScale(0);
    host->StartRoutine(WaitGame(0.5f, game));
    host->StartRoutine(WaitReal(0.5f, real));
    Run(0.45f);
    EXPECT_FALSE(real);
    // Brings the total to about 0.55 s, past the 0.5 s that the real-time wait asked for.
    Run(0.1f);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game) << "no game time passes at time scale 0";
    Time::SetTimeScale(1);
    Run(0.6f);
    EXPECT_TRUE(game);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await Frame{};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer after inner");
    // The log holds four entries by now and nothing else adds to it, so this wait keeps the
    // routine running.
    co_await Until{[&] { return log.size() > 10; }};
    log.push_back("never");
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenItEnds) {
    std::vector<std::string> log;
    auto handle = host->StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponent) {
    int frames = 0;
    auto handle = host->StartRoutine(CountFrames(frames));
    host->SetEnabled(false);
    Tick(2);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(handle.IsRunning());

    host->SetEnabled(true);
    host->StartRoutine(CountFrames(frames));
    Object::Destroy(&host->gameObject());
    Tick(3);
    // The first routine counted 1, the second counts 2 on starting and 3 in the frame of the
    // destruction.
    EXPECT_EQ(frames, 3) << "runs through the frame it was destroyed in, then stops";
}

TEST_F(RoutineTest, ADisabledComponentStartsNothing) {
    LogCapture log;
    host->SetEnabled(false);
    int frames = 0;
    auto handle = host->StartRoutine(CountFrames(frames));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(frames, 0);
    // The refusal is reported as a warning, and the handle comes back not running.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

Routine DisableOwner(Component& owner, int& after) {
    // This runs inside StartRoutine, before the first wait, so the routine is stopped while its
    // own body is still executing. It may reach the co_await but must not be resumed after it.
    owner.SetEnabled(false);  // stops this very routine
    co_await Frame{};
    ++after;
}

TEST_F(RoutineTest, ARoutineMayStopItselfThroughItsOwner) {
    int after = 0;
    host->StartRoutine(DisableOwner(*host, after));
    Tick(3);
    EXPECT_EQ(after, 0);
}

Routine Throws() {
    co_await Frame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    LogCapture log;
    auto handle = host->StartRoutine(Throws());
    // The first tick resumes the routine, which then throws; the exception must not escape from
    // Tick.
    Tick(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace zr
