// The vertices of what effects leave in the air, built on the CPU each frame: a particle is a
// square turned to the camera (a soft disc, or a hard chip for shells), a trail is a ribbon along
// its points turned to the camera, widest at the object and fading towards its tail. Nothing is
// drawn thinner than about a pixel and a half, so a far tracer or a spark stays visible.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace zr {

class Camera;
class ParticleSystem;
class TrailRenderer;

struct EffectVertex {
    glm::vec3 position;  // world space
    glm::vec2 corner;    // -1..1 across the quad (a ribbon's length runs at 0)
    float round;         // 1: a soft disc, 0: a hard square
    glm::vec4 colour;
};

// Where the camera looks from, and how many metres a pixel spans one metre away.
struct EffectView {
    glm::vec3 eye{0.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    float pixelSpan = 0.002f;

    static EffectView Of(const Camera& camera);
};

// Whether the material's name asks for light added on top (flashes, fire, tracers).
bool IsAdditive(const std::string& material);

// Two triangles per live particle of `system`, in world space.
void AppendParticles(const ParticleSystem& system, const EffectView& view, std::vector<EffectVertex>& out);
// Two triangles per stretch between the trail's points, from its oldest point to the object
// itself; `now` is game time in seconds.
void AppendTrail(const TrailRenderer& trail, double now, const EffectView& view,
                 std::vector<EffectVertex>& out);

}  // namespace zr
