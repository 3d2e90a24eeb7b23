/*
 * Simulates one emitter. LateUpdate feeds the frame time to Simulate, which ages the live
 * particles and then walks the emission cycle, making bursts through EmitDue and rate particles
 * through Emit. Both end in SpawnOne, which enforces maxParticles and draws from the component's
 * own _random. Live particles still move and expire after emission stops, so Simulate goes on
 * working until the list is empty.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace zr {
namespace {

// A range given as [min, max] or as one number.
void ReadRange(const FieldReader& in, std::string_view field, glm::vec2& out) {
    if (in.Kind(field) == JsonKind::Number) {
        float v = out.x;
        if (in.Read(field, v)) out = {v, v};
        return;
    }
    in.Read(field, out);
}

}  // namespace

void ParticleSystem::Awake() {
    // Each system draws its own numbers so effects never shift the game's random sequence.
    _random.seed(static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u + 1u);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        // Clearing the flag first makes Play start a fresh cycle even when the object was disabled
        // in mid-cycle; otherwise Play would return at once.
        _playing = false;
        Play();
    }
}

void ParticleSystem::LateUpdate() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _rateCarry = 0;
    // EmitDue leaves out its lower bound, so a start below zero is needed for bursts at time 0 to
    // fire.
    EmitDue(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

float ParticleSystem::RandomBetween(glm::vec2 range) {
    if (range.y <= range.x) return range.x;
    return std::uniform_real_distribution<float>(range.x, range.y)(_random);
}

void ParticleSystem::SpawnOne() {
    // At the cap the request is dropped, not queued, and _emitted does not count it.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A direction inside the cone around +z, and a start point on a disc of `radius`.
    const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    // Picking z evenly between cosMax and 1 spreads directions evenly over the cone's cap of the
    // unit sphere; a coneAngle of 60 gives z from 0.5 to 1.
    const float z = 1.0f - unit(_random) * (1.0f - cosMax);
    const float around = unit(_random) * glm::two_pi<float>();
    const float side = std::sqrt(std::max(0.0f, 1.0f - z * z));
    glm::vec3 direction(side * std::cos(around), side * std::sin(around), z);
    glm::vec3 offset(0.0f);
    if (radius > 0) {
        // The square root fills the disc evenly; without it, start points would crowd towards the
        // centre.
        const float r = radius * std::sqrt(unit(_random));
        const float a = unit(_random) * glm::two_pi<float>();
        offset = {r * std::cos(a), r * std::sin(a), 0.0f};
    }
    Particle p;
    // Age divides by lifetime, so it must stay above zero.
    p.lifetime = std::max(RandomBetween(startLifetime), 1e-3f);
    p.startSize = p.size = RandomBetween(startSize);
    p.color = startColor;
    const float speed = RandomBetween(startSpeed);
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(offset);
        p.velocity = transform().TransformDirection(direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    _particles.push_back(p);
    ++_emitted;
}

void ParticleSystem::EmitDue(float from, float to) {
    for (const Burst& burst : bursts)
        if (burst.time > from && burst.time <= to) Emit(burst.count);
}

void ParticleSystem::Simulate(float dt) {
    // Most systems (a weapon's muzzle flash and shells, pooled effects) sit idle most frames.
    if (dt <= 0 || (!_playing && _particles.empty())) return;
    // Ageing comes first, so particles made by this call keep age 0 until the next one.
    Age(dt);
    if (!_playing) return;
    const float cycle = std::max(duration, 1e-3f);
    float left = dt;
    while (left > 0 && _playing) {
        // A step ends at the cycle's end at the latest, so a long frame is split: in a looping 1 s
        // cycle at 0.75, a dt of 0.5 runs 0.25 to the end and 0.25 into the next cycle.
        const float step = std::min(left, cycle - _time);
        EmitDue(_time, _time + step);
        _rateCarry += rateOverTime * step;
        // Whole particles are made and the fraction is carried: at 10 per second, steps of 0.25 s
        // give 2.5, making 2, then 0.5 + 2.5, making 3.
        const int due = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(due);
        Emit(due);
        _time += step;
        left -= step;
        if (_time >= cycle) {
            if (looping) {
                _time = 0;
                EmitDue(-1.0f, 0.0f);
            } else {
                _playing = false;
            }
        }
    }
}

void ParticleSystem::Age(float dt) {
    const glm::vec3 fall = glm::vec3(0, -9.81f, 0) * gravityModifier * dt;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += fall;
        p.position += p.velocity * dt;
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.color = startColor + (endColor - startColor) * t;
        // With sizeOverLifetime 3, a particle halfway through its life has 1 + 2 * 0.5 = 2 times
        // its start size.
        p.size = p.startSize * (1.0f + (sizeOverLifetime - 1.0f) * t);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Deserialize(const FieldReader& in) {
    in.Read("duration", duration);
    duration = std::max(duration, 1e-3f);
    in.Read("looping", looping);
    in.Read("playOnAwake", playOnAwake);
    ReadRange(in, "startLifetime", startLifetime);
    ReadRange(in, "startSpeed", startSpeed);
    ReadRange(in, "startSize", startSize);
    in.Read("startColor", startColor);
    in.Read("color", startColor);
    // Set before endColor is read, so an emitter that names no end colour does not fade.
    endColor = startColor;
    in.Read("endColor", endColor);
    in.Read("sizeOverLifetime", sizeOverLifetime);
    in.Read("gravityModifier", gravityModifier);
    in.Read("rateOverTime", rateOverTime);
    for (const FieldReader& burst : in.Array("bursts")) {
        Burst b;
        burst.Read("time", b.time);
        burst.Read("count", b.count);
        bursts.push_back(b);
    }
    in.Read("maxParticles", maxParticles);
    in.Read("coneAngle", coneAngle);
    in.Read("radius", radius);
    in.ReadEnum("simulationSpace", simulationSpace,
                {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
    in.Read("material", material.name);
    material.color = startColor;
}

}  // namespace zr
