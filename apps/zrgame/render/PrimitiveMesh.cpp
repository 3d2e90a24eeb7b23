/*
 * Generates the built-in shapes as vertex and index lists and puts meshes on the GPU. Flat shapes
 * are made of AddQuad calls, round ones come from Revolve turning a profile about the y axis, and
 * the cylinder closes its wall with two discs. BuildPrimitive picks the generator, GpuMesh uploads
 * what it returns, and PrimitiveMeshes builds one GpuMesh per type up front and draws it by the
 * type's number. Making, drawing and destroying a GpuMesh all need the GL context to be current.
 */
#include "apps/zrgame/render/PrimitiveMesh.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "apps/zrgame/render/DrawStats.h"

namespace zr {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// `u` and `v` are half the sides, since the corners lie at centre ± u ± v: a `u` of 5 makes a side
// of 10. The normal is taken as given, so the caller must pass one that is perpendicular to both.
void AddQuad(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v, glm::vec3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({centre - u - v, normal, {0, 0}});
    mesh.vertices.push_back({centre + u - v, normal, {1, 0}});
    mesh.vertices.push_back({centre + u + v, normal, {1, 1}});
    mesh.vertices.push_back({centre - u + v, normal, {0, 1}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// Each face has four vertices of its own, 24 in all, because a corner shared by three faces needs
// three different normals.
MeshData Cube() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
    AddQuad(mesh, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
    AddQuad(mesh, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
    AddQuad(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
    AddQuad(mesh, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
    AddQuad(mesh, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
    return mesh;
}

// A surface of revolution around y: `profile(t)` gives (radius, height, normal radius part,
// normal y) for t from 0 (bottom) to 1 (top).
template <class Profile>
MeshData Revolve(int rings, int segments, Profile profile) {
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        const glm::vec4 p = profile(t);
        // Runs to `segments` inclusive: the last column repeats the first one's position but with
        // u = 1, so the texture does not run backwards across the closing strip.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 around(std::cos(a), 0, std::sin(a));
            // The profile's two normal parts must not both be zero, or normalize would divide by
            // zero. At a sphere's poles the y part is ±1.
            mesh.vertices.push_back({around * p.x + glm::vec3(0, p.y, 0),
                                     glm::normalize(around * p.z + glm::vec3(0, p.w, 0)),
                                     {static_cast<float>(s) / static_cast<float>(segments), t}});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // `a` is a corner in the lower row and `b` the one above it. With 20 segments a row is
            // 21 long, so r = 1, s = 2 gives a = 23, b = 44 and the triangles 23, 44, 24 and 24,
            // 44, 45.
            const std::uint32_t a = r * row + s, b = a + row;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
        }
    return mesh;
}

MeshData Sphere() {
    // `phi` runs from -90° at the bottom to 90° at the top; t = 0.5 is the equator, with radius
    // 0.5 and height 0.
    return Revolve(12, 20, [](float t) {
        const float phi = kPi * (t - 0.5f);
        return glm::vec4(0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi));
    });
}

MeshData Capsule() {
    // Half spheres of radius 0.5 on a 1 m tall side: 2 m from end to end.
    return Revolve(18, 20, [](float t) {
        // Each third of t is one part: lower cap, side, upper cap. At t = 1/6 phi is -45°, so the
        // radius is about 0.354 and the height about -0.854. The formulas agree where the parts
        // meet (radius 0.5, height ±0.5), so rounding at the border does no harm, and 18 rings put
        // a row on each border.
        if (t < 1.0f / 3) {
            const float phi = kPi * 0.5f * (t * 3 - 1);
            return glm::vec4(0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi),
                             std::sin(phi));
        }
        if (t > 2.0f / 3) {
            const float phi = kPi * 0.5f * (t * 3 - 2);
            return glm::vec4(0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi));
        }
        return glm::vec4(0.5f, (t * 3 - 1.5f), 1, 0);
    });
}

// The rim is not shared with the cylinder's wall, whose normals point sideways. It has segments +
// 1 points, so `centre + 2 + s` still exists for the last triangle. The texture coordinates trace
// a circle that touches the texture's edges.
void AddDisc(MeshData& mesh, float y, float normalY, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        mesh.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)},
                                 {0, normalY, 0},
                                 {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        for (std::uint32_t i : {centre, centre + 1 + s, centre + 2 + s}) mesh.indices.push_back(i);
}

MeshData Cylinder() {
    // A single ring is enough for a straight wall, from y = -1 to 1. The caps use the same 20
    // segments so that their rims meet it.
    MeshData mesh = Revolve(1, 20, [](float t) { return glm::vec4(0.5f, t * 2 - 1, 1, 0); });
    AddDisc(mesh, 1, 1, 20);
    AddDisc(mesh, -1, -1, 20);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    AddQuad(mesh, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    // Faces a camera that looks along +z at it.
    AddQuad(mesh, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return mesh;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
        case PrimitiveType::Mesh:
            return Cube();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return Quad();
    }
    // Reached only for a value that is none of the cases above.
    return Cube();
}

GpuMesh::GpuMesh(const MeshData& data) {
    glGenVertexArrays(1, &_vao);
    // The vertex array must be bound first: it records the index buffer and the attribute setup
    // below, so Draw has only to bind it.
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // `offset` is a byte position in the vertex buffer bound above, passed as a pointer
        // because the GL call wants one.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(MeshVertex, position));
    attribute(1, 3, offsetof(MeshVertex, normal));
    attribute(2, 2, offsetof(MeshVertex, uv));
    attribute(3, 4, offsetof(MeshVertex, colour));
    attribute(4, 4, offsetof(MeshVertex, light));
    attribute(5, 1, offsetof(MeshVertex, bone));
    _count = static_cast<GLsizei>(data.indices.size());
    // Unbound so that a later index buffer binding does not change this mesh.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ebo);
    glDeleteVertexArrays(1, &_vao);
}

void GpuMesh::Draw(int instances) const {
    glBindVertexArray(_vao);
    DrawIndexedTriangles(_count, instances);
}

// Relies on the enum's values running from 0 to 6, one for each slot. A new type needs a larger
// array as well as a case in BuildPrimitive, or Draw would index past the end.
PrimitiveMeshes::PrimitiveMeshes() {
    for (std::size_t i = 0; i < _meshes.size(); ++i)
        _meshes[i] = std::make_unique<GpuMesh>(BuildPrimitive(static_cast<PrimitiveType>(i)));
}

void PrimitiveMeshes::Draw(PrimitiveType type) const {
    _meshes[static_cast<std::size_t>(type)]->Draw();
}

}  // namespace zr
