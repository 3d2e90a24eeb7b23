// The client's command line.
#include <gtest/gtest.h>

#include "apps/zrgame/ClientOptions.h"

namespace zr {
namespace {

// Turns a list of command-line words into the client's options, or into no options and a message.
// One test passes many options together and reads each value back, some from the nested game
// options. The other passes one bad option at a time and expects a refusal that names the option
// and, for a known one, what it takes.
TEST(ClientOptions, ReadsTheWindowTheShotAndTheGamesOwnOptions) {
    std::string error;
    bool help = false;
    auto options = ClientOptions::Parse({"--width", "800", "--height", "600", "--fullscreen", "--screenshot", "a.png",
                                         "--at", "2.5", "--data-dir", "/tmp/p", "--config-root", "http://127.0.0.1:1/",
                                         "--map", "1", "--mobile", "--match-time", "20", "--goal", "3", "--unpaced",
                                         "--steps-per-frame", "2"},
                                        error, help);
    // Stops the test here on a refusal, since the lines below read through the optional.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 600);
    EXPECT_TRUE(options->fullscreen);
    EXPECT_TRUE(options->mobile);
    EXPECT_EQ(options->screenshot, "a.png");
    EXPECT_FLOAT_EQ(options->screenshotAt, 2.5f);
    EXPECT_EQ(options->game.dataDir, "/tmp/p");
    EXPECT_EQ(options->game.configRoot, "http://127.0.0.1:1/");
    EXPECT_EQ(options->map, "1");
    EXPECT_EQ(options->matchTime, 20);
    EXPECT_EQ(options->goal, 3);
    EXPECT_TRUE(options->unpaced);
    EXPECT_EQ(options->stepsPerFrame, 2);
}

TEST(ClientOptions, RejectsBadValuesWithWhatTheyTake) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Case is written out in each row because the loop has to deduce the list's type from its
    // elements. 1e39 is beyond the largest float and 1e309 beyond the largest double, so neither
    // may slip through as infinity. NaN is false in every ordered comparison, so a check that only
    // asks whether a value is too small or too large would accept it.
    for (const Case& c :
         {Case{{"--width", "10"}, "--width takes a width from 64 to 16384"},
          Case{{"--height", "100000000"}, "--height takes a height from 64 to 16384"},
          Case{{"--at", "-1"}, "--at takes a number of seconds"},
          Case{{"--at", "inf"}, "--at takes a number of seconds from 0 to 86400"},
          Case{{"--quit-at", "nan"}, "--quit-at takes a number of seconds"},
          Case{{"--quit-at", "1e39"}, "--quit-at takes a number of seconds"},
          Case{{"--web-timeout", "1e309"}, "--web-timeout takes a number of seconds above 0, at most 3600"},
          Case{{"--web-timeout", "inf"}, "--web-timeout takes a number of seconds"},
          Case{{"--frames", "0"}, "--frames takes a number of frames"},
          Case{{"--match-time", "0"}, "--match-time takes a whole number from 1"},
          Case{{"--goal", "2.5"}, "--goal takes a whole number from 1"},
          Case{{"--steps-per-frame", "5"}, "--steps-per-frame takes a number of steps from 1 to 4"},
          Case{{"--config-root", "ftp://x"}, "--config-root takes an http"},
          Case{{"--screenshot"}, "--screenshot takes a file name"},
          Case{{"--warp"}, "unknown option '--warp'"}}) {
        std::string error;
        bool help = false;
        EXPECT_FALSE(ClientOptions::Parse(c.args, error, help));
        // Looks for a part of the message, so a row may leave out the end of the range.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace zr
