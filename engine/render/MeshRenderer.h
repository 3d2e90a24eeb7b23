// What an object looks like, as data: a built-in primitive or a named mesh, a material and how it
// casts shadows. The desktop client draws it; headless runs keep it for bounds and visibility
// (a hidden bot's model is a disabled renderer). Primitives have the usual unit sizes: a 1 m
// cube, sphere and quad, a 1 × 2 × 1 capsule and cylinder, a 10 × 10 m plane.
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace zr {

class FieldReader;

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad, Mesh };
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class MeshRenderer : public Component {
public:
    PrimitiveType primitive() const { return _primitive; }
    void SetPrimitive(PrimitiveType primitive) { _primitive = primitive; }
    // A named mesh (a resource path the client loads); sets the primitive to Mesh.
    const std::string& meshName() const { return _meshName; }
    void SetMesh(std::string name, const Bounds& localBounds);

    Material& material() { return _material; }
    const Material& material() const { return _material; }
    void SetMaterial(Material material) { _material = std::move(material); }
    const glm::vec4& color() const { return _material.color; }
    void SetColor(const glm::vec4& color) { _material.color = color; }

    ShadowCastingMode shadowCastingMode() const { return _shadows; }
    void SetShadowCastingMode(ShadowCastingMode mode) { _shadows = mode; }
    bool receiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }

    // The shape's box in the object's local space, and around it in world space.
    Bounds localBounds() const;
    Bounds bounds() const;
    // Whether the renderer would be drawn: enabled on an active object, not shadows only.
    bool isVisible() const { return isActiveAndEnabled() && _shadows != ShadowCastingMode::ShadowsOnly; }

    // Fields: "primitive", "mesh", "meshBounds" {center, size}, "material", "color", "texture",
    // "shadowCastingMode", "receiveShadows".
    void Deserialize(const FieldReader& in);

private:
    PrimitiveType _primitive = PrimitiveType::Cube;
    std::string _meshName;
    Bounds _meshBounds{glm::vec3(0.0f), glm::vec3(1.0f)};
    Material _material;
    ShadowCastingMode _shadows = ShadowCastingMode::On;
    bool _receiveShadows = true;
};

}  // namespace zr
