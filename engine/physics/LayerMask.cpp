/*
 * Translates between layer names and numbers, builds bit masks from names, and decides which layer
 * pairs collide by default. Both lookups scan one small table, and the mask builders skip unknown
 * names instead of failing.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

// Change the count together with the rows: a spare slot would become a nameless entry for layer 0.
constexpr std::array<std::pair<int, std::string_view>, 11> kNames{{
    {Layers::Default, "Default"},
    {Layers::TransparentFX, "TransparentFX"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Water, "Water"},
    {Layers::UI, "UI"},
    {Layers::Player, "Player"},
    {Layers::Bot, "Bot"},
    {Layers::HitBox, "HitBox"},
    {Layers::Ground, "Ground"},
    {Layers::Ragdoll, "Ragdoll"},
    {Layers::Projectile, "Projectile"},
}};

// Pairs that never collide in the simulation (order within a pair does not matter).
constexpr std::array<std::pair<int, int>, 2> kIgnoredPairs{{
    {Layers::Ragdoll, Layers::Player},
    {Layers::Ragdoll, Layers::Bot},
}};

}  // namespace

// The match is exact, including case and spaces: "Ignore Raycast" gives 2, "IgnoreRaycast" gives
// -1.
int LayerMask::NameToLayer(std::string_view name) {
    for (auto& [layer, text] : kNames)
        if (text == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (auto& [index, text] : kNames)
        if (index == layer) return std::string(text);
    return {};
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("[LayerMask::GetMask] Unknown layer: " + std::string(name));
            continue;
        }
        // One bit per layer: "Default" and "Ground" give 1 | 2048 = 2049. A negative layer must
        // never reach this shift, which would be undefined.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::Read(const FieldReader& in, std::string_view field, int& mask) {
    // Anything but an array is read as a plain number.
    if (in.Kind(field) != JsonKind::Array) return in.Read(field, mask);
    std::vector<std::string> names;
    if (!in.Read(field, names)) return false;
    std::uint32_t bits = 0;
    for (auto& name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            in.ReportWrongValue(field, name);
            continue;
        }
        bits |= 1u << layer;
    }
    // The caller's mask is replaced only here, so a failed read leaves it alone. An array of
    // nothing but unknown names still succeeds, with mask 0.
    mask = static_cast<int>(bits);
    return true;
}

bool LayerMask::DefaultCollides(int a, int b) {
    if (a == Layers::HitBox || b == Layers::HitBox) return false;
    // Both orders are tested, so (Player, Ragdoll) and (Ragdoll, Player) give the same answer.
    for (auto [x, y] : kIgnoredPairs)
        if ((a == x && b == y) || (a == y && b == x)) return false;
    return true;
}

}  // namespace zr
