// Navigation figures on a map-sized ground: mesh build, cached load, path queries, and ten agents
// walking for a minute of game time.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/nav/BenchMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"

namespace zr::bench {
namespace {

// Built on the first call and then shared, so the benchmarks work on the same geometry.
const NavMeshGeometry& Map() {
    static const NavMeshGeometry geometry = MakeBenchMap();
    return geometry;
}

// One mesh is shared by the path and agent benchmarks. Both reach it first through their setup, so
// its build stays out of their timed loops.
std::shared_ptr<NavMesh> BuiltMesh() {
    static std::shared_ptr<NavMesh> mesh = [] {
        auto built = std::make_shared<NavMesh>();
        built->Build(Map(), NavMeshSettings{});
        return built;
    }();
    return mesh;
}

// Points of the map that lie on the mesh.
std::vector<glm::vec3> MeshPoints(int count, unsigned seed) {
    // Three candidates are tried for each point wanted, because some miss the mesh. For 10 points
    // that is up to 30 tries; if too few hit, the result is shorter than `count`, and callers have
    // to allow for that.
    std::vector<glm::vec3> points;
    for (const glm::vec3& p : ScatterPoints(count * 3, seed)) {
        NavMeshHit hit;
        // Keeps the position found on the mesh, not the scattered point it was searched from.
        if (BuiltMesh()->SamplePosition(p, 1.0f, hit)) points.push_back(hit.position);
        if (static_cast<int>(points.size()) == count) break;
    }
    return points;
}

// A cache directory for one benchmark, removed with everything in it at the end. The process id in
// its name keeps two runs at the same time apart.
class CacheDir {
public:
    CacheDir()
        : _path(std::filesystem::temp_directory_path() / ("zr_bench_nav_" + std::to_string(::getpid()))) {}
    ~CacheDir() {
        // With an error code remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

void BM_BuildNavMesh(benchmark::State& state) {
    const NavMeshGeometry& geometry = Map();
    int polygons = 0;
    for (auto _ : state) {
        // A new mesh each time, so no build starts from the result of the one before.
        NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(geometry, NavMeshSettings{}));
        polygons = mesh.polygonCount();
    }
    state.counters["triangles"] = geometry.triangleCount();
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildNavMesh)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadCachedNavMesh(benchmark::State& state) {
    CacheDir dir;
    // This untimed call fills the empty directory, so the timed ones can load from it.
    NavMesh::LoadOrBuild(Map(), NavMeshSettings{}, dir.path());
    bool allCached = true;
    int bytes = 0;
    for (auto _ : state) {
        // The hash of the geometry is part of every load, so it is timed too.
        auto result = NavMesh::LoadOrBuild(Map(), NavMeshSettings{}, dir.path());
        allCached = allCached && result.fromCache;
        bytes = result.mesh ? result.mesh->dataSize() : 0;
    }
    // One miss spoils the run, since a full build would be averaged into the load time.
    if (!allCached) state.SkipWithError("a load missed the cache");
    state.counters["bytes"] = bytes;
}
BENCHMARK(BM_LoadCachedNavMesh)->Unit(benchmark::kMillisecond);

void BM_CalculatePath(benchmark::State& state) {
    auto mesh = BuiltMesh();
    const auto from = MeshPoints(256, 11);
    const auto to = MeshPoints(256, 23);
    // Either list may come back short, so the pairs stop at the shorter one. There has to be at
    // least one, as the index below is taken modulo this number.
    const std::size_t pairs = std::min(from.size(), to.size());
    std::size_t i = 0, complete = 0, corners = 0;
    NavMeshPath path;
    for (auto _ : state) {
        mesh->CalculatePath(from[i], to[i], path);
        // Paths that are not complete stay in the timing and in the corner average; this share
        // tells how many were complete.
        complete += path.status == NavMeshPathStatus::PathComplete;
        corners += path.corners.size();
        i = (i + 1) % pairs;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["complete_share"] =
        static_cast<double>(complete) / static_cast<double>(state.iterations());
    state.counters["corners_avg"] = static_cast<double>(corners) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CalculatePath);

// Ten agents keep walking to new points; one iteration is 60 s of game time at 60 frames a second.
void BM_TenAgentsForOneMinute(benchmark::State& state) {
    // Each agent takes its first goal by its own index, so there must be at least as many goals as
    // starts.
    const auto goals = MeshPoints(400, 31);
    const auto starts = MeshPoints(10, 47);
    double worstFrame = 0, totalFrames = 0, totalSeconds = 0;
    int arrivals = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration gets a new engine, so agents start from the same places. Setup and
        // teardown are done with the timer paused.
        auto engine = std::make_unique<Engine>();
        engine->Service<NavWorld>().SetNavMesh(BuiltMesh());
        std::vector<NavAgent*> agents;
        for (std::size_t a = 0; a < starts.size(); ++a) {
            GameObject* object = GameObject::Create("Bot");
            object->transform().SetPosition(starts[a]);
            auto* agent = object->AddComponent<NavAgent>();
            agent->stoppingDistance = 0.5f;
            agent->SetDestination(goals[a]);
            agents.push_back(agent);
        }
        // The first goals are already given out, so with ten agents the next is number 10. The
        // index wraps at the end of the list: with 400 goals, 0 follows 399.
        std::size_t nextGoal = agents.size();
        state.ResumeTiming();
        for (int frame = 0; frame < 3600; ++frame) {
            // This clock covers the Tick alone, while the benchmark's own time also includes
            // handing out new goals.
            const auto start = std::chrono::steady_clock::now();
            engine->Tick(1.0f / 60.0f);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worstFrame = std::max(worstFrame, ms);
            totalSeconds += ms / 1000.0;
            ++totalFrames;
            // An agent counts as arrived within 0.55 m, a little over its stopping distance, so
            // one that halts just outside 0.5 still gets a new goal. One without a path gets a
            // goal and is counted too.
            for (NavAgent* agent : agents)
                if (!agent->hasPath() || agent->remainingDistance() <= agent->stoppingDistance + 0.05f) {
                    agent->SetDestination(goals[nextGoal++ % goals.size()]);
                    ++arrivals;
                }
        }
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    // Averaged over the frames of all iterations: 0.36 s over 3600 frames would be 0.1 ms. The
    // worst frame is likewise the worst of all iterations.
    state.counters["frame_ms_avg"] = totalSeconds * 1000.0 / totalFrames;
    state.counters["frame_ms_worst"] = worstFrame;
    state.counters["arrivals_per_run"] = arrivals / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenAgentsForOneMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zr::bench

BENCHMARK_MAIN();
