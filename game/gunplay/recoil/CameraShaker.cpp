/*
 * Holds the running shakes in a list and turns the camera by the sum of their noise. OnEnable
 * points the hub's hook at the active shaker; Shake adds an entry, and LateUpdate ages, samples
 * and drops entries. _applied remembers the turn now on the transform, so that it can be taken off
 * again, also when the component is disabled.
 */
#include "game/gunplay/recoil/CameraShaker.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/gunplay/recoil/EulerAngles.h"
#include "game/match/zr_EventHandler.h"

namespace zr {
namespace {

Handle<CameraShaker>& Slot() {
    static Handle<CameraShaker> slot;
    return slot;
}

// A preset's frequency 1 is ten swings a second: a hand-held jolt, not a sway.
constexpr float kSwingsPerFrequency = 10;

float Noise(float t, float seed, const ShakerPresent& p) {
    float sum = 0, weight = 1, total = 0, f = p.frequency * kSwingsPerFrequency;
    for (int o = 0; o < std::max(p.octaves, 1); ++o) {
        sum += weight * glm::perlin(glm::vec2(t * f, seed));
        total += weight;
        weight *= p.persistance;
        f *= std::min(p.lacunarity, 4.0f);  // finer than a frame can show is lost anyway
    }
    // Dividing by the sum of the weights holds the result to the range of one octave: three
    // octaves at persistance 0.5 weigh 1, 0.5 and 0.25 and are divided by 1.75.
    return total > 0 ? sum / total : 0;
}

}  // namespace

CameraShaker* CameraShaker::Active() {
    return Slot().Get();
}

void CameraShaker::OnEnable() {
    Slot() = this;
    zr_EventHandler::SetCameraShakeHook(
        [](float influence, const ShakerPresent& preset, std::string_view key) {
            if (CameraShaker* shaker = Active()) shaker->Shake(influence, preset, key);
        });
}

void CameraShaker::OnDisable() {
    // Another shaker enabled later may have taken the slot, and disabling this one must not clear
    // it.
    if (Slot() == this) Slot().Reset();
    transform().SetLocalRotation(transform().localRotation() * glm::inverse(_applied));
    _applied = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _running.clear();
}

void CameraShaker::Shake(float influence, const ShakerPresent& preset, std::string_view key) {
    // Sample divides by Duration, so a preset without one never enters the list.
    if (influence <= 0 || preset.Duration <= 0) return;
    std::erase_if(_running, [&](const Running& r) { return r.key == key; });
    // The random seed picks another stretch of noise, so two shakes of the same preset differ.
    _running.push_back({std::string(key), preset, influence, 0, Random::Range(0.0f, 100.0f)});
}

glm::vec3 CameraShaker::Sample(const Running& s) {
    const ShakerPresent& p = s.preset;
    const float fadeIn = p.fadeInTime > 0 ? std::min(s.time / p.fadeInTime, 1.0f) : 1.0f;
    // The fade out spans the whole Duration: with Duration 1 and fadeInTime 0.1, a shake at 0.05 s
    // has fadeIn 0.5 and fadeOut 0.95.
    const float fadeOut = 1 - std::clamp(s.time / p.Duration, 0.0f, 1.0f);
    const float burst = std::pow(
        0.5f + 0.5f * glm::perlin(glm::vec2(s.time * p.burstFrequency * kSwingsPerFrequency, s.seed + 7)),
        p.burstContrast);
    const float strength = p.amplitude * s.influence * fadeIn * fadeOut * (0.5f + burst);
    return strength * glm::vec3(Noise(s.time, s.seed, p), Noise(s.time, s.seed + 31, p),
                                0.3f * Noise(s.time, s.seed + 57, p));
}

void CameraShaker::LateUpdate() {
    _offset = glm::vec3(0.0f);
    for (Running& shake : _running) {
        shake.time += Time::deltaTime();
        _offset += Sample(shake);
    }
    // A shake that ends this frame was sampled with fadeOut 0, so dropping it causes no jump.
    std::erase_if(_running, [](const Running& r) { return r.time >= r.preset.Duration; });
    // Take off last frame's turn before adding this frame's: the look may have set the rotation
    // since, or not.
    const glm::quat turn = EulerRotation(_offset);
    transform().SetLocalRotation(transform().localRotation() * glm::inverse(_applied) * turn);
    _applied = turn;
}

}  // namespace zr
