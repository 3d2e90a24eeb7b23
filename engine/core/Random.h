// The game's seeded random source: the same seed and inputs give the same match.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zr {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // The generator's whole state as text, and back: a replay starts its match from the state
    // the match started from. A text that is not such a state is refused (false, unchanged).
    static std::string SaveState();
    static bool LoadState(const std::string& state);
    // Integer in [min, max) (max excluded); returns min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max] (both included).
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value();
    static glm::vec3 insideUnitSphere();
    static glm::vec2 insideUnitCircle();
    static glm::vec3 onUnitSphere();

private:
    static std::mt19937& Generator();
};

}  // namespace zr
