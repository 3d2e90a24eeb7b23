// Which objects a camera draws by their place under the cameras. A camera stacked on a parent
// camera (drawn after it, below it in the hierarchy: the weapon camera under the player's) draws
// only what its parent carries, the first-person rig; the parent draws everything but the rig.
// So the gun is drawn over the world and never sinks into a wall. Other cameras draw everything.
#pragma once

namespace zr {

class Camera;
class Transform;

struct RigFilter {
    const Transform* root = nullptr;  // the carrying camera's transform, or null: no filter
    bool inside = false;              // draw only under root, or only outside it

    static RigFilter Of(const Camera& camera);
    bool Admits(const Transform& object) const;
};

}  // namespace zr
