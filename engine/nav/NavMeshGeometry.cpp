/*
 * Collects triangles as a vertex list and an index list, three indices to a triangle. Each helper
 * appends its vertices and offsets its indices by the vertex count before the call, so shapes can
 * be added in any sequence. Winding is settled on the way in: quads are turned to face up and box
 * faces outwards, while single triangles keep the caller's order.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace zr {

namespace {
// Not normalised, since callers need just its sign. In AddQuad's sum the larger triangle therefore
// weighs more.
glm::vec3 Normal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return glm::cross(b - a, c - a);
}
}  // namespace

int NavMeshGeometry::AddVertex(const glm::vec3& v) {
    vertices.push_back(v);
    return static_cast<int>(vertices.size()) - 1;
}

// The three vertices are not shared with earlier triangles, and the winding is taken as given.
void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    indices.push_back(AddVertex(a));
    indices.push_back(AddVertex(b));
    indices.push_back(AddVertex(c));
}

void NavMeshGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec3& d) {
    // Recast reads a face as walkable only when its normal points up, so floors and ramps are
    // turned the right way here rather than trusting the caller's corner order.
    const bool flip = Normal(a, b, c).y + Normal(a, c, d).y < 0.0f;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // The second row swaps the last two corners of both triangles, which turns them over but keeps
    // the 0-2 diagonal. A vertical quad sums to zero and uses the first row.
    const int order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
    for (int i : order[flip ? 1 : 0]) indices.push_back(base + i);
}

void NavMeshGeometry::AddBox(const glm::vec3& center, const glm::vec3& size) {
    AddBox(center, size, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void NavMeshGeometry::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation) {
    const glm::vec3 h = size * 0.5f;
    glm::vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the x, y and z side: corner 5 is +x, -y, +z.
        const glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        corner[i] = center + rotation * local;
    }
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corner), std::end(corner));
    // Each face as two triangles, wound so the normal points away from the box centre.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (auto& f : faces) {
        int tri[6] = {f[0], f[1], f[2], f[0], f[2], f[3]};
        const glm::vec3 faceCenter = (corner[f[0]] + corner[f[2]]) * 0.5f;
        // For half size 1, face {0, 2, 3, 1} has normal (0, 0, -4) and centre offset (0, 0, -1);
        // the dot product is 4, so it stays. A negative extent mirrors the corners, and the swap
        // corrects that.
        if (glm::dot(Normal(corner[f[0]], corner[f[1]], corner[f[2]]), faceCenter - center) < 0.0f) {
            std::swap(tri[1], tri[2]);
            std::swap(tri[4], tri[5]);
        }
        for (int i : tri) indices.push_back(base + i);
    }
}

void NavMeshGeometry::Append(const NavMeshGeometry& other) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // With 8 vertices already present, the other mesh's index 2 becomes 10.
    for (int i : other.indices) indices.push_back(base + i);
}

glm::vec3 NavMeshGeometry::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    // Starting from a real vertex keeps the origin out of the bounds.
    glm::vec3 m = vertices.front();
    for (auto& v : vertices) m = glm::min(m, v);
    return m;
}

glm::vec3 NavMeshGeometry::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 m = vertices.front();
    for (auto& v : vertices) m = glm::max(m, v);
    return m;
}

}  // namespace zr
