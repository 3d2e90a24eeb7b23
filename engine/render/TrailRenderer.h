// The streak an object leaves behind as it moves (a bullet's tracer), as data the client draws:
// the object's recent positions, each kept for `time` seconds, with a width running from
// startWidth at the object to endWidth at the tail.
#pragma once

#include <deque>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace zr {

class FieldReader;

class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 position{0.0f};
        double time = 0;  // game time it was recorded
    };

    float time = 0.1f;  // seconds a point stays
    float startWidth = 0.02f;
    float endWidth = 0;
    float minVertexDistance = 0.1f;  // metres between recorded points
    bool emitting = true;
    Material material;

    const std::deque<Point>& points() const { return _points; }
    // Forgets the trail (a pooled bullet reused elsewhere must not draw a line across the map).
    void Clear() { _points.clear(); }

    // Fields: "time", "startWidth", "endWidth", "minVertexDistance", "emitting", "material", "color".
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

private:
    std::deque<Point> _points;
};

}  // namespace zr
