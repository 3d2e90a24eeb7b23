// The vertex data of the built-in primitives in the engine's unit sizes (a 1 m cube, sphere and
// quad, a 1 × 2 × 1 capsule and cylinder, a 10 × 10 m plane), and their buffers on the GPU.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "apps/zrgame/render/Gl.h"
#include "engine/render/MeshRenderer.h"

namespace zr {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    // rgb: the surface's own colour; a: how much the renderer's colour tints it (1 for the
    // primitives, which are all the renderer's colour; 1 on clothing, which takes the side's).
    glm::vec4 colour{1.0f};
    // Baked light: rgb is what reaches the surface (ambient occlusion, the sun's shadow and the
    // lamps included) when a is 1; a 0 leaves the lighting to the scene's lights.
    glm::vec4 light{1.0f, 1.0f, 1.0f, 0.0f};
    float bone = 0;  // the skeleton's bone that carries it, for skinned meshes
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// Builds the mesh of a primitive; Mesh (a named mesh) gives a cube of the renderer's bounds' size.
MeshData BuildPrimitive(PrimitiveType type);

// A mesh's buffers on the GPU, in MeshVertex's layout (attributes 0 to 5 in its field order).
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Binds the vertex array and draws the mesh `instances` times (counted in DrawStats).
    void Draw(int instances = 1) const;
    int triangles() const { return _count / 3; }

private:
    GLuint _vao = 0, _vbo = 0, _ebo = 0;
    GLsizei _count = 0;
};

class PrimitiveMeshes {
public:
    PrimitiveMeshes();

    void Draw(PrimitiveType type) const;

private:
    std::array<std::unique_ptr<GpuMesh>, 7> _meshes;
};

}  // namespace zr
