// Frame clock of the running engine. Game time follows the time scale; unscaled and real time do
// not. Inside FixedUpdate, deltaTime is the fixed step.
#pragma once

#include <cstdint>

namespace zr {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    static std::int64_t frameCount();
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
};

}  // namespace zr
