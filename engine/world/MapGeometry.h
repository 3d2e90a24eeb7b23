// Gathers a map's static geometry for the navigation mesh builder: the solid colliders under a
// root object on the chosen layers, in world space. Colliders that move with a rigid body and
// triggers are not floors or walls, so they are left out.
#pragma once

#include "engine/nav/NavMeshGeometry.h"

namespace zr {

class GameObject;

class MapGeometry {
public:
    struct Stats {
        int colliders = 0;  // colliders taken
        int skipped = 0;    // colliders on the layers but left out (triggers, bodies, empty meshes)
    };

    // Boxes and meshes exactly; spheres and capsules as the boxes around them (obstacles only).
    // Inactive objects and disabled colliders are skipped. `layerMask` selects object layers.
    static NavMeshGeometry Collect(const GameObject& root, int layerMask, Stats* stats = nullptr);
};

}  // namespace zr
