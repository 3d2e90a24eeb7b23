/*
 * Turns particles and trail points into triangles that face the camera, appended to a vector the
 * caller owns. EffectView::Of reads the camera once, and both Append functions take their
 * directions and least width from that view. The vector is not cleared here, so several systems
 * and trails can share one batch.
 */
#include "apps/zrgame/render/EffectGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace zr {
namespace {

// Thinner than this many pixels and a spark or a tracer flickers in and out between frames.
constexpr float kMinPixels = 1.5f;

// The corners must run around the quad's edge: the triangles 0-1-2 and 0-2-3 share the diagonal
// from 0 to 2.
void PushQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uv)[4], float round,
              const glm::vec4 (&colour)[4], std::vector<EffectVertex>& out) {
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({corners[i], uv[i], round, colour[i]});
}

// A pixel spans more metres further away, so the least width grows with distance: at pixelSpan
// 0.002 and 50 m a pixel covers 0.1 m, and nothing gets thinner than 0.15 m.
float AtLeastPixels(float metres, float distance, const EffectView& view) {
    return std::max(metres, kMinPixels * view.pixelSpan * distance);
}

}  // namespace

EffectView EffectView::Of(const Camera& camera) {
    const Transform& t = camera.transform();
    EffectView view{t.position(), t.right(), t.up()};
    // One metre ahead the view is 2 * tan(fov / 2) metres high, shared among the pixel rows: 60
    // degrees over 1080 rows gives about 0.00107. The max keeps a height of zero from dividing by
    // zero.
    view.pixelSpan = 2.0f * std::tan(glm::radians(camera.fieldOfView()) * 0.5f) /
                     static_cast<float>(std::max(camera.pixelHeight(), 1));
    return view;
}

bool IsAdditive(const std::string& material) {
    return material == "Additive" || material == "Tracer";
}

void AppendParticles(const ParticleSystem& system, const EffectView& view, std::vector<EffectVertex>& out) {
    const bool local = system.simulationSpace == ParticleSystem::SimulationSpace::Local;
    // Only the centre goes through the matrix; a particle's size is used as it is, even when its
    // system is scaled.
    const glm::mat4 toWorld = local ? system.transform().localToWorldMatrix() : glm::mat4(1.0f);
    // Shells are chips of metal; everything else is a puff with soft edges.
    const float round = system.material.name == "Brass" ? 0.0f : 1.0f;
    static constexpr glm::vec2 kUv[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Particle& p : system.particles()) {
        const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.0f)) : p.position;
        const float half = AtLeastPixels(p.size, glm::distance(centre, view.eye), view) * 0.5f;
        const glm::vec3 r = view.right * half, u = view.up * half;
        const glm::vec4 c = p.color * system.material.color;
        PushQuad({centre - r - u, centre + r - u, centre + r + u, centre - r + u}, kUv, round, {c, c, c, c},
                 out);
    }
}

void AppendTrail(const TrailRenderer& trail, double now, const EffectView& view,
                 std::vector<EffectVertex>& out) {
    struct Node {
        glm::vec3 position;
        float age;  // 0 at the object, 1 at the end of its time
    };
    std::vector<Node> nodes;
    // A trail time of zero would divide by zero below.
    const float life = std::max(trail.time, 1e-4f);
    for (const TrailRenderer::Point& p : trail.points())
        nodes.push_back({p.position, std::clamp(static_cast<float>(now - p.time) / life, 0.0f, 1.0f)});
    const glm::vec3 head = trail.transform().position();
    // The ribbon is joined to the object unless the newest point is already there, which would add
    // a stretch with no length. A trail that has stopped emitting ends at its last point.
    if (trail.emitting && (nodes.empty() || glm::distance(nodes.back().position, head) > 1e-4f))
        nodes.push_back({head, 0.0f});
    if (nodes.size() < 2) return;

    auto side = [&](std::size_t i) {
        // The direction runs from the node before to the node after, clamped at both ends. Two
        // stretches that meet at a node thus get the same edge there and leave no gap.
        const glm::vec3 along =
            nodes[std::min(i + 1, nodes.size() - 1)].position - nodes[i > 0 ? i - 1 : 0].position;
        const glm::vec3 toEye = view.eye - nodes[i].position;
        glm::vec3 across = glm::cross(along, toEye);
        const float length = glm::length(across);
        // When the trail points straight at the eye the cross product vanishes and has no
        // direction, so the camera's up is used.
        across = length > 1e-6f ? across / length : view.up;
        const float width = glm::mix(trail.startWidth, trail.endWidth, nodes[i].age);
        return across * (AtLeastPixels(width, glm::length(toEye), view) * 0.5f);
    };
    auto colour = [&](std::size_t i) {
        glm::vec4 c = trail.material.color;
        c.a *= 1.0f - nodes[i].age;
        return c;
    };
    // The second coordinate stays 0, so the shader's soft edge fades only across the ribbon and
    // not at each joint.
    static constexpr glm::vec2 kUv[4] = {{-1, 0}, {1, 0}, {1, 0}, {-1, 0}};
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const glm::vec3 a = nodes[i].position, b = nodes[i + 1].position;
        const glm::vec3 sa = side(i), sb = side(i + 1);
        PushQuad({a - sa, a + sa, b + sb, b - sb}, kUv, 1.0f,
                 {colour(i), colour(i), colour(i + 1), colour(i + 1)}, out);
    }
}

}  // namespace zr
