// Whole runs of the desktop client under a virtual display (Xvfb, else SDL's offscreen driver)
// with Mesa's software OpenGL: each run writes screenshots (kept under the build folder) with a
// list of the interface elements drawn, and the tests look for what must be on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/client/ClientRun.h"
#include "tests/e2e/client/TextLayoutCheck.h"
#include "tests/support/ServerProcess.h"

namespace zr {
namespace {

using nlohmann::json;
using test::ClientRun;
using test::Shot;
using test::StandingOut;

// Whether an image was drawn where it says: a flat one shows its colour at one of the points
// along its middle (a bar may be partly filled, or partly covered by a later element), a
// picture has its shape (pixels standing out from its most common colour).
bool ImageDrawn(const Shot& shot, const json& element) {
    const json& r = element["rect"];
    if (element["textured"].get<bool>()) return StandingOut(shot, r) > 0.01;
    const json& c = element["colour"];
    const glm::ivec3 want(glm::vec3(c[0].get<float>(), c[1].get<float>(), c[2].get<float>()) * 255.0f);
    // A bar filled from its left shows its colour only over the filled part.
    const float fill = element.contains("fill") ? std::clamp(element["fill"].get<float>(), 0.0f, 1.0f) : 1.0f;
    const float x0 = r[0].get<float>(), y0 = r[1].get<float>(), w = r[2].get<float>() * fill,
                h = r[3].get<float>();
    for (float f : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (const glm::vec2 p :
             {glm::vec2(x0 + w * f, y0 + h * 0.5f), glm::vec2(x0 + w * 0.5f, y0 + h * f)}) {
            const int x = std::clamp(static_cast<int>(p.x), 0, shot.picture.width - 1);
            const int y = std::clamp(static_cast<int>(p.y), 0, shot.picture.height - 1);
            const glm::ivec3 d = glm::abs(shot.At(x, y) - glm::min(want, glm::ivec3(255)));
            if (std::max({d.r, d.g, d.b}) <= 30) return true;
        }
    return false;
}

bool HasArabicLetters(const std::string& text) {
    // UTF-8 lead bytes of U+0600-06FF (D8-DB) and of the presentation forms U+FB50-FEFF (EF AD-BB).
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        if ((a >= 0xD8 && a <= 0xDB) || (a == 0xEF && b >= 0xAD && b <= 0xBB)) return true;
    }
    return false;
}

int DistinctColours(const Shot& shot) {
    std::vector<int> seen;
    for (int y = 0; y < shot.picture.height; y += 8)
        for (int x = 0; x < shot.picture.width; x += 8) {
            const glm::ivec3 c = shot.At(x, y) / 16;  // coarse, so shading noise does not count
            seen.push_back(c.r * 256 + c.g * 16 + c.b);
        }
    std::sort(seen.begin(), seen.end());
    return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

TEST_F(ClientRun, StartUpDrawsTheTitleTheBarAndItsLabels) {
    EXPECT_EQ(Run("--screenshot startup.png --at 0.1 --quit-at 0.2"), 0) << output;
    const Shot shot = Load("startup.png");
    ASSERT_TRUE(shot.loaded()) << output;
    EXPECT_EQ(shot.picture.width, 1280);
    EXPECT_GT(DistinctColours(shot), 3) << "not a blank screen";

    const json* bar = shot.Find("StartupBar/Slider", "Slider");
    ASSERT_NE(bar, nullptr) << output;
    // Part of the way through start-up: the left end of the bar is filled, the right end not yet.
    const json& r = (*bar)["rect"];
    const int y = r[1].get<int>() + r[3].get<int>() / 2;
    const glm::ivec3 left = shot.At(r[0].get<int>() + 4, y),
                     right = shot.At(r[0].get<int>() + r[2].get<int>() - 4, y);
    EXPECT_GT(left.r, 200) << "the filled part is the accent colour";
    EXPECT_LT(right.r, 100);
    for (const char* label :
         {"StartupBar/Title", "Canvas/Title", "StartupView/Copyright", "StartupView/Version"}) {
        const json* e = shot.Find(label, "Label");
        ASSERT_NE(e, nullptr) << label;
        EXPECT_GT(StandingOut(shot, (*e)["rect"]), 0.01) << label << " has text drawn in it";
    }
}

TEST_F(ClientRun, MainMenuShowsTheNewsWithItsPictureAndItsButtonClosesIt) {
    test::ServerProcess server(ZRSERVER_PATH, data / "server");
    ASSERT_GT(server.port(), 0) << server.log();
    EXPECT_EQ(Run("--config-root " + server.url() + " --script " + ZR_CLIENT_SCRIPTS + "/news.json"), 0)
        << output;
    const Shot news = Load("news.png");
    ASSERT_TRUE(news.loaded()) << output;

    const json* picture = news.Find("Panel/Picture", "RawImage");
    ASSERT_NE(picture, nullptr) << output;
    // The sample picture is bands of colour: its rectangle holds several of them.
    const json& r = (*picture)["rect"];
    std::vector<int> reds;
    for (int y = r[1].get<int>() + 2; y < r[1].get<int>() + r[3].get<int>() - 2; y += 8)
        reds.push_back(news.At(r[0].get<int>() + r[2].get<int>() / 2, y).r);
    EXPECT_GT(*std::max_element(reds.begin(), reds.end()) - *std::min_element(reds.begin(), reds.end()), 80);
    for (const char* label : {"Panel/Note", "Panel/Title", "Button/Text"}) {
        const json* e = news.Find(label, "Label");
        ASSERT_NE(e, nullptr) << label;
        EXPECT_FALSE((*e)["text"].get<std::string>().empty()) << label;
        EXPECT_GT(StandingOut(news, (*e)["rect"]), 0.01) << label << " has text drawn in it";
    }

    // The scripted click went through the engine's pointer to the window's button.
    const Shot closed = Load("news-closed.png");
    ASSERT_TRUE(closed.loaded()) << output;
    EXPECT_EQ(closed.Find("Panel/Picture", "RawImage"), nullptr) << output;
    EXPECT_NE(output.find("[Application::OpenURL]"), std::string::npos) << output;
}

TEST_F(ClientRun, MapIsDrawnFromASpawnPointWithFloorsWallsAndSky) {
    EXPECT_EQ(Run("--map Map_Warehouse --screenshot map.png --at 0.2 --quit-at 0.3"), 0) << output;
    const Shot shot = Load("map.png");
    ASSERT_TRUE(shot.loaded()) << output;
    EXPECT_GT(DistinctColours(shot), 12) << "lit, shaded geometry rather than one flat colour";
    // Sky at the top, floor at the bottom: different colours.
    const glm::ivec3 top = shot.At(640, 4), bottom = shot.At(640, 715);
    EXPECT_GT(std::abs(top.b - bottom.b) + std::abs(top.r - bottom.r), 40);
}

TEST_F(ClientRun, RejectsABadScriptWithAMessage) {
    std::ofstream(artefacts / "bad.json") << R"({"steps": [{"key": "NoSuchKey", "action": "tap"}]})";
    EXPECT_EQ(Run("--script bad.json --quit-at 1"), 2);
    EXPECT_NE(output.find("step 1 names no key the game knows"), std::string::npos) << output;
}

TEST_F(ClientRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    EXPECT_EQ(Run("--map Map_Warehouse --screenshot missing/map.png --at 0.1 --quit-at 0.2"), 6) << output;
    EXPECT_NE(output.find("zrgame: cannot write missing/map.png: the folder missing does not exist"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("zrgame: screenshot "), std::string::npos) << "nothing claims it was written";
}

TEST_F(ClientRun, OptionsWindowChosenInArabicDrawsItsLabelsInArabic) {
    EXPECT_EQ(Run("--script " + std::string(ZR_CLIENT_SCRIPTS) + "/options-arabic.json"), 0) << output;
    const Shot shot = Load("options-arabic.png");
    ASSERT_TRUE(shot.loaded()) << output;
    int arabic = 0;
    for (const char* label :
         {"Panel/Title", "Sensitivity/Label", "Music/Label", "LanguageTitle", "Apply/Text"}) {
        const json* e = shot.Find(label, "Label");
        ASSERT_NE(e, nullptr) << label << "\n" << output;
        arabic += HasArabicLetters((*e)["text"]) ? 1 : 0;
        EXPECT_GT(StandingOut(shot, (*e)["rect"]), 0.01) << label << " has its Arabic drawn";
    }
    EXPECT_EQ(arabic, 5) << "the labels turned to Arabic";
    ExpectLabelsDrawn(shot, "OptionsWindow", 12);
}

// The player's match: from the main menu into a free-for-all, played with mouse and keys.
class MatchRun : public ClientRun {
protected:
    // Matches are drawn at a quarter of the pixels and, unless a test looks at given frames,
    // every second step, as a 30 Hz display shows them: software drawing is most of a match's
    // run time, and the game steps the same.
    int Run(const std::string& args, int stepsPerFrame = 2) {
        return ClientRun::Run("--width 640 --height 360 --steps-per-frame " + std::to_string(stepsPerFrame) +
                              " " + args);
    }
    static const json* Label(const Shot& shot, const char* name) {
        return shot.Find("Hud/" + std::string(name), "Label");
    }
    static std::string Text(const Shot& shot, const char* name) {
        const json* e = Label(shot, name);
        return e ? e->at("text").get<std::string>() : "(none)";
    }

    // Every element of the match's interface that is not see-through is drawn: labels have
    // their text, bars their colour, icons their shape.
    void ExpectHudDrawn(const Shot& shot) const {
        ExpectLabelsDrawn(shot, "/Hud/", 3);
        int images = 0;
        for (const json& e : shot.elements) {
            const std::string path = e["path"];
            if (e["kind"] != "Image" || path.find("/Hud/") == std::string::npos ||
                e["alpha"].get<double>() < 0.9)
                continue;
            if (e["fill"].get<double>() < 0.05) continue;  // an empty bar (the armour shot away)
            ++images;
            EXPECT_TRUE(ImageDrawn(shot, e)) << path << " is drawn";
        }
        EXPECT_GT(images, 0);
    }

    // The sight's pieces are drawn around the middle of the picture.
    static void ExpectSightAtCentre(const Shot& shot) {
        const glm::vec2 centre(shot.picture.width / 2.0f, shot.picture.height / 2.0f);
        glm::vec2 lo(1e9f), hi(-1e9f);
        int pieces = 0;
        for (const json& e : shot.elements) {
            const std::string path = e["path"];
            if (e["kind"] != "Image" || path.find("/Hud/") == std::string::npos ||
                e["alpha"].get<double>() < 0.9)
                continue;
            const json& r = e["rect"];
            const glm::vec2 min(r[0].get<float>(), r[1].get<float>()),
                max = min + glm::vec2(r[2].get<float>(), r[3].get<float>());
            if (glm::length((min + max) * 0.5f - centre) > 60) continue;
            lo = glm::min(lo, min);
            hi = glm::max(hi, max);
            ++pieces;
            EXPECT_TRUE(ImageDrawn(shot, e)) << path;
        }
        ASSERT_GT(pieces, 0) << "a sight near the middle";
        EXPECT_LT(glm::length((lo + hi) * 0.5f - centre), 3.0f) << "centred";
    }
};

// The run's busiest frame, as --frame-stats prints it, within a phone's budget: 150 draw calls,
// 150,000 triangles and 64 MB of textures.
void ExpectWithinPhoneBudget(const std::string& output) {
    const auto at = output.find("zrgame: draw calls ");
    ASSERT_NE(at, std::string::npos) << output;
    int calls = -1;
    long long triangles = -1;
    double megabytes = -1;
    ASSERT_EQ(std::sscanf(output.c_str() + at, "zrgame: draw calls %d, triangles %lld, textures %lf MB",
                          &calls, &triangles, &megabytes),
              3)
        << output.substr(at, 80);
    EXPECT_GT(calls, 0);
    EXPECT_LE(calls, 150);
    EXPECT_GT(triangles, 0);
    EXPECT_LE(triangles, 150000);
    EXPECT_LE(megabytes, 64.0);
}

TEST_F(MatchRun, AFreeForAllStartedFromTheMainMenuIsPlayedWithMouseAndKeys) {
    EXPECT_EQ(Run("--frame-stats --script " + std::string(ZR_CLIENT_SCRIPTS) + "/free-for-all.json"), 0)
        << output;
    ExpectWithinPhoneBudget(output);
    const Shot menu = Load("menu.png"), countdown = Load("countdown.png"), firing = Load("firing.png"),
               match = Load("match.png"), later = Load("later.png");
    ASSERT_TRUE(menu.loaded() && countdown.loaded() && firing.loaded() && match.loaded() && later.loaded())
        << output;
    ExpectLabelsDrawn(menu, "MainMenu", 5);
    // later.png comes ten seconds into play, alive or watching the kill camera.
    for (const Shot* shot : {&countdown, &firing, &match, &later})
        EXPECT_GT(DistinctColours(*shot), 12) << "a lit scene";
    ExpectHudDrawn(countdown);
    ExpectHudDrawn(match);
    ExpectSightAtCentre(countdown);
    ExpectSightAtCentre(match);

    // What the keys and the mouse did reached the gun and the match.
    EXPECT_EQ(Text(countdown, "Timer"), "05:00")
        << "the match clock waits for the countdown at the match's time";
    const json* seconds = countdown.Find("MatchDisplays/CountDown", "Label");
    ASSERT_NE(seconds, nullptr) << "the countdown's seconds are shown";
    EXPECT_EQ((*seconds)["text"], "5");
    EXPECT_GT(StandingOut(countdown, (*seconds)["rect"]), 0.01);
    EXPECT_EQ(match.Find("MatchDisplays/CountDown", "Label"), nullptr) << "gone once play starts";
    EXPECT_LT(std::stoi(Text(firing, "Magazine")), 30) << "holding the left button fired the rifle";
    EXPECT_EQ(Text(match, "FireMode"), "Single") << "key 2 drew the pistol";
    EXPECT_EQ(Text(match, "Magazine"), "12");
    EXPECT_TRUE(Text(match, "Timer").starts_with("04:5")) << Text(match, "Timer");
    EXPECT_EQ(output.find("ERROR   [zr_"), std::string::npos) << output;
}

TEST_F(MatchRun, AMatchPlayedToItsEndShowsTheResultsWithTheMouseFreeAndTheirButtonLeadsToTheMenu) {
    // Three seconds of play after the countdown, then the clock ends the match.
    EXPECT_EQ(Run("--match-time 3 --script " + std::string(ZR_CLIENT_SCRIPTS) + "/whole-match.json"), 0)
        << output;
    auto pointerHeld = [&](const std::string& name) {
        const json list = json::parse(test::ReadFile(artefacts / (name + ".json")), nullptr, false);
        return list.is_object() && list.value("pointerHeld", false);
    };
    const Shot playing = Load("playing.png"), results = Load("results.png"), menu = Load("menu-after.png");
    ASSERT_TRUE(playing.loaded() && results.loaded() && menu.loaded()) << output;
    EXPECT_TRUE(pointerHeld("playing.png")) << "the first click in the match took the mouse";

    EXPECT_FALSE(pointerHeld("results.png")) << "the results hand the mouse back";
    ExpectLabelsDrawn(results, "ResultsScreen/Panel/", 8);
    EXPECT_EQ(Text(results, "Timer"), "00:00");
    const json* played = results.Find("Panel/Box/Time", "Label");
    ASSERT_NE(played, nullptr) << output;
    EXPECT_EQ((*played)["text"], "00:03");

    // The click on the results' button went through to it: the menu is back, the mouse free.
    EXPECT_NE(results.Find("Panel/Box/Continue", "Image"), nullptr);
    EXPECT_EQ(menu.Find("Panel/Box/Continue", "Image"), nullptr);
    ExpectLabelsDrawn(menu, "MainMenu", 5);
    EXPECT_FALSE(pointerHeld("menu-after.png"));
    EXPECT_EQ(output.find("ERROR   [zr_"), std::string::npos) << output;
}

// The phone's path: the magazine beside the reserve, and the controls moved from the options the
// match opens over them, where they stay once done.
TEST_F(MatchRun, OnThePhoneTheMatchsOptionsMoveTheControlsAndTheMagazineStandsBesideTheReserve) {
    EXPECT_EQ(Run("--mobile --script " + std::string(ZR_CLIENT_SCRIPTS) + "/phone-controls.json"), 0)
        << output;
    const Shot hud = Load("phone-hud.png"), options = Load("phone-options.png"),
               moving = Load("phone-move.png"), done = Load("phone-done.png");
    ASSERT_TRUE(hud.loaded() && options.loaded() && moving.loaded() && done.loaded()) << output;
    const auto centre = [](const json* e) {
        const json& r = (*e)["rect"];
        return glm::vec2(r[0].get<float>() + r[2].get<float>() / 2,
                         r[1].get<float>() + r[3].get<float>() / 2);
    };
    const json* magazine = hud.Find("Hud/MagazineMobile", "Label");
    const json* reserve = hud.Find("Hud/Reserve", "Label");
    ASSERT_TRUE(magazine && reserve) << output;
    EXPECT_LT(glm::length(centre(magazine) - centre(reserve)), 60.0f) << "side by side in the corner";

    EXPECT_NE(options.Find("OptionsPanel/Box/MoveButtons", "Image"), nullptr);
    EXPECT_EQ(moving.Find("OptionsPanel/Box/MoveButtons", "Image"), nullptr)
        << "the options close to let the controls move";
    ASSERT_NE(moving.Find("ButtonSettings/Done", "Image"), nullptr);
    EXPECT_EQ(done.Find("ButtonSettings/Done", "Image"), nullptr);
    const json* before = hud.Find("MobileControls/Jump", "Image");
    const json* after = done.Find("MobileControls/Jump", "Image");
    ASSERT_TRUE(before && after);
    EXPECT_NEAR((centre(after) - centre(before)).x, -90, 4) << "dragged left with the finger";
    EXPECT_NEAR((centre(after) - centre(before)).y, -20, 4) << "and up";
    for (const Shot* shot : {&hud, &options, &moving, &done})
        for (const std::string& problem : test::TextLayoutProblems(shot->elements, {640, 360}))
            ADD_FAILURE() << problem;
    EXPECT_EQ(output.find("ERROR   [zr_"), std::string::npos) << output;
}

// Pixels of the lower half of a bot's rectangle [x, y, w, h] (its legs and body, below the eye,
// so never the sky) drawn in the hue of `colour`: lit or shaded, the same mix of channels.
int PixelsOfHue(const Shot& shot, const json& rect, const json& colour) {
    const glm::vec3 want =
        glm::normalize(glm::vec3(colour[0].get<float>(), colour[1].get<float>(), colour[2].get<float>()));
    const int x0 = std::max(0, rect[0].get<int>());
    const int y0 = std::max(0, rect[1].get<int>() + rect[3].get<int>() / 2);
    const int x1 = std::min(shot.picture.width, rect[0].get<int>() + rect[2].get<int>());
    const int y1 = std::min(shot.picture.height, rect[1].get<int>() + rect[3].get<int>());
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec3 p(shot.At(x, y));
            const float brightest = std::max({p.r, p.g, p.b});
            count += brightest >= 50 && glm::dot(glm::normalize(p), want) > 0.97f ? 1 : 0;
        }
    return count;
}

// Which pixels of a bot's rectangle are drawn over the background: those that differ from the
// background just left and right of the rectangle on the same row (the median of a few pixels
// each side) by more than shading noise over the three channels. A row with no background
// beside it in the picture has none.
struct Silhouette {
    int width = 0, height = 0;
    std::vector<bool> drawn;  // row by row

    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && drawn[static_cast<std::size_t>(y * width + x)];
    }
    // How far the drawn run through x on row y reaches, in pixels; 0 when (x, y) is not drawn.
    int RunWidth(int x, int y) const {
        if (!At(x, y)) return 0;
        int lo = x, hi = x;
        while (At(lo - 1, y)) --lo;
        while (At(hi + 1, y)) ++hi;
        return hi - lo + 1;
    }
    // From the leftmost to the rightmost drawn pixel of row y.
    int Extent(int y) const {
        int lo = width, hi = -1;
        for (int x = 0; x < width; ++x)
            if (At(x, y)) lo = std::min(lo, x), hi = std::max(hi, x);
        return hi < lo ? 0 : hi - lo + 1;
    }
};

Silhouette SilhouetteIn(const Shot& shot, const json& rect) {
    Silhouette s;
    const int x0 = rect[0].get<int>(), y0 = rect[1].get<int>();
    s.width = rect[2].get<int>();
    s.height = rect[3].get<int>();
    s.drawn.assign(static_cast<std::size_t>(std::max(0, s.width * s.height)), false);
    auto median = [&](int from, int y) {
        std::vector<glm::ivec3> side;
        for (int x = from; x < from + 4; ++x)
            if (x >= 0 && x < shot.picture.width) side.push_back(shot.At(x, y));
        if (side.empty()) return glm::ivec3(-1000);
        glm::ivec3 m;
        for (int channel = 0; channel < 3; ++channel) {
            std::vector<int> values;
            for (const glm::ivec3& p : side) values.push_back(p[channel]);
            std::sort(values.begin(), values.end());
            m[channel] = values[values.size() / 2];
        }
        return m;
    };
    auto differs = [](glm::ivec3 a, glm::ivec3 b) {
        const glm::ivec3 d = glm::abs(a - b);
        return d.r + d.g + d.b > 40;
    };
    for (int y = 0; y < s.height; ++y) {
        const int py = y0 + y;
        if (py < 0 || py >= shot.picture.height) continue;
        const glm::ivec3 left = median(x0 - 6, py), right = median(x0 + s.width + 2, py);
        if (left.r < 0 && right.r < 0) continue;
        for (int x = 0; x < s.width; ++x) {
            const int px = x0 + x;
            if (px < 0 || px >= shot.picture.width) continue;
            const glm::ivec3 p = shot.At(px, py);
            s.drawn[static_cast<std::size_t>(y * s.width + x)] =
                (left.r < 0 || differs(p, left)) && (right.r < 0 || differs(p, right));
        }
    }
    return s;
}

// Whether a bot drawn in its rectangle (around its drawn bones) stands as a person: the rectangle
// taller than wide with the head point in its top part, something drawn at the head, and that
// head narrower than the body below it (a ball on a pill of its width, or a lying body, is no
// person). Empty when it does, else what is wrong.
std::string PersonShapeProblem(const Shot& shot, const json& bot) {
    const json& r = bot["rect"];
    const int width = r[2].get<int>(), height = r[3].get<int>();
    const glm::vec2 head(bot["head"][0].get<float>(), bot["head"][1].get<float>());
    const std::string size = std::to_string(width) + " wide and " + std::to_string(height) + " tall";
    if (height < 1.3 * width) return "the body is " + size;
    const glm::ivec2 at = glm::ivec2(head) - glm::ivec2(r[0].get<int>(), r[1].get<int>());
    if (at.y < 0 || at.y > height / 4 || at.x < 0 || at.x >= width)
        return "the head is not at the top of the body (" + size + ")";
    const Silhouette s = SilhouetteIn(shot, r);
    // Around the head point, about a head across: hair may pass for a dark wall, the face not.
    const int radius = std::max(1, height / 20);
    int drawn = 0, all = 0;
    for (int y = at.y - radius; y <= at.y + radius; ++y)
        for (int x = at.x - radius; x <= at.x + radius; ++x, ++all) drawn += s.At(x, y) ? 1 : 0;
    if (drawn * 4 < all) return "nothing drawn at the head";
    // The head's width against the body's widest, from the shoulders to the middle.
    int body = 0;
    for (int y = height / 5; y < height / 2; ++y) body = std::max(body, s.Extent(y));
    if (body == 0) return "nothing drawn below the head";
    int face = 0;  // the widest run through the head's column near its point
    for (int y = at.y - radius; y <= at.y + radius; ++y) face = std::max(face, s.RunWidth(at.x, y));
    if (face * 4 > body * 3)
        return "the head (" + std::to_string(face) + " wide) is as wide as the body (" +
               std::to_string(body) + ")";
    return {};
}

// Whether `bot` can be told by its drawn shape: big enough, wholly in the picture with background
// beside it, and no other bot's rectangle over it (the nearer one may hide it).
bool ShapeToTell(const Shot& shot, const json& bot, const json& others) {
    auto box = [](const json& b) {
        const json& r = b["rect"];
        return glm::ivec4(r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>());
    };
    const glm::ivec4 r = box(bot);
    if (r.w < 48 || r.x < 8 || r.y < 2 || r.x + r.z + 8 > shot.picture.width ||
        r.y + r.w + 2 > shot.picture.height)
        return false;
    return std::none_of(others.begin(), others.end(), [&](const json& other) {
        const glm::ivec4 o = box(other);
        return &other != &bot && o.z > 0 && o.w > 0 && o.x < r.x + r.z + 8 && r.x - 8 < o.x + o.z &&
               o.y < r.y + r.w && r.y < o.y + o.w;
    });
}

// Pictures of one shape on a plain background, each with the rectangle and head point a bot's
// list would give it: the check takes the person and refuses the others.
TEST(PersonShape, TellsAPersonFromAPillAndALyingBody) {
    struct Case {
        const char* name;
        glm::ivec4 rect;  // x, y, w, h
        glm::ivec2 head;
        bool person;
    };
    // Shapes in a 100 × 100 picture, drawn as discs and boxes.
    auto disc = [](glm::ivec2 c, int radius) {
        return [=](int x, int y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius; };
    };
    auto box = [](int x0, int y0, int x1, int y1) {
        return [=](int x, int y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
    };
    using Shape = std::function<bool(int, int)>;
    auto any = [](std::vector<Shape> parts) {
        return [=](int x, int y) {
            return std::any_of(parts.begin(), parts.end(), [&](const Shape& p) { return p(x, y); });
        };
    };
    const Shape person =
        any({disc({50, 16}, 6), box(48, 22, 52, 25), box(38, 25, 62, 58), box(40, 58, 48, 92),
             box(52, 58, 60, 92), box(32, 27, 38, 55), box(62, 27, 68, 55)});
    const Shape pill = any({disc({50, 16}, 11), box(39, 28, 61, 92), disc({50, 28}, 11)});
    const Shape lying = any({disc({14, 50}, 6), box(20, 40, 90, 60)});
    const Shape nothing = [](int, int) { return false; };
    const std::vector<std::pair<Case, Shape>> cases{
        {{"person", {28, 6, 44, 90}, {50, 16}, true}, person},
        {{"pill", {28, 3, 44, 92}, {50, 16}, false}, pill},
        {{"lying", {4, 36, 90, 28}, {14, 50}, false}, lying},
        {{"nothing drawn", {28, 6, 44, 90}, {50, 16}, false}, nothing},
    };
    for (const auto& [c, shape] : cases) {
        Shot shot;
        shot.picture.width = shot.picture.height = 100;
        shot.picture.pixels.assign(100 * 100 * 4, 255);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                std::uint8_t* p = &shot.picture.pixels[static_cast<std::size_t>(y * 100 + x) * 4];
                const bool in = shape(x, y);
                p[0] = in ? 170 : 90, p[1] = in ? 60 : 140, p[2] = in ? 50 : 200;  // red on sky blue
            }
        const json bot{{"rect", {c.rect.x, c.rect.y, c.rect.z, c.rect.w}}, {"head", {c.head.x, c.head.y}}};
        EXPECT_EQ(PersonShapeProblem(shot, bot).empty(), c.person)
            << c.name << ": " << PersonShapeProblem(shot, bot);
    }
}

// A match seen from the player's spawn point, and the side whose bots stand in view there.
struct BotsCase {
    const char* script;
    bool allies;       // else enemies
    const char* seed;  // a match in which a bot of the side stands clear in one of the pictures
};

void PrintTo(const BotsCase& c, std::ostream* out) {
    *out << c.script;
}

class BotsRun : public MatchRun, public ::testing::WithParamInterface<BotsCase> {};

TEST_P(BotsRun, BotsInViewAreDrawnAsPeopleInTheirSidesColour) {
    EXPECT_EQ(Run("--seed " + std::string(GetParam().seed) + " --script " + std::string(ZR_CLIENT_SCRIPTS) +
                      "/" + GetParam().script,
                  1),
              0)
        << output;
    int seen = 0, told = 0;
    for (const std::string name : {"ahead-0.png", "ahead-1.png", "ahead-2.png", "ahead-3.png", "around-0.png",
                                   "around-1.png", "around-2.png", "around-3.png"}) {
        const json list = json::parse(test::ReadFile(artefacts / (name + ".json")), nullptr, false);
        ASSERT_TRUE(list.is_object() && list.contains("objects")) << name << "\n" << output;
        EXPECT_FALSE(list["objects"].empty()) << name << ": the match has its bots";
        const Shot shot = Load(name);
        for (const json& bot : list["objects"]) {
            if (!bot["seen"].get<bool>()) continue;
            const json& r = bot["rect"];
            const double lowerHalf = r[2].get<double>() * r[3].get<double>() / 2;
            // A distant bot is a few pixels blended into the fog and its edges.
            if (r[3].get<double>() >= 24) {
                EXPECT_GE(PixelsOfHue(shot, r, bot["colour"]), std::max(3.0, lowerHalf * 0.005))
                    << name << ": " << bot.dump();
            }
            if (ShapeToTell(shot, bot, list["objects"])) {
                EXPECT_EQ(PersonShapeProblem(shot, bot), "") << name << ": " << bot.dump();
                ++told;
            }
            // Allies wear blue, enemies red.
            const bool blue = bot["colour"][2].get<float>() > bot["colour"][0].get<float>();
            seen += blue == GetParam().allies ? 1 : 0;
        }
    }
    EXPECT_GT(seen, 0) << "bots of the side stand in view from the spawn point";
    EXPECT_GT(told, 0) << "a bot stands clear enough to tell its shape";
}

INSTANTIATE_TEST_SUITE_P(EachSide, BotsRun,
                         ::testing::Values(BotsCase{"bots-free-for-all.json", false, "3"},
                                           BotsCase{"bots-team.json", true, "1"}),
                         [](const auto& test) {
                             return std::string(test.param.allies ? "Allies" : "Enemies");
                         });

// A scripted match recorded, then watched: at the same game time the replay draws the same
// interface elements and sees the same bots where they were; the results screen offers it again.
TEST_F(MatchRun, AReplayOfARecordedMatchDrawsWhatTheMatchDrewAtTheSameGameTime) {
    const std::string script = std::string(ZR_CLIENT_SCRIPTS) + "/watch-again.json";
    ASSERT_EQ(
        Run("--match-time 4 --script " + script + " --record match.zrr --screenshot live.png --at 6.5", 1), 0)
        << output;
    ASSERT_NE(output.find("the match is recorded in match.zrr"), std::string::npos) << output;
    const Shot results = Load("results.png"), watching = Load("watching.png");
    ASSERT_TRUE(results.loaded() && watching.loaded()) << output;
    const json* watch = results.Find("Panel/Box/WatchAgain/Text", "Label");
    ASSERT_NE(watch, nullptr) << "the results offer the match again";
    EXPECT_EQ((*watch)["text"], "Watch again");
    EXPECT_NE(output.find("zrgame: replaying a match"), std::string::npos) << "and watch again plays it";
    ExpectHudDrawn(watching);

    // The game's advertising, analytics and notifications reach the platform through its Java
    // side, which a desktop run reports it does not have: the match did, the replay never does.
    EXPECT_NE(output.find("UnsatisfiedLinkError"), std::string::npos) << output;
    ASSERT_EQ(ClientRun::Run("--replay match.zrr --screenshot replayed.png --at 6.5 --quit-at 20"), 0)
        << output;
    EXPECT_EQ(output.find("UnsatisfiedLinkError"), std::string::npos) << output;
    const json live = json::parse(test::ReadFile(artefacts / "live.png.json"), nullptr, false);
    const json replayed = json::parse(test::ReadFile(artefacts / "replayed.png.json"), nullptr, false);
    ASSERT_TRUE(live.is_object() && replayed.is_object()) << output;
    EXPECT_GT(live["elements"].size(), 20u);
    EXPECT_EQ(replayed["elements"], live["elements"]);
    EXPECT_EQ(replayed["objects"], live["objects"]);
    EXPECT_EQ(output.find("ERROR   [zr_"), std::string::npos) << output;

    // zrsim plays the client's match the same way, to the same end.
    const std::string sim =
        test::RunCommand("cd " + artefacts.string() + " && " + ZRSIM_PATH + " --replay match.zrr" +
                         " --data-dir " + (data / "sim").string() + " 2>&1; echo \"zrsim exit $?\"");
    EXPECT_NE(sim.find("ended by the time after 00:04"), std::string::npos) << sim;
    EXPECT_NE(sim.find("zrsim exit 0"), std::string::npos) << sim;
}

TEST_F(ClientRun, RefusesAReplayItCannotPlaySayingWhy) {
    const std::string notes = "a shopping list";
    std::FILE* file = std::fopen((artefacts / "notes.zrr").c_str(), "wb");
    std::fwrite(notes.data(), 1, notes.size(), file);
    std::fclose(file);
    EXPECT_EQ(Run("--replay notes.zrr"), 2);
    EXPECT_NE(output.find("notes.zrr: not a replay file"), std::string::npos) << output;
}

}  // namespace
}  // namespace zr
