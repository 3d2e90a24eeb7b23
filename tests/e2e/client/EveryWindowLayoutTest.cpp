// Every window of the game in every language, in one client run per language: the options (where
// the language is chosen), the main menu, the arsenal (with a locked weapon picked and the
// secondary tab), the bank, the battle pass, the daily tasks, the daily reward, the offers, the
// mission maps and missions, the map choice, a free-for-all's countdown and play, and its results.
// Every text of every screenshot must keep its glyphs in its rectangle, break only between words
// and overlap no other text nor lie under a picture (TextLayoutCheck). The runs draw at 640×360:
// every size scales with the screen, and software drawing is most of their time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/client/ClientRun.h"
#include "tests/e2e/client/TextLayoutCheck.h"
#include "tests/support/ServerProcess.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"English",    "Russian",  "German",  "Spanish", "Korean", "French",
                                  "Portuguese", "Japanese", "Italian", "Chinese", "Thai",   "Arabic"};

// Every screenshot the walk takes, in order.
const char* const kScreens[] = {
    "options.png",      "menu.png",        "arsenal.png",     "arsenal-locked.png", "arsenal-secondary.png",
    "bank.png",         "battle-pass.png", "daily-tasks.png", "daily-reward.png",   "offers.png",
    "mission-maps.png", "missions.png",    "battle.png",      "countdown.png",      "hud.png",
    "results.png"};

class EveryWindowLayout : public test::ClientRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryWindowLayout, EveryTextFitsBreaksBetweenWordsAndOverlapsNothing) {
    const std::string language = GetParam();
    const std::string walk = std::regex_replace(
        test::ReadFile(fs::path(ZR_CLIENT_SCRIPTS) / "every-window.json"), std::regex("LANGUAGE"), language);
    std::ofstream(artefacts / "walk.json") << walk;
    // Two seconds of play after the countdown, then the clock ends the match.
    ASSERT_EQ(Run("--width 640 --height 360 --match-time 2 --script walk.json"), 0) << output;
    for (const char* name : kScreens) {
        const test::Shot shot = Load(name);
        ASSERT_TRUE(shot.loaded()) << name << "\n" << output;
        int texts = 0;
        for (const nlohmann::json& e : shot.elements)
            texts += e["kind"] == "Label" && e.contains("glyphs") ? 1 : 0;
        EXPECT_GT(texts, 0) << name;
        const std::vector<std::string> problems =
            test::TextLayoutProblems(shot.elements, {shot.picture.width, shot.picture.height});
        std::string listed;
        for (const std::string& problem : problems) listed += "\n  " + problem;
        EXPECT_TRUE(problems.empty()) << language << ", " << name << ":" << listed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, EveryWindowLayout, ::testing::ValuesIn(kLanguages),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace zr
