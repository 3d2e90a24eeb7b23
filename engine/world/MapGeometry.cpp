/*
 * Turns the colliders of an object tree into world-space triangles for the navigation mesh.
 * Collect starts Walk at the root; Walk filters objects and colliders, and AddCollider picks the
 * conversion for each shape. Boxes, spheres and capsules go through AddTransformedBox, meshes
 * through AddMesh. All of them append to the one geometry object passed down the recursion, next
 * to the running counts.
 */
#include "engine/world/MapGeometry.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace zr {
namespace {

// The w of 1 makes the matrix's translation count, as a position needs.
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

// A box in local space under any transform (rotated, scaled, sheared by a parent): its eight
// corners mapped to the world, each face wound to point away from the box's middle.
void AddTransformedBox(NavMeshGeometry& out, const glm::mat4& m, const glm::vec3& center,
                       const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    std::array<glm::vec3, 8> corner;
    // The bits of i choose the sides: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary 101)
    // lies at +x, -y, +z, and kFaces relies on this numbering.
    for (int i = 0; i < 8; ++i)
        corner[static_cast<std::size_t>(i)] =
            Apply(m, center + glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    const glm::vec3 middle = Apply(m, center);
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (auto& f : kFaces) {
        const glm::vec3 &a = corner[f[0]], &b = corner[f[1]], &c = corner[f[2]], &d = corner[f[3]];
        // Compares the face's normal with the direction from the box's middle to the face's
        // centre. For half extents of 1, face {0, 2, 3, 1} has normal (0, 0, -4) and centre (0, 0,
        // -1), so the dot product is 4 and the order stays. Mirrored in x the normal becomes (0,
        // 0, 4), the product is -4 and the corners are swapped.
        const bool inward = glm::dot(glm::cross(b - a, c - a), (a + c) * 0.5f - middle) < 0.0f;
        if (inward) {
            out.AddTriangle(a, c, b);
            out.AddTriangle(a, d, c);
        } else {
            out.AddTriangle(a, b, c);
            out.AddTriangle(a, c, d);
        }
    }
}

void AddMesh(NavMeshGeometry& out, const glm::mat4& m, const TriangleMesh& mesh) {
    // A mirroring transform turns every face inside out; swap two corners to keep floors up.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    // Adding 2 to i instead of subtracting it from the unsigned size keeps an empty list from
    // wrapping around; a leftover of one or two indices is ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = Apply(m, mesh.vertices[static_cast<std::size_t>(mesh.indices[i])]);
        const glm::vec3 b = Apply(m, mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 1])]);
        const glm::vec3 c = Apply(m, mesh.vertices[static_cast<std::size_t>(mesh.indices[i + 2])]);
        if (mirrored)
            out.AddTriangle(a, c, b);
        else
            out.AddTriangle(a, b, c);
    }
}

// The collider's shape added to `out`; false when it has nothing solid to give.
bool AddCollider(NavMeshGeometry& out, const Collider& collider) {
    const glm::mat4 m = collider.transform().localToWorldMatrix();
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddTransformedBox(out, m, box->center(), box->size());
        return true;
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        if (!mesh->mesh() || mesh->mesh()->empty()) return false;
        AddMesh(out, m, *mesh->mesh());
        return true;
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        AddTransformedBox(out, m, sphere->center(), glm::vec3(sphere->radius() * 2.0f));
        return true;
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        glm::vec3 size(capsule->radius() * 2.0f);
        // The height includes the round ends, so it cannot be less than the diameter. Radius 0.5,
        // height 2 and direction 1 give a box of (1, 2, 1); height 0.5 would be raised to 1.
        size[capsule->direction()] = std::max(capsule->height(), capsule->radius() * 2.0f);
        AddTransformedBox(out, m, capsule->center(), size);
        return true;
    }
    return false;
}

void Walk(const GameObject& object, int layerMask, NavMeshGeometry& out, MapGeometry::Stats& stats) {
    // Leaves out the whole subtree, and its colliders appear in neither count.
    if (!object.activeInHierarchy()) return;
    if (LayerMask(layerMask).Contains(object.layer())) {
        for (Collider* collider : object.GetComponents<Collider>()) {
            if (!collider->enabled()) continue;
            const bool solidAndStatic = !collider->isTrigger() && !object.GetComponentInParent<Rigidbody>();
            // AddCollider runs only after the filter has passed, so a skipped trigger or moving
            // body adds no triangles.
            if (solidAndStatic && AddCollider(out, *collider))
                ++stats.colliders;
            else
                ++stats.skipped;
        }
    }
    // Children are visited even when this object's layer is not in the mask, since each object is
    // tested by its own layer.
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), layerMask, out, stats);
}

}  // namespace

NavMeshGeometry MapGeometry::Collect(const GameObject& root, int layerMask, Stats* stats) {
    NavMeshGeometry geometry;
    Stats counted;
    Walk(root, layerMask, geometry, counted);
    if (stats) *stats = counted;
    return geometry;
}

}  // namespace zr
