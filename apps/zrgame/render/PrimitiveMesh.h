// The vertex data of the built-in primitives in the engine's unit sizes (a 1 m cube, sphere and
// quad, a 1 × 2 × 1 capsule and cylinder, a 10 × 10 m plane), and their buffers on the GPU.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "apps/zrgame/render/Gl.h"
#include "engine/render/MeshRenderer.h"

namespace zr {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// Builds the mesh of a primitive; Mesh (a named mesh) gives a cube of the renderer's bounds' size.
MeshData BuildPrimitive(PrimitiveType type);

class PrimitiveMeshes {
public:
    PrimitiveMeshes();
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    // Binds the primitive's vertex array and draws it.
    void Draw(PrimitiveType type) const;

private:
    struct Gpu {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
    };
    std::array<Gpu, 7> _meshes;
};

}  // namespace zr
