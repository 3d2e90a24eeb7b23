// An emitter of short-lived particles, as data: muzzle flashes, ejected shells, impact dust and
// smoke. Play starts an emission cycle of `duration` seconds (repeating when looping) in which
// particles are made at `rateOverTime` per second and in timed bursts; each leaves the emitter
// inside a cone along its +z, lives a random lifetime, falls with gravity × gravityModifier and
// fades from startColor to endColor while its size goes from startSize to × sizeOverLifetime.
// Stop ends emission and lets the live particles finish. Particles move in game time, in the
// LateUpdate of their system; the desktop client draws them as camera-facing quads.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace zr {

class FieldReader;

struct Particle {
    glm::vec3 position{0.0f};  // world space, or the emitter's local space (Local simulation)
    glm::vec3 velocity{0.0f};  // metres per second, same space
    float age = 0;             // seconds
    float lifetime = 1;        // seconds, > 0
    float startSize = 0.1f;    // metres
    float size = 0.1f;
    glm::vec4 color{1.0f};
};

class ParticleSystem : public Component {
public:
    enum class SimulationSpace { Local, World };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 1;
    };

    // Starts a new cycle (particles already alive stay). Nothing when already playing.
    void Play();
    // Ends emission; with `clear` the live particles go too.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Makes `count` particles now, playing or not.
    void Emit(int count);

    // Emitting in a cycle.
    bool isPlaying() const { return _playing; }
    // Playing or with particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    float time() const { return _time; }  // seconds into the cycle
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Total particles made since the component was created (for tests and diagnostics).
    std::int64_t emittedCount() const { return _emitted; }

    // Advances by `dt` seconds (the frame step calls it with the frame time).
    void Simulate(float dt);

    float duration = 1;  // seconds of one cycle, > 0
    bool looping = false;
    bool playOnAwake = false;  // plays each time the object is enabled
    glm::vec2 startLifetime{1.0f, 1.0f};  // seconds, min and max
    glm::vec2 startSpeed{1.0f, 1.0f};     // metres per second
    glm::vec2 startSize{0.1f, 0.1f};      // metres
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    float sizeOverLifetime = 1;  // size multiplier at the end of a life
    float gravityModifier = 0;
    float rateOverTime = 0;  // particles per second while playing
    std::vector<Burst> bursts;
    int maxParticles = 100;
    float coneAngle = 25;  // degrees from +z; 0 is a straight line
    float radius = 0;      // metres around the emitter where particles start
    SimulationSpace simulationSpace = SimulationSpace::World;
    Material material;  // how the client draws the particles

    // Fields: the public members above by name ("startLifetime": [min, max] or a number,
    // "bursts": [{"time", "count"}], "simulationSpace": "Local" | "World", "material", "color"
    // for startColor).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float RandomBetween(glm::vec2 range);
    void SpawnOne();
    void EmitDue(float from, float to);
    void Age(float dt);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _rateCarry = 0;  // fraction of a particle owed by the rate
    std::int64_t _emitted = 0;
    std::minstd_rand _random;
};

}  // namespace zr
