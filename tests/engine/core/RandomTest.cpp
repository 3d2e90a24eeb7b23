// The random numbers' state: saved and loaded back, the same numbers follow; a text that is not
// a state is refused and the numbers go on as they were.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace zr {
namespace {

TEST(Random, ALoadedStateGivesTheNumbersThatFollowedTheSavedOne) {
    Random::InitState(7);
    Random::Range(0, 100);
    const std::string state = Random::SaveState();
    const int a = Random::Range(0, 1000000), b = Random::Range(0, 1000000);
    Random::InitState(8);
    ASSERT_TRUE(Random::LoadState(state));
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0, 1000000), b);

    const std::string before = Random::SaveState();
    for (const char* bad : {"", "12 13 14", "not a state at all"}) EXPECT_FALSE(Random::LoadState(bad)) << bad;
    EXPECT_FALSE(Random::LoadState(state + " 99")) << "a state and more";
    EXPECT_EQ(Random::SaveState(), before);
}

}  // namespace
}  // namespace zr
