// The meshes the generators make (`assets/Meshes/...json`), loaded on first use and kept on the
// GPU: vertices with their own colours, baked light and, for characters, the bone each one rides
// on. A skinned mesh names its bones and where each stood when the mesh was made; a mesh may name
// a plainer one to draw past a distance (its level of detail).
//
// JSON: {"positions": [x, y, z, ...], "normals": [...], "uvs": [u, v, ...], "colors": [r, g, b, a, ...],
//        "light": [r, g, b, ...] (baked light: what reaches each vertex), "bones": [{"name", "at": [x, y,
//        z]}], "bone": [index, ...], "indices": [...], "lod": {"mesh": path, "distance": metres}}; every list
//        but positions and indices may be left out.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/zrgame/render/PrimitiveMesh.h"

namespace zr {

struct LoadedMesh {
    std::unique_ptr<GpuMesh> gpu;
    std::vector<std::string> boneNames;    // empty for a mesh that does not bend
    std::vector<glm::vec3> bindPositions;  // each bone's place in the mesh's space
    bool baked = false;                    // its light is in its vertices: drawn without the scene's lights
    std::string lodMesh;
    float lodDistance = 0;
};

// Reads a mesh's JSON into vertices; false with `error` when it is not one.
bool ParseMesh(const std::string& text, MeshData& mesh, LoadedMesh& info, std::string& error);

class MeshLibrary {
public:
    // The mesh at resource `path`, or null when there is none or it is broken (logged once).
    const LoadedMesh* Get(const std::string& path);

private:
    std::unordered_map<std::string, std::unique_ptr<LoadedMesh>> _meshes;  // null: looked for, not usable
};

}  // namespace zr
