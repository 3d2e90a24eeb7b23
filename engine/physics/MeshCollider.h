// A collider made of triangles: as static geometry one bounding-volume tree over all of them (a
// map's irregular pieces merged into one mesh cost one broadphase entry). Plain boxes are still
// cheaper to cast rays against as BoxColliders (see bench/physics). A convex mesh collider is the
// hull of its vertices instead and can be part of a moving body. The mesh is shared, not copied;
// its data must not change once it is set.
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace zr {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return _mesh; }
    // Bad data (indices out of range, a partial triangle) is logged and the collider stays empty.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    bool convex() const { return _convex; }
    void SetConvex(bool convex);

    // Fields: "vertices" (flat x, y, z numbers), "triangles" (three indices each), "convex".
    void Deserialize(const FieldReader& in);

private:
    btCollisionShape* CreateShape(const glm::vec3& scale) const override;
    bool IsConcave() const override { return !_convex; }

    std::shared_ptr<const TriangleMesh> _mesh;
    bool _convex = false;
};

}  // namespace zr
