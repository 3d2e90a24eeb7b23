/*
 * Sorts a renderer into a surface kind and maps that kind to fixed edge and grid numbers. KindOf
 * asks the most explicit signs first (tag, material, object name, primitive) and measures the
 * world bounds only when none of them settles it. StyleOf keeps no state, so a changed material or
 * size shows on the next call.
 */
#include "apps/zrgame/render/SurfaceStyle.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace zr {
namespace {

// Lower than this and a box is cover a player crouches behind, not a wall.
constexpr float kCoverHeight = 1.7f;
// Flatter than this (and wider than tall) is something to walk on.
constexpr float kFloorThickness = 0.6f;

bool Mentions(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

// The order matters: a flat water plane would otherwise count as floor, and a small gun part as
// cover.
SurfaceKind KindOf(const MeshRenderer& renderer) {
    const GameObject& object = renderer.gameObject();
    const std::string& material = renderer.material().name;
    if (object.CompareTag("Water") || material == "Water") return SurfaceKind::Water;
    if (material == "Decal") return SurfaceKind::Decal;
    if (material == "Weapon" || material == "Character") return SurfaceKind::Model;
    if (Mentions(object.name(), "Floor") || Mentions(object.name(), "Ground")) return SurfaceKind::Floor;
    if (renderer.primitive() == PrimitiveType::Plane) return SurfaceKind::Floor;
    if (renderer.primitive() != PrimitiveType::Cube && renderer.primitive() != PrimitiveType::Mesh)
        return SurfaceKind::Plain;
    const glm::vec3 size = renderer.bounds().size();
    // A slab of 4 by 0.5 by 4 is a floor, since 0.5 < 0.6 and 4 > 1.5. A block of 1 by 0.5 by 1 is
    // not, since 1 < 1.5, and ends up as cover.
    if (size.y < kFloorThickness && std::min(size.x, size.z) > size.y * 3) return SurfaceKind::Floor;
    return size.y < kCoverHeight ? SurfaceKind::Cover : SurfaceKind::Wall;
}

}  // namespace

SurfaceStyle StyleOf(const MeshRenderer& renderer) {
    // The values are positional: kind, edgeWidth, edgeDarken, gridStrength. Plain falls through to
    // the struct's defaults, which are all zero.
    switch (KindOf(renderer)) {
        case SurfaceKind::Floor:
            return {SurfaceKind::Floor, 0.03f, 0.25f, 0.22f};
        case SurfaceKind::Wall:
            return {SurfaceKind::Wall, 0.05f, 0.3f, 0};
        case SurfaceKind::Cover:
            return {SurfaceKind::Cover, 0.06f, 0.55f, 0};
        case SurfaceKind::Water:
            return {SurfaceKind::Water, 0, 0, 0};
        case SurfaceKind::Decal:
            return {SurfaceKind::Decal, 0, 0, 0};
        case SurfaceKind::Model:
            return {SurfaceKind::Model, 0.006f, 0.3f, 0};
        case SurfaceKind::Plain:
            break;
    }
    return {};
}

}  // namespace zr
