// How a renderer's surface is shaded so a player tells the parts of a map apart at a glance:
// floors carry a metre grid, walls darken towards their foot, cover (anything lower than a
// standing player that is not a floor) gets a bold outline, water is flat and see-through,
// decals sit just in front of the surface they mark, and the pieces of guns and bodies keep a
// fine outline of their own size. Decided from the object's tag and material name, then from
// its size in the world.
#pragma once

namespace zr {

class MeshRenderer;

enum class SurfaceKind { Plain, Floor, Wall, Cover, Water, Decal, Model };

struct SurfaceStyle {
    SurfaceKind kind = SurfaceKind::Plain;
    float edgeWidth = 0;     // metres of darkened edge along a box's borders, 0 for none
    float edgeDarken = 0;    // 0 to 1
    float gridStrength = 0;  // darkening of the metre lines on upward faces
};

SurfaceStyle StyleOf(const MeshRenderer& renderer);

}  // namespace zr
