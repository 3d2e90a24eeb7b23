/*
 * Draws numbers and random points from one process-wide Mersenne Twister, so each draw by one
 * caller shifts what the next caller gets. The generator is built on first use, which also
 * registers a reset to the default seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>

#include "engine/core/StaticState.h"

namespace zr {
namespace {
constexpr std::uint32_t kDefaultSeed = 1;
}

std::mt19937& Random::Generator() {
    static std::mt19937 generator = [] {
        StaticState::Register([] { Random::InitState(kDefaultSeed); });
        return std::mt19937(kDefaultSeed);
    }();
    return generator;
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

std::string Random::SaveState() {
    std::ostringstream out;
    out << Generator();
    return out.str();
}

bool Random::LoadState(const std::string& state) {
    std::istringstream in(state);
    std::mt19937 read;
    in >> read;
    // Reading into a separate generator leaves the live one untouched on failure. Trailing white
    // space is accepted, other leftover text is not.
    if (in.fail() || !(in >> std::ws).eof()) return false;
    Generator() = read;
    return true;
}

// Written out rather than through std's distributions, whose results differ between libraries.
float Random::value() { return static_cast<float>(Generator()() / 4294967295.0); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the span from the lowest to the highest int overflows an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Range(3, 7) has span 4, so a draw of 10 gives 3 + 2 = 5.
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::onUnitSphere() {
    for (;;) {
        glm::vec3 p = insideUnitSphere();
        float len = glm::length(p);
        // Points too near the centre are drawn again, as dividing by their length would be
        // unstable.
        if (len > 1e-4f) return p / len;
    }
}

}  // namespace zr
