/*
 * Steps tweens and sequences through simulated frames and checks the plain floats they drive.
 * Getter and setter lambdas refer to locals, so those must outlive the frames that run.
 */
#include <gtest/gtest.h>

#include "engine/tween/Sequence.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using TweenTest = test::EngineTest;

TEST_F(TweenTest, MovesFromWhereTheValueStandsToTheEndOverItsDuration) {
    float value = 10;
    auto tween = Tween::To([&] { return value; }, [&](float v) { value = v; }, 20, 1.0f);
    tween->SetEase(Ease::Linear);
    Run(0.5f, 0.05f);
    // At 10 units per second a 0.05 s frame moves the value by 0.5, so the margin allows for being
    // one frame off.
    EXPECT_NEAR(value, 15, 0.6f);
    EXPECT_TRUE(tween->IsPlaying());
    Run(0.6f, 0.05f);
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenTest, SequencePlaysItsPartsInTurnAndKillStopsWhereItStands) {
    float a = 0, b = 0;
    bool called = false;
    auto seq = Sequence::Create();
    seq->Append(Tween::To([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f));
    seq->Append(Tween::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.5f));
    seq->AppendCallback([&] { called = true; });
    seq->Play();
    // Just past the first half second, the first part must stand exactly at its end and the second
    // has barely begun.
    Run(0.55f, 0.05f);
    EXPECT_EQ(a, 1);
    EXPECT_LT(b, 0.5f);
    seq->Kill();
    float frozen = b;
    Run(1.0f, 0.05f);
    EXPECT_EQ(b, frozen);
    EXPECT_FALSE(called);
    EXPECT_FALSE(seq->IsPlaying());
}

TEST_F(TweenTest, ZeroDurationArrivesOnTheNextFrame) {
    float v = 0;
    auto tween = Tween::To([&] { return v; }, [&](float x) { v = x; }, 10, 0);
    // Creating the tween writes nothing, even with no duration.
    EXPECT_EQ(v, 0);
    Tick();
    EXPECT_EQ(v, 10);
    EXPECT_FALSE(tween->IsPlaying());
}

}  // namespace
}  // namespace zr
