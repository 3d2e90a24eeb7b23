// Triangles for mesh colliders: vertices and three indices per triangle, with helpers to merge
// the static pieces of a level into one mesh.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace zr {

struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;  // counter-clockwise seen from the outside

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool empty() const { return indices.size() < 3; }

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // A box of full edge lengths `size`, rotated about its centre (12 triangles).
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation = {1, 0, 0, 0});
    // Another mesh moved by `transform` (a map piece's local-to-world matrix).
    void Append(const TriangleMesh& other, const glm::mat4& transform);

    // Empty when the data is sound, else what is wrong (an index out of range, a count that is
    // not a multiple of three).
    std::string Validate() const;
};

}  // namespace zr
