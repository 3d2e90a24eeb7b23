// A small test floor (30 × 30 m, centred on the origin) with a 4 × 4 m block in the middle and a
// walled-off square in the +x/+z corner; built once and shared by the navigation tests.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/nav/NavMesh.h"

namespace zr::test {

struct NavTestMap {
    static constexpr float kHalfFloor = 15.0f;
    static constexpr float kHalfBlock = 2.0f;  // the block spans x, z in [-2, 2]
    static inline const glm::vec3 kIslandCenter{10.0f, 0.0f, 10.0f};

    static NavMeshGeometry Geometry();
    static NavMeshSettings Settings();
    // Built on first use and kept for the whole test run.
    static std::shared_ptr<NavMesh> Mesh();
    // How far `p` is from the block's footprint across the floor (negative inside it).
    static float BlockClearance(const glm::vec3& p);
};

}  // namespace zr::test
