/*
 * Assembles the benchmark map from one quad and many boxes, and picks scattered points to go with
 * it. MakeBenchMap lays the floor and walls, then the decks with their ramps, and last the cover,
 * which needs the decks' places. Map and points each start their own generator from a seed, so
 * asking for points does not disturb the map.
 */
#include "bench/nav/BenchMap.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

namespace zr::bench {

namespace {

constexpr float kHalf = 60.0f;
constexpr float kDeckHeight = 4.0f;

// Small fixed generator so the map never depends on the standard library's engines.
class Lcg {
public:
    // The product wraps at 32 bits before it is widened; seed 0 gives state 1.
    explicit Lcg(unsigned seed) : _state(seed * 2654435761u + 1u) {}
    // Takes the top 24 bits, since the low bits of such a generator repeat soon, and a float holds
    // 24 bits exactly. `unit` runs from 0 to just below 1: bits 0x800000 give 0.5, so Next(-55,
    // 55) returns 0.
    float Next(float lo, float hi) {
        _state = _state * 6364136223846793005ull + 1442695040888963407ull;
        const float unit = static_cast<float>((_state >> 40) & 0xffffff) / static_cast<float>(0x1000000);
        return lo + (hi - lo) * unit;
    }

private:
    std::uint64_t _state;
};

// size.y is not used: AddDeck gives every slab a thickness of 0.3.
struct Deck {
    glm::vec3 center;  // top surface centre
    glm::vec3 size;
};

// The slab's centre sits 0.15 below `center`, which puts its top at center.y. At height 4 the
// pillars are 3.7 tall around y = 1.85, so they reach from the floor to the slab's underside.
void AddDeck(NavMeshGeometry& g, const Deck& d) {
    g.AddBox(d.center - glm::vec3(0, 0.15f, 0), {d.size.x, 0.3f, d.size.z});
    // Pillars at the corners hold it up and stand in the way below.
    for (float sx : {-0.4f, 0.4f})
        for (float sz : {-0.4f, 0.4f})
            g.AddBox({d.center.x + sx * d.size.x, d.center.y * 0.5f - 0.15f, d.center.z + sz * d.size.z},
                     {0.8f, d.center.y - 0.3f, 0.8f});
}

// A ramp climbing along +x onto the deck edge at `top` (its upper end), 12 m long.
void AddRamp(NavMeshGeometry& g, const glm::vec3& top, float width) {
    const float run = 12.0f;
    const float length = std::hypot(run, top.y);
    const float angle = std::atan2(top.y, run);
    const glm::quat tilt = glm::angleAxis(angle, glm::vec3(0, 0, 1));
    const glm::vec3 mid = top - glm::vec3(run * 0.5f, top.y * 0.5f, 0);
    // The box is moved down by half its thickness along its own tilted axis, so its upper face,
    // not its middle, runs from the floor to `top`. For a height of 4 the slope is about 12.65
    // long at 18.4 degrees.
    g.AddBox(mid + tilt * glm::vec3(0, -0.1f, 0), {length, 0.2f, width}, tilt);
}

}  // namespace

NavMeshGeometry MakeBenchMap() {
    NavMeshGeometry g;
    g.AddQuad({-kHalf, 0, -kHalf}, {kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {-kHalf, 0, kHalf});
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 1 run along x at z = -60 and 60; sides 2 and 3 run along z at x = -60 and
        // 60.
        const bool alongX = side < 2;
        const float at = (side % 2 == 0 ? -1.0f : 1.0f) * kHalf;
        g.AddBox(alongX ? glm::vec3(0, 1.5f, at) : glm::vec3(at, 1.5f, 0),
                 alongX ? glm::vec3(2 * kHalf, 3, 0.5f) : glm::vec3(0.5f, 3, 2 * kHalf));
    }
    const Deck decks[] = {{{-25, kDeckHeight, -25}, {40, 0, 30}}, {{28, kDeckHeight, 25}, {36, 0, 40}}};
    for (auto& d : decks) {
        AddDeck(g, d);
        // The ramp meets the deck's low-x edge: for the first deck that is x = -45, with the foot
        // at -57, still inside the wall.
        AddRamp(g, {d.center.x - d.size.x * 0.5f, kDeckHeight, d.center.z}, 4.0f);
    }
    Lcg random(7);
    // Deck boxes alternate between the decks: i = 0 goes to the first, 5 to the second, 10 to the
    // first again.
    for (int i = 0; i < 150; ++i) {
        // One box in five stands on a deck.
        const Deck* deck = i % 5 == 0 ? &decks[(i / 5) % 2] : nullptr;
        glm::vec3 base = deck ? deck->center + glm::vec3(random.Next(-0.4f, 0.4f) * deck->size.x, 0,
                                                         random.Next(-0.4f, 0.4f) * deck->size.z)
                              : glm::vec3(random.Next(-55, 55), 0, random.Next(-55, 55));
        const glm::vec3 size(random.Next(0.8f, 3.0f), random.Next(1.0f, 2.2f), random.Next(0.8f, 3.0f));
        const glm::quat yaw = glm::angleAxis(random.Next(0.0f, 3.14159f), glm::vec3(0, 1, 0));
        g.AddBox(base + glm::vec3(0, size.y * 0.5f, 0), size, yaw);
    }
    return g;
}

// Every fourth point gets the deck height whether or not a deck lies under it, so a caller that
// needs points on the mesh has to filter them.
std::vector<glm::vec3> ScatterPoints(int count, unsigned seed) {
    Lcg random(seed);
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        const bool upper = i % 4 == 0;
        points.push_back({random.Next(-55, 55), upper ? kDeckHeight : 0.0f, random.Next(-55, 55)});
    }
    return points;
}

}  // namespace zr::bench
