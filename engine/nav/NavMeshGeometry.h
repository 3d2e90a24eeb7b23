// The static geometry a map hands to the navigation mesh builder: a triangle soup in world space.
// Helpers add boxes and quads with the winding Recast expects (walkable faces point up).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace zr {

class NavMeshGeometry {
public:
    // Indices of three vertices per triangle; a face is walkable when it is counter-clockwise seen
    // from above (its normal points up).
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool empty() const { return indices.empty(); }

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    // A flat or sloped quad with corners in order around its edge; it faces up whichever way round
    // the corners are given (a vertical quad keeps the given order).
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    // An axis-aligned box, `size` the full extent along each axis; every face points outwards.
    void AddBox(const glm::vec3& center, const glm::vec3& size);
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation);
    void Append(const NavMeshGeometry& other);

    // Smallest and largest corner over all vertices (zero when empty).
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

private:
    int AddVertex(const glm::vec3& v);
};

}  // namespace zr
