// The desktop client run whole under a virtual display (Xvfb, else SDL's offscreen driver) with
// Mesa's software OpenGL, for the client's end-to-end tests: each run works in a folder of its
// own under the build folder, where its screenshots and their element lists stay.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/web/Texture2D.h"
#include "tests/support/TempDir.h"

namespace zr::test {

// A screenshot and the list of the interface elements drawn in it.
struct Shot {
    Texture2D picture;
    nlohmann::json elements = nlohmann::json::array();

    bool loaded() const { return picture.width > 0; }
    // The first element of `kind` whose path ends with `pathEnd`, or null.
    const nlohmann::json* Find(const std::string& pathEnd, const std::string& kind) const;
    glm::ivec3 At(int x, int y) const;
};

// The share of the pixels of a rectangle [x, y, w, h] (top-left origin) that stand out from its
// most common colour (the median of each channel) in any channel.
double StandingOut(const Shot& shot, const nlohmann::json& rect);

class ClientRun : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs zrgame in the artefacts folder; its output, for messages, and its exit status (in a
    // sanitised build a leak of ours at exit makes it fail). Without a --config-root of its own the
    // run asks a port nothing listens on, never a server someone runs on the default one.
    int Run(std::string args);
    // The labels of `shot` under `within` with visible text: each must have its text drawn.
    void ExpectLabelsDrawn(const Shot& shot, const std::string& within, int atLeast) const;
    Shot Load(const std::string& name) const;

    TempDir data;
    std::filesystem::path artefacts;
    std::string output;
};

}  // namespace zr::test
