/*
 * Turns a triangle mesh into a Bullet shape: a convex hull, or a triangle tree that reads the
 * mesh's own arrays. SetMesh and Deserialize validate a mesh before storing it, and CreateShape
 * builds from the stored mesh at the scale it is given. The tree shapes share ownership of the
 * triangles, so replacing the collider's mesh does not pull the data from under a live shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/BulletMath.h"

namespace zr {
namespace {

// Keeps the triangles alive for as long as Bullet's tree points into them; a base class so it is
// built before the tree that reads it.
struct MeshKeeper {
    // Bullet gets pointers and strides, not copies: 3 ints per triangle and one glm::vec3 per
    // vertex. Taking the first vertex's address needs a mesh that is not empty, which CreateShape
    // checks. The const_casts only satisfy Bullet's parameter types, and the vertex one compiles
    // only while btScalar is float.
    explicit MeshKeeper(std::shared_ptr<const TriangleMesh> m)
        : mesh(std::move(m)),
          array(mesh->triangleCount(), const_cast<int*>(mesh->indices.data()),
                3 * static_cast<int>(sizeof(int)), static_cast<int>(mesh->vertices.size()),
                const_cast<btScalar*>(&mesh->vertices.front().x), static_cast<int>(sizeof(glm::vec3))) {}
    // Must stay declared before array, whose initialiser reads through it.
    std::shared_ptr<const TriangleMesh> mesh;
    btTriangleIndexVertexArray array;
};

class OwnedMeshShape : private MeshKeeper, public btBvhTriangleMeshShape {
public:
    explicit OwnedMeshShape(std::shared_ptr<const TriangleMesh> triangles)
        : MeshKeeper(std::move(triangles)), btBvhTriangleMeshShape(&array, true, true) {}
};

class OwnedScaledMeshShape : public btScaledBvhTriangleMeshShape {
public:
    // The base is initialised first, so child.get() is still valid there; the move into _child
    // follows.
    OwnedScaledMeshShape(std::unique_ptr<OwnedMeshShape> child, const btVector3& scale)
        : btScaledBvhTriangleMeshShape(child.get(), scale), _child(std::move(child)) {}

private:
    std::unique_ptr<OwnedMeshShape> _child;
};

}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    if (mesh) {
        std::string fault = mesh->Validate();
        if (!fault.empty()) {
            Log::Error("[MeshCollider::SetMesh] Bad mesh on " + gameObject().name() + ": " + fault);
            // A bad mesh ends up as no mesh, so the previous one is dropped as well.
            mesh.reset();
        }
    }
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (_convex == convex) return;
    _convex = convex;
    ShapeChanged();
}

void MeshCollider::Deserialize(const FieldReader& in) {
    DeserializeCommon(in);
    in.Read("convex", _convex);
    std::vector<float> flat;
    std::vector<int> triangles;
    if (!in.Read("vertices", flat) || !in.Read("triangles", triangles)) return;
    // Ten numbers, for example, would leave one over after three vertices. From here on a bad mesh
    // is reported and the earlier _mesh kept, unlike in SetMesh; convex has already been applied.
    if (flat.size() % 3 != 0) {
        in.ReportWrongValue("vertices", "a count of " + std::to_string(flat.size()) + " numbers");
        return;
    }
    auto mesh = std::make_shared<TriangleMesh>();
    for (std::size_t i = 0; i + 2 < flat.size(); i += 3)
        mesh->vertices.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    mesh->indices = std::move(triangles);
    if (std::string fault = mesh->Validate(); !fault.empty()) {
        in.ReportWrongValue("triangles", fault);
        return;
    }
    _mesh = std::move(mesh);
}

// The caller owns the returned shape; null means there is nothing to collide with.
btCollisionShape* MeshCollider::CreateShape(const glm::vec3& scale) const {
    if (!_mesh || _mesh->empty()) return nullptr;
    if (scale.x < 1e-6f || scale.y < 1e-6f || scale.z < 1e-6f) return nullptr;  // flattened away
    if (_convex) {
        auto* hull = new btConvexHullShape();
        // The scale is baked into the points, so a hull needs no scaling wrapper. Passing false
        // puts off the bounds update, which recalcLocalAabb then does once for all points.
        for (const glm::vec3& v : _mesh->vertices) hull->addPoint(physics_detail::ToBt(v * scale), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto shape = std::make_unique<OwnedMeshShape>(_mesh);
    // At unit scale the tree is returned directly. Any other scale wraps it in a shape that owns
    // it, so deleting the outer shape frees both.
    if (scale == glm::vec3(1.0f)) return shape.release();
    return new OwnedScaledMeshShape(std::move(shape), physics_detail::ToBt(scale));
}

}  // namespace zr
