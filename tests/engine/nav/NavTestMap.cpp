/*
 * Builds the test floor as raw geometry, bakes it with default settings into one mesh that every
 * caller of Mesh() shares, and measures how far a point is from the central block.
 */
#include "tests/engine/nav/NavTestMap.h"

#include <algorithm>
#include <cmath>

namespace zr::test {

NavMeshGeometry NavTestMap::Geometry() {
    NavMeshGeometry g;
    const float h = kHalfFloor;
    g.AddQuad({-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h});
    g.AddBox({0, 1, 0}, {2 * kHalfBlock, 2, 2 * kHalfBlock});
    // Four walls around a 4 × 4 m square: floor inside, no way in.
    const glm::vec3 c = kIslandCenter;
    // Each wall is 2 × (2.2 + 0.15) = 4.7 m long, so neighbours overlap at the corners and leave
    // no gap.
    g.AddBox(c + glm::vec3(0, 1, -2.2f), {4.7f, 2, 0.3f});
    g.AddBox(c + glm::vec3(0, 1, 2.2f), {4.7f, 2, 0.3f});
    g.AddBox(c + glm::vec3(-2.2f, 1, 0), {0.3f, 2, 4.7f});
    g.AddBox(c + glm::vec3(2.2f, 1, 0), {0.3f, 2, 4.7f});
    return g;
}

NavMeshSettings NavTestMap::Settings() {
    return NavMeshSettings{};
}

std::shared_ptr<NavMesh> NavTestMap::Mesh() {
    static std::shared_ptr<NavMesh> mesh = [] {
        auto built = std::make_shared<NavMesh>();
        built->Build(Geometry(), Settings());
        return built;
    }();
    return mesh;
}

float NavTestMap::BlockClearance(const glm::vec3& p) {
    const float dx = std::abs(p.x) - kHalfBlock;
    const float dz = std::abs(p.z) - kHalfBlock;
    // Inside, the larger negative is the nearest side: (1, 0, 0) gives max(-1, -2) = -1. Outside,
    // (5, 0, 6) gives hypot(3, 4) = 5.
    if (dx <= 0 && dz <= 0) return std::max(dx, dz);
    return std::hypot(std::max(dx, 0.0f), std::max(dz, 0.0f));
}

}  // namespace zr::test
