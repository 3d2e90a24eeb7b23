/*
 * Grows an indexed triangle list by appending. Each helper notes the vertex count before adding
 * its own vertices, then offsets its new indices by that count, so earlier triangles stay valid.
 * Vertices are not shared between calls. The lists are public, so Validate checks them as a whole.
 */
#include "engine/physics/TriangleMesh.h"

#include <array>

namespace zr {

void TriangleMesh::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void TriangleMesh::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation) {
    const glm::vec3 h = size * 0.5f;
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 has x and z set, giving (+h.x, -h.y, +h.z). kFaces
        // relies on this order.
        glm::vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        vertices.push_back(center + rotation * corner);
    }
    // Two triangles per face, wound outwards (corner bits: x = 1, y = 2, z = 4).
    static constexpr std::array<int, 36> kFaces{
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 1, 5, 0, 5, 4,  // -y
        2, 6, 7, 2, 7, 3,  // +y
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    for (int index : kFaces) indices.push_back(base + index);
}

void TriangleMesh::Append(const TriangleMesh& other, const glm::mat4& transform) {
    int base = static_cast<int>(vertices.size());
    // A w of 1 lets the matrix's translation apply.
    for (const glm::vec3& v : other.vertices) vertices.push_back(glm::vec3(transform * glm::vec4(v, 1.0f)));
    // With 8 vertices already present, index 2 of the other mesh becomes 10.
    for (int index : other.indices) indices.push_back(base + index);
}

std::string TriangleMesh::Validate() const {
    if (indices.size() % 3 != 0)
        return "the index count " + std::to_string(indices.size()) + " is not a multiple of 3";
    for (int index : indices)
        if (index < 0 || index >= static_cast<int>(vertices.size()))
            return "index " + std::to_string(index) + " is outside the " + std::to_string(vertices.size()) +
                   " vertices";
    // A mesh with no indices passes as well; empty() tells that case apart.
    return {};
}

}  // namespace zr
