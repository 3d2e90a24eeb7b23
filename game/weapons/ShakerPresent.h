// Camera-shake tuning (noise with octaves and bursts) for weapon fire, damage taken and
// explosions.
#pragma once

namespace zr {

class FieldReader;

struct ShakerPresent {
    float Duration = 0.4f;  // seconds
    float amplitude = 1.0f;
    float frequency = 0.98f;
    int octaves = 2;
    float persistance = 0.2f;
    float lacunarity = 20.0f;
    float burstFrequency = 0.5f;
    float burstContrast = 2.0f;
    float fadeInTime = 0.2f;     // seconds
    float aimMultiplier = 0.0f;  // influence while aiming
    float currentTime = 1.0f;
    float influence = 1.0f;
    bool starting = false;

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
