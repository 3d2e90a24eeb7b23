// A light, as data for the desktop client: directional (along the object's +z), point or spot.
// Range is in metres (point and spot), spotAngle the full cone angle in degrees.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace zr {

class FieldReader;

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const glm::vec4& color() const { return _color; }
    void SetColor(const glm::vec4& color) { _color = color; }
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity < 0 ? 0 : intensity; }
    float range() const { return _range; }
    void SetRange(float metres) { _range = metres < 0 ? 0 : metres; }
    float spotAngle() const { return _spotAngle; }
    void SetSpotAngle(float degrees);  // clamped to 1..179
    LightShadows shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

    // Fields: "lightType" (or "type" outside prefabs), "color", "intensity", "range", "spotAngle", "shadows".
    void Deserialize(const FieldReader& in);

private:
    LightType _type = LightType::Point;
    glm::vec4 _color = Colors::White;
    float _intensity = 1.0f;
    float _range = 10.0f;
    float _spotAngle = 30.0f;
    LightShadows _shadows = LightShadows::None;
};

}  // namespace zr
