/*
 * Reads and adjusts the clock of whichever engine is current, looked up on each call. During a
 * fixed step, deltaTime and time switch to their fixed counterparts, while the unscaled and
 * real-time values don't.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace zr {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
// Times are held as doubles and narrowed to float only when read.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::timeScale() { return T().timeScale; }
std::int64_t Time::frameCount() { return T().frameCount; }
// A negative scale becomes 0, which stops game time.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or negative steps are ignored and the previous step stays.
    if (seconds > 0) T().fixedDeltaTime = seconds;
}

}  // namespace zr
