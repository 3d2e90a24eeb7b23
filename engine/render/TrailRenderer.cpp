/*
 * Keeps a moving object's recent positions as a deque ordered oldest first: a late update drops
 * expired points from the front, then may add the current position at the back.
 */
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace zr {

void TrailRenderer::LateUpdate() {
    const double now = Engine::Current().time().time;
    while (!_points.empty() && now - _points.front().time > time) _points.pop_front();
    // Expiry has already run above, so a trail with emitting off still shrinks away.
    if (!emitting) return;
    const glm::vec3 here = transform().position();
    // At the default 0.1, a move of 0.04 since the last point adds nothing.
    if (_points.empty() || glm::distance(_points.back().position, here) >= minVertexDistance)
        _points.push_back({here, now});
}

void TrailRenderer::Deserialize(const FieldReader& in) {
    in.Read("time", time);
    in.Read("startWidth", startWidth);
    in.Read("endWidth", endWidth);
    in.Read("minVertexDistance", minVertexDistance);
    in.Read("emitting", emitting);
    in.Read("material", material.name);
    in.Read("color", material.color);
}

}  // namespace zr
