/*
 * Rebuilds the vertices of particles and trails on each Draw and sends them to the GPU in two
 * batches, one blended and one additive. The material's name picks the batch. Both share one
 * vertex buffer, refilled by Upload just before its draw call. Draw changes the depth and blend
 * state for its own passes, then turns depth writes back on and blending off.
 */
#include "apps/zrgame/render/EffectRenderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>

#include "apps/zrgame/render/DrawStats.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace zr {
namespace {

const char* kVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aRound;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vRound;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vRound = aRound;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With vRound 0 the shape is 1 over the whole square. With 1 it is full up to distance 0.3, half
// at 0.65 and gone at 1, so the square's corners are discarded.
const char* kFragment = R"(in vec2 vCorner;
in float vRound;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    float shape = mix(1.0, 1.0 - smoothstep(0.3, 1.0, d), vRound);
    if (shape <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * shape);
}
)";

}  // namespace

EffectRenderer::EffectRenderer() {
    _ready = _program.Build("effects", kVertex, kFragment);
    glGenVertexArrays(1, &_vao);
    // The vertex array records the layout together with the buffer bound at each
    // glVertexAttribPointer call. Upload can therefore refill that buffer without describing it
    // again. The indices 0 to 3 must match the shader's locations, and the offsets follow
    // EffectVertex.
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, round)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, colour)));
    glBindVertexArray(0);
}

EffectRenderer::~EffectRenderer() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void EffectRenderer::Draw(const std::vector<const ParticleSystem*>& systems,
                          const std::vector<const TrailRenderer*>& trails, const EffectView& view,
                          const glm::mat4& viewProjection, double now) {
    _blended.clear();
    _added.clear();
    // See-through puffs cover each other: whole systems go far to near.
    std::vector<std::pair<float, const ParticleSystem*>> order;
    for (const ParticleSystem* system : systems)
        if (system->particleCount() > 0)
            order.emplace_back(glm::distance(system->transform().position(), view.eye), system);
    // Sorted by the distance of each system's transform, not of its particles. Trails are appended
    // afterwards in the order given, so blended trails draw over blended puffs.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, system] : order)
        AppendParticles(*system, view, IsAdditive(system->material.name) ? _added : _blended);
    for (const TrailRenderer* trail : trails)
        AppendTrail(*trail, now, view, IsAdditive(trail->material.name) ? _added : _blended);
    // A quad is two triangles, six vertices: 12 blended and 6 added vertices give 3. The count is
    // set before the early return, so it is also right when nothing is drawn.
    _quads = static_cast<int>((_blended.size() + _added.size()) / 6);
    if (!_ready || _quads == 0) return;

    glEnable(GL_DEPTH_TEST);
    // Effects are still hidden by solid things, but must not hide each other, as they would if
    // they wrote depth.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    glBindVertexArray(_vao);
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Upload(_blended);
    // Adds light to the colour and leaves the target's alpha as it was. Sums do not depend on
    // order, so this batch needs no sorting.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    Upload(_added);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void EffectRenderer::Upload(const std::vector<EffectVertex>& vertices) {
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(EffectVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    DrawTriangles(0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace zr
