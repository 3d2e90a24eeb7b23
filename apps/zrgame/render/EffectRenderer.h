// Draws particles and trails for one camera after the solid scene: depth tested against it but
// not written, see-through puffs far to near, then flashes, fire and tracers added on top.
#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "apps/zrgame/render/EffectGeometry.h"
#include "apps/zrgame/render/Gl.h"

namespace zr {

class EffectRenderer {
public:
    EffectRenderer();
    ~EffectRenderer();
    EffectRenderer(const EffectRenderer&) = delete;
    EffectRenderer& operator=(const EffectRenderer&) = delete;

    bool ready() const { return _ready; }
    // `now` is game time in seconds (trails fade by it).
    void Draw(const std::vector<const ParticleSystem*>& systems,
              const std::vector<const TrailRenderer*>& trails, const EffectView& view,
              const glm::mat4& viewProjection, double now);

    // Particles and trail stretches drawn in the last call.
    int quadsLastDraw() const { return _quads; }

private:
    void Upload(const std::vector<EffectVertex>& vertices);

    GlProgram _program;
    GLuint _vao = 0, _vbo = 0;
    bool _ready = false;
    int _quads = 0;
    std::vector<EffectVertex> _blended, _added;
};

}  // namespace zr
