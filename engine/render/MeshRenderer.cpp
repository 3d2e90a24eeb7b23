/*
 * Supplies a renderer's box in local and world space and loads its look from data. The primitive
 * selects the local box, and bounds() carries that box through the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"

namespace zr {

void MeshRenderer::SetMesh(std::string name, const Bounds& localBounds) {
    _primitive = PrimitiveType::Mesh;
    _meshName = std::move(name);
    _meshBounds = localBounds;
}

Bounds MeshRenderer::localBounds() const {
    switch (_primitive) {
        case PrimitiveType::Cube:
        case PrimitiveType::Sphere:
            return {glm::vec3(0.0f), glm::vec3(1.0f)};
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder:
            // These are full sizes, which Bounds halves: y runs from -1 to 1.
            return {glm::vec3(0.0f), glm::vec3(1, 2, 1)};
        case PrimitiveType::Plane:
            return {glm::vec3(0.0f), glm::vec3(10, 0, 10)};
        case PrimitiveType::Quad:
            return {glm::vec3(0.0f), glm::vec3(1, 1, 0)};
        case PrimitiveType::Mesh:
            return _meshBounds;
    }
    // Reached only if the field holds a value outside the enum; the result is an empty box at the
    // origin.
    return {};
}

// Computed afresh on each call, so it follows the object. A unit cube turned 45 degrees about y
// gets a box about 1.41 wide in x and z.
Bounds MeshRenderer::bounds() const {
    return localBounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Deserialize(const FieldReader& in) {
    in.ReadEnum("primitive", _primitive,
                {{"Cube", PrimitiveType::Cube},
                 {"Sphere", PrimitiveType::Sphere},
                 {"Capsule", PrimitiveType::Capsule},
                 {"Cylinder", PrimitiveType::Cylinder},
                 {"Plane", PrimitiveType::Plane},
                 {"Quad", PrimitiveType::Quad},
                 {"Mesh", PrimitiveType::Mesh}});
    // Read after "primitive" so that a mesh name overrides it.
    if (in.Read("mesh", _meshName)) _primitive = PrimitiveType::Mesh;
    if (auto box = in.Object("meshBounds")) {
        // These defaults fill in for a key left out of "meshBounds": a size alone gives a box
        // centred on the origin.
        glm::vec3 centre(0.0f), size(1.0f);
        box->Read("center", centre);
        box->Read("size", size);
        _meshBounds = {centre, size};
    }
    in.Read("material", _material.name);
    in.Read("color", _material.color);
    in.Read("texture", _material.mainTexture);
    in.ReadEnum("shadowCastingMode", _shadows,
                {{"Off", ShadowCastingMode::Off},
                 {"On", ShadowCastingMode::On},
                 {"TwoSided", ShadowCastingMode::TwoSided},
                 {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
    in.Read("receiveShadows", _receiveShadows);
}

}  // namespace zr
