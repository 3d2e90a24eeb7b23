/*
 * Loads meshes from JSON resources on first request and keeps them for later ones.
 * MeshLibrary::Get looks in its map, and on a miss reads the text and passes it to ParseMesh,
 * which splits it into MeshData for the upload and LoadedMesh for what is needed afterwards.
 * GpuMesh then makes the buffers, so the first Get of a usable path needs a current GL context.
 */
#include "apps/zrgame/render/MeshLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

using nlohmann::json;

// The numbers of `key`, which must hold `per` of them for each of `count` vertices; false if it
// holds something else. An absent list leaves the defaults.
bool ReadList(const json& root, const char* key, std::size_t per, std::size_t count, std::vector<float>& out,
              std::string& error) {
    out.clear();
    auto it = root.find(key);
    if (it == root.end()) return true;
    // For 4 vertices "normals" must hold 3 × 4 = 12 numbers. A list that is present but empty
    // fails as well; only a missing key counts as left out.
    if (!it->is_array() || it->size() != per * count) {
        error = std::string("\"") + key + "\" holds " + std::to_string(it->is_array() ? it->size() : 0) +
                " numbers, not " + std::to_string(per * count);
        return false;
    }
    out.reserve(it->size());
    for (const json& v : *it) {
        if (!v.is_number()) {
            error = std::string("\"") + key + "\" holds something that is not a number";
            return false;
        }
        out.push_back(v.get<float>());
    }
    return true;
}

}  // namespace

// Fills `mesh` and `info` as it goes, so after a false return both may be half filled and must be
// thrown away. `info` should arrive fresh, as bones are appended to it.
bool ParseMesh(const std::string& text, MeshData& mesh, LoadedMesh& info, std::string& error) {
    // With exceptions off, bad JSON yields a discarded value, which is not an object and so fails
    // the next test.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("positions") || !root["positions"].is_array()) {
        error = "not a mesh (no \"positions\")";
        return false;
    }
    // Rounds down: 10 numbers give 3 vertices, and ReadList then refuses the list because 10 is
    // not 9.
    const std::size_t count = root["positions"].size() / 3;
    std::vector<float> positions, normals, uvs, colours, light, bones;
    if (!ReadList(root, "positions", 3, count, positions, error) ||
        !ReadList(root, "normals", 3, count, normals, error) ||
        !ReadList(root, "uvs", 2, count, uvs, error) || !ReadList(root, "colors", 4, count, colours, error) ||
        !ReadList(root, "light", 3, count, light, error) || !ReadList(root, "bone", 1, count, bones, error))
        return false;
    // Read before the vertices, whose bone numbers are checked against these names. Names and
    // positions are pushed in pairs, so one index serves both lists.
    if (const auto it = root.find("bones"); it != root.end() && it->is_array())
        for (const json& bone : *it) {
            const json at = bone.value("at", json::array({0, 0, 0}));
            info.boneNames.push_back(bone.value("name", ""));
            info.bindPositions.emplace_back(
                at.size() == 3 ? glm::vec3(at[0].get<float>(), at[1].get<float>(), at[2].get<float>())
                               : glm::vec3(0.0f));
        }
    info.baked = !light.empty();
    mesh.vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        MeshVertex& v = mesh.vertices[i];
        v.position = {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]};
        // MeshVertex has no default normal, so a mesh without normals gets one pointing straight
        // up.
        v.normal = normals.empty() ? glm::vec3(0, 1, 0)
                                   : glm::vec3(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
        if (!uvs.empty()) v.uv = {uvs[2 * i], uvs[2 * i + 1]};
        if (!colours.empty())
            v.colour = {colours[4 * i], colours[4 * i + 1], colours[4 * i + 2], colours[4 * i + 3]};
        // The 1 in alpha marks the light as baked; vertices without it keep the default 0 and are
        // lit by the scene.
        if (!light.empty()) v.light = {light[3 * i], light[3 * i + 1], light[3 * i + 2], 1.0f};
        if (!bones.empty()) {
            v.bone = bones[i];
            if (v.bone < 0 || v.bone >= static_cast<float>(info.boneNames.size())) {
                error = "vertex " + std::to_string(i) + " rides on bone " + std::to_string(bones[i]) +
                        ", which the mesh does not name";
                return false;
            }
        }
    }
    const json& indices = root.value("indices", json::array());
    mesh.indices.reserve(indices.size());
    for (const json& index : indices) {
        // The unsigned test turns away negative and fractional numbers before the conversion; the
        // bound keeps the GPU from reading past the vertex buffer. With 4 vertices, 0 to 3 pass.
        if (!index.is_number_unsigned() || index.get<std::size_t>() >= count) {
            error = "an index points past the " + std::to_string(count) + " vertices";
            return false;
        }
        mesh.indices.push_back(index.get<std::uint32_t>());
    }
    if (mesh.indices.size() % 3 != 0) {
        error = "the indices do not make whole triangles";
        return false;
    }
    if (const auto lod = root.find("lod"); lod != root.end() && lod->is_object()) {
        info.lodMesh = lod->value("mesh", "");
        info.lodDistance = lod->value("distance", 0.0f);
    }
    return true;
}

// The library owns the result and does not erase entries, so the pointer holds for as long as the
// library does.
const LoadedMesh* MeshLibrary::Get(const std::string& path) {
    auto it = _meshes.find(path);
    if (it != _meshes.end()) return it->second.get();
    // Puts a null entry in the map straight away. Both early returns leave it there, so the next
    // call for this path finds it and neither reads nor logs again.
    std::unique_ptr<LoadedMesh>& slot = _meshes[path];
    const auto text = Resources::LoadBytes(path, ".json");
    if (!text) {
        Log::Warning("[MeshLibrary] No mesh \"" + path + "\"; drawn as its box");
        return nullptr;
    }
    MeshData data;
    auto mesh = std::make_unique<LoadedMesh>();
    std::string error;
    if (!ParseMesh(*text, data, *mesh, error)) {
        Log::Warning("[MeshLibrary] Mesh \"" + path + "\" is broken: " + error + "; drawn as its box");
        return nullptr;
    }
    mesh->gpu = std::make_unique<GpuMesh>(data);
    slot = std::move(mesh);
    return slot.get();
}

}  // namespace zr
