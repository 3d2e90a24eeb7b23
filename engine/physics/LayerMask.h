// The 32 physics layers by name, and masks built from them. The table below is the one place that
// names layers and says which pairs collide in the simulation; queries choose their own masks.
//
//   0 Default        1 TransparentFX   2 Ignore Raycast  4 Water    5 UI
//   8 Player         the player's capsule and body-part hit boxes
//   9 Bot            bots' movement capsules
//  10 HitBox         bots' bone hit boxes: for rays only, they touch nothing in the simulation
//  11 Ground         map floors and terrain
//  12 Ragdoll        bodies of the dead: they ignore Player, Bot and HitBox
//  13 Projectile     grenades and rockets (bullets leave them out of their masks)
// Every other pair collides. Physics::IgnoreLayerCollision changes a pair for one engine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zr {

class FieldReader;

namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Bot = 9;
inline constexpr int HitBox = 10;
inline constexpr int Ground = 11;
inline constexpr int Ragdoll = 12;
inline constexpr int Projectile = 13;
inline constexpr int Count = 32;
}  // namespace Layers

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::Count && (static_cast<std::uint32_t>(value) >> layer) & 1u;
    }

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // A mask of the named layers; unknown names are logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);

    // Reads a mask field written as a number or as an array of layer names.
    static bool Read(const FieldReader& in, std::string_view field, int& mask);

    // Whether the table lets these two layers collide in the simulation.
    static bool DefaultCollides(int a, int b);
};

}  // namespace zr
