/*
 * Runs the game through a shell command and turns the files it leaves into data a test can check.
 * SetUp empties the test's folder, Run starts the game inside it and keeps the printed text in
 * output, and Load then reads a picture and its element list back by name. StandingOut measures
 * how much of a rectangle differs from its background, which ExpectLabelsDrawn uses to tell drawn
 * text from a bare panel.
 */
#include "tests/e2e/client/ClientRun.h"

#include <algorithm>
#include <cstdlib>
#include <glm/common.hpp>
#include <span>
#include <vector>

#include "tests/support/LoopbackServer.h"
#include "tests/support/ServerProcess.h"

namespace zr::test {

namespace fs = std::filesystem;
using nlohmann::json;

const json* Shot::Find(const std::string& pathEnd, const std::string& kind) const {
    for (const json& e : elements)
        if (e["kind"] == kind && e["path"].get<std::string>().ends_with(pathEnd)) return &e;
    return nullptr;
}

glm::ivec3 Shot::At(int x, int y) const {
    // Pixels lie row by row, four bytes each: in a picture 1280 wide, (2, 1) starts at byte (1280
    // + 2) * 4 = 5128. Nothing is checked here, so callers keep x and y inside the picture.
    const std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
    return {p[0], p[1], p[2]};
}

double StandingOut(const Shot& shot, const json& rect) {
    const int x0 = std::max(0, rect[0].get<int>()), y0 = std::max(0, rect[1].get<int>());
    const int x1 = std::min(shot.picture.width, x0 + rect[2].get<int>());
    const int y1 = std::min(shot.picture.height, y0 + rect[3].get<int>());
    std::vector<glm::ivec3> pixels;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) pixels.push_back(shot.At(x, y));
    // A rectangle with no pixels in the picture counts as blank; going on would index an empty
    // list and divide by zero.
    if (pixels.empty()) return 0;
    glm::ivec3 median;
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<int> values;
        for (const glm::ivec3& p : pixels) values.push_back(p[channel]);
        // Only the middle value has to land in its sorted place, so a full sort is not needed.
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        median[channel] = values[values.size() / 2];
    }
    const auto differing = std::count_if(pixels.begin(), pixels.end(), [&](const glm::ivec3& p) {
        const glm::ivec3 d = glm::abs(p - median);
        return std::max({d.r, d.g, d.b}) > 45;
    });
    return static_cast<double>(differing) / static_cast<double>(pixels.size());
}

void ClientRun::SetUp() {
    artefacts =
        fs::path(ZR_CLIENT_ARTEFACTS) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by an earlier run would otherwise load as if this run had written them.
    fs::remove_all(artefacts);
    fs::create_directories(artefacts);
}

int ClientRun::Run(std::string args) {
    if (args.find("--config-root") == std::string::npos)
        args += " --config-root http://127.0.0.1:" + std::to_string(RefusedPort()) + "/";
    const bool xvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    std::string command = "cd " + artefacts.string() + " && SDL_AUDIODRIVER=dummy " +
                          (xvfb ? "xvfb-run -a -s '-screen 0 1280x720x24' " : "SDL_VIDEODRIVER=offscreen ") +
                          ZRGAME_PATH + " --unpaced --data-dir " + (data / "profile").string() + " " + args +
                          " 2>&1; echo \"zrgame exit $?\"";
    output = RunCommand(command);
    // The shell echoes the exit status last, so the last match is the one to read; 12 is the
    // marker's length.
    const auto at = output.rfind("zrgame exit ");
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 12);
}

void ClientRun::ExpectLabelsDrawn(const Shot& shot, const std::string& within, int atLeast) const {
    int labels = 0;
    for (const json& e : shot.elements) {
        const std::string path = e["path"];
        if (e["kind"] != "Label" || path.find(within) == std::string::npos || e["alpha"].get<double>() < 0.5)
            continue;
        if (e["text"].get<std::string>().empty()) continue;
        ++labels;
        EXPECT_GT(StandingOut(shot, e["rect"]), 0.01)
            << path << " \"" << e["text"].get<std::string>() << "\" is drawn";
    }
    EXPECT_GE(labels, atLeast) << within;
}

Shot ClientRun::Load(const std::string& name) const {
    Shot shot;
    const std::string bytes = ReadFile(artefacts / name);
    shot.picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // Text that does not parse gives a discarded value instead of throwing, and elements stays an
    // empty array.
    const json list = json::parse(ReadFile(artefacts / (name + ".json")), nullptr, false);
    if (list.is_object()) shot.elements = list["elements"];
    return shot;
}

}  // namespace zr::test
