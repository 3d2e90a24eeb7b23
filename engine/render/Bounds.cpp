/*
 * Handles an axis-aligned box stored as a centre and half sizes, which reduces the containment and
 * overlap tests to one distance comparison per axis. Growing the box goes through its two corners
 * and SetMinMax, which turns them back into the stored form.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace zr {

Bounds::Bounds(const glm::vec3& centre, const glm::vec3& size)
    : center(centre), extents(glm::abs(size) * 0.5f) {}

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

void Bounds::SetMinMax(const glm::vec3& lo, const glm::vec3& hi) {
    // Sorting each axis lets the corners come in any order and keeps the extents from going
    // negative.
    glm::vec3 a = glm::min(lo, hi), b = glm::max(lo, hi);
    center = (a + b) * 0.5f;
    extents = (b - a) * 0.5f;
}

void Bounds::Encapsulate(const glm::vec3& point) {
    SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // Half the amount goes to each side. Shrinking stops at zero: an extent of 1 with an amount of
    // -3 gives 0, not -0.5.
    extents = glm::max(extents + glm::vec3(amount * 0.5f), glm::vec3(0.0f));
}

bool Bounds::Contains(const glm::vec3& point) const {
    glm::vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that only touch count as intersecting.
    glm::vec3 d = glm::abs(other.center - center), reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

glm::vec3 Bounds::ClosestPoint(const glm::vec3& point) const {
    return glm::clamp(point, min(), max());
}

float Bounds::SqrDistance(const glm::vec3& point) const {
    // A point inside is its own closest point, so its distance is 0.
    glm::vec3 d = point - ClosestPoint(point);
    return glm::dot(d, d);
}

glm::vec3 Bounds::Corner(int index) const {
    // Bits 0, 1 and 2 pick the positive side of x, y and z: index 5 gives +x, -y, +z.
    return center + glm::vec3((index & 1) ? extents.x : -extents.x, (index & 2) ? extents.y : -extents.y,
                              (index & 4) ? extents.z : -extents.z);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // Centre moves with the matrix; each axis's reach is the sum of the absolute columns.
    glm::vec3 c(matrix * glm::vec4(center, 1.0f));
    glm::vec3 e(0.0f);
    // Absolute values stop opposite signs from cancelling: a cube with extents of 1 turned 45
    // degrees about z reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) e += glm::abs(glm::vec3(matrix[axis])) * extents[axis];
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

}  // namespace zr
