// The client's input scripts: what reads, and what is refused with the step and the reason
// (out-of-range numbers, nesting past the limit, an endless input).
#include <gtest/gtest.h>

#include <fstream>

#include "apps/zrgame/script/InputScript.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Parses input scripts written as JSON text and checks which are accepted and the exact message
// for those refused. This helper expects a refusal and hands back its message, so the tests can
// compare whole texts. Loading from a path is checked with an endless device and a small real
// file.
std::string Refusal(const std::string& text) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(text, error)) << text;
    return error;
}

TEST(InputScript, ReadsEveryKindOfStep) {
    std::string error;
    auto script = InputScript::Parse(R"({"steps": [{"waitScene": "MainMenu", "timeout": 20}, {"wait": 1.5},
        {"key": "W", "action": "tap"}, {"mouse": [10, 20]}, {"button": 2, "action": "press"},
        {"touch": 9, "action": "begin", "at": [-5, 99999]}, {"click": "Panel/Button"}, {"quit": true}]})",
                                     error);
    ASSERT_TRUE(script) << error;
    // Parsing runs no step, so a script just read still has all of them ahead.
    EXPECT_FALSE(script->finished());
}

TEST(InputScript, RefusesNumbersOutsideTheirRangeNamingTheStep) {
    struct Case {
        const char* step;
        const char* error;
    } cases[] = {
        {R"({"wait": 1e308})", "step 1 \"wait\" takes seconds from 0 to 3600"},
        {R"({"wait": -1})", "step 1 \"wait\" takes seconds from 0 to 3600"},
        {R"({"waitScene": "X", "timeout": 99999999})", "step 1 \"timeout\" takes seconds from 0 to 3600"},
        {R"({"button": 7, "action": "tap"})", "step 1 \"button\" takes 0, 1 or 2"},
        {R"({"button": 18446744073709551615, "action": "tap"})", "step 1 \"button\" takes 0, 1 or 2"},
        {R"({"touch": 2147483648, "action": "end"})", "step 1 \"touch\" takes a finger number from 0 to 9"},
        {R"({"mouse": [1e39, 0]})", "step 1 \"mouse\" takes [x, y] within 100000 pixels"},
        {R"({"key": "W", "action": 5})", "step 1 needs an action"},
    };
    // Each row is wrapped as the only step of a script, which is why the messages all say step 1.
    // 18446744073709551615 would turn into -1 if cut to a signed integer and 2147483648 is one
    // past the largest 32-bit one, so the range has to be checked before narrowing.
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(std::string(R"({"steps": [)") + c.step + "]}"), c.error) << c.step;
}

TEST(InputScript, RefusesNestingPastTheLimitAndAnEndlessFile) {
    // A parser that calls itself for each bracket could run out of stack at 100000 levels; the
    // limit of 64 must stop it first.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(Refusal(R"({"steps": [{"wait": )" + deep + "}]}"),
              "a script is {\"steps\": [...]} in JSON (nested deeper than 64 levels)");
    std::string error;
    // Reading to the end would never return, so Load has to give up once past the size limit.
    EXPECT_FALSE(InputScript::Load("/dev/zero", error));
    EXPECT_EQ(error, "/dev/zero: a script is at most 1048576 bytes");
    test::TempDir folder;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load opens it.
    std::ofstream(folder / "ok.json") << R"({"steps": [{"quit": true}]})";
    EXPECT_TRUE(InputScript::Load(folder / "ok.json", error)) << error;
}

}  // namespace
}  // namespace zr
