// An axis-aligned box in world (or local) space: a centre and half-sizes. Renderers report their
// bounds in it; cameras project it to a screen rectangle.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace zr {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size on each axis, never negative

    Bounds() = default;
    // `size` is the full size on each axis.
    Bounds(const glm::vec3& centre, const glm::vec3& size);
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max);

    // Grows the box to take in a point or another box.
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // Grows the full size by `amount` on every axis.
    void Expand(float amount);

    // Edges count as inside.
    bool Contains(const glm::vec3& point) const;
    bool Intersects(const Bounds& other) const;
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    float SqrDistance(const glm::vec3& point) const;
    // The eight corners, x fastest (bit 0 = x, bit 1 = y, bit 2 = z set means the max side).
    glm::vec3 Corner(int index) const;
    // The box around this box after `matrix` (a local-to-world matrix, say).
    Bounds Transformed(const glm::mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace zr
