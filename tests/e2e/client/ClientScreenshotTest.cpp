// Whole runs of the desktop client under a virtual display (Xvfb, else SDL's offscreen driver)
// with Mesa's software OpenGL: each run writes screenshots (kept under the build folder) with a
// list of the interface elements drawn, and the tests look for what must be on them.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/web/Texture2D.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Shot {
    Texture2D picture;
    json elements = json::array();

    bool loaded() const { return picture.width > 0; }
    const json* Find(const std::string& pathEnd, const std::string& kind) const {
        for (const json& e : elements)
            if (e["kind"] == kind && e["path"].get<std::string>().ends_with(pathEnd)) return &e;
        return nullptr;
    }
    glm::ivec3 At(int x, int y) const {
        const std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

// Pixels of a rectangle [x, y, w, h] (top-left origin) that stand out from its most common colour.
double StandingOut(const Shot& shot, const json& rect) {
    const int x0 = std::max(0, rect[0].get<int>()), y0 = std::max(0, rect[1].get<int>());
    const int x1 = std::min(shot.picture.width, x0 + rect[2].get<int>());
    const int y1 = std::min(shot.picture.height, y0 + rect[3].get<int>());
    std::vector<int> luminance;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::ivec3 c = shot.At(x, y);
            luminance.push_back((c.r * 3 + c.g * 6 + c.b) / 10);
        }
    if (luminance.empty()) return 0;
    std::vector<int> sorted = luminance;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const int median = sorted[sorted.size() / 2];
    const auto differing = std::count_if(luminance.begin(), luminance.end(), [&](int l) { return std::abs(l - median) > 60; });
    return static_cast<double>(differing) / static_cast<double>(luminance.size());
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

class ClientRun : public ::testing::Test {
protected:
    void SetUp() override {
        artefacts = fs::path(ZR_CLIENT_ARTEFACTS) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(artefacts);
        fs::create_directories(artefacts);
    }

    // Runs zrgame in the artefacts folder; its output, for messages.
    std::string Run(const std::string& args) {
        const bool xvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
        std::string command = "cd " + artefacts.string() +
                              " && ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy " +
                              (xvfb ? "xvfb-run -a -s '-screen 0 1280x720x24' " : "SDL_VIDEODRIVER=offscreen ") +
                              ZRGAME_PATH + " --unpaced --data-dir " + (data / "profile").string() + " " + args;
        output = test::RunCommand(command);
        return output;
    }

    Shot Load(const std::string& name) const {
        Shot shot;
        const std::string bytes = test::ReadFile(artefacts / name);
        shot.picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        const json list = json::parse(test::ReadFile(artefacts / (name + ".json")), nullptr, false);
        if (list.is_object()) shot.elements = list["elements"];
        return shot;
    }

    test::TempDir data;
    fs::path artefacts;
    std::string output;
};

TEST_F(ClientRun, StartUpDrawsTheTitleTheBarAndItsLabels) {
    Run("--screenshot startup.png --at 0.1 --quit-at 0.2");
    const Shot shot = Load("startup.png");
    ASSERT_TRUE(shot.loaded()) << output;
    EXPECT_EQ(shot.picture.width, 1280);
    EXPECT_GT(DistinctColours(shot), 3) << "not a blank screen";

    const json* bar = shot.Find("StartupBar/Slider", "Slider");
    ASSERT_NE(bar, nullptr) << output;
    // Part of the way through start-up: the left end of the bar is filled, the right end not yet.
    const json& r = (*bar)["rect"];
    const int y = r[1].get<int>() + r[3].get<int>() / 2;
    const glm::ivec3 left = shot.At(r[0].get<int>() + 4, y), right = shot.At(r[0].get<int>() + r[2].get<int>() - 4, y);
    EXPECT_GT(left.r, 200) << "the filled part is the accent colour";
    EXPECT_LT(right.r, 100);
    for (const char* label : {"StartupBar/Title", "Canvas/Title", "StartupView/Copyright", "StartupView/Version"}) {
        const json* e = shot.Find(label, "Label");
        ASSERT_NE(e, nullptr) << label;
        EXPECT_GT(StandingOut(shot, (*e)["rect"]), 0.01) << label << " has text drawn in it";
    }
}

TEST_F(ClientRun, MainMenuShowsTheNewsWithItsPictureAndItsButtonClosesIt) {
    test::ServerProcess server(ZRSERVER_PATH, data / "server");
    ASSERT_GT(server.port(), 0) << server.log();
    Run("--config-root " + server.url() + " --script " + ZR_CLIENT_SCRIPTS + "/news.json");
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
    Run("--map Map_Warehouse --screenshot map.png --at 0.2 --quit-at 0.3");
    const Shot shot = Load("map.png");
    ASSERT_TRUE(shot.loaded()) << output;
    EXPECT_GT(DistinctColours(shot), 12) << "lit, shaded geometry rather than one flat colour";
    // Sky at the top, floor at the bottom: different colours.
    const glm::ivec3 top = shot.At(640, 4), bottom = shot.At(640, 715);
    EXPECT_GT(std::abs(top.b - bottom.b) + std::abs(top.r - bottom.r), 40);
}

TEST_F(ClientRun, RejectsABadScriptWithAMessage) {
    std::ofstream(artefacts / "bad.json") << R"({"steps": [{"key": "NoSuchKey", "action": "tap"}]})";
    Run("--script bad.json --quit-at 1");
    EXPECT_NE(output.find("step 1 names no key the game knows"), std::string::npos) << output;
}

}  // namespace
}  // namespace zr
