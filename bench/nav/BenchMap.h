// A map-sized navigation test ground: a 120 × 120 m walled floor, two raised decks reached by
// ramps, and about 150 boxes of cover scattered over both levels, the same every run.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/nav/NavMeshGeometry.h"

namespace zr::bench {

NavMeshGeometry MakeBenchMap();
// `count` points spread over the map (not necessarily on the mesh), from a fixed seed.
std::vector<glm::vec3> ScatterPoints(int count, unsigned seed);

}  // namespace zr::bench
