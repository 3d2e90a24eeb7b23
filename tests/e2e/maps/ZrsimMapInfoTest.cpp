// `zrsim --map-info N` as a designer runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Runs the zrsim program as a child process and judges it by exit code and printed text, as a
// caller in a shell would see them. RunZrsim fills a RunResult and Has searches its output. Since
// the runs share no memory, the cache test hands both the same data directory, which is the only
// way the second can find the first one's mesh.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunZrsim(const std::string& args) {
    // Error output is merged in, because popen reads standard output only and the refusals are
    // looked for in the same text.
    std::string command = std::string(ZRSIM_PATH) + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // If the pipe cannot be opened, the result keeps its exit code of -1.
    if (!pipe) return result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    // A program ended by a signal has no exit code and is reported as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool Has(const RunResult& run, const std::string& text) {
    return run.output.find(text) != std::string::npos;
}

TEST(ZrsimMapInfo, ReportsEachMapAndLoadsItsMeshFromTheCacheOnTheSecondRun) {
    // A fresh directory holds no cache, so the first run has to build.
    test::TempDir data;
    for (const char* map : {"0", "1", "2", "3"}) {
        auto first = RunZrsim(std::string("--map-info ") + map + " --data-dir " + data.path().string());
        ASSERT_EQ(first.exitCode, 0) << first.output;
        EXPECT_TRUE(Has(first, "Mesh time: built in")) << first.output;
        EXPECT_TRUE(Has(first, "polygons")) << first.output;
        for (const char* kind : {"TeamOne:", "TeamTwo:", "Common:", "MissionPlayer:", "Mission 0:"})
            EXPECT_TRUE(Has(first, kind)) << kind << "\n" << first.output;
        EXPECT_FALSE(Has(first, "OFF MESH")) << first.output;

        auto second = RunZrsim(std::string("--map-info ") + map + " --data-dir " + data.path().string());
        ASSERT_EQ(second.exitCode, 0) << second.output;
        EXPECT_TRUE(Has(second, "Mesh time: loaded from cache in")) << second.output;
    }
    EXPECT_TRUE(std::filesystem::exists(data / "NavMeshCache"));
}

TEST(ZrsimMapInfo, RefusesAMapIndexTheGameDataDoesNotList) {
    test::TempDir data;
    auto run = RunZrsim("--map-info 42 --data-dir " + data.path().string());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(Has(run, "unknown map index 42")) << run.output;
    auto bad = RunZrsim("--map-info north");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(Has(bad, "--map-info takes a map index")) << bad.output;
}

}  // namespace
}  // namespace zr
