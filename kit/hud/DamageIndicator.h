// Shows the local player where a hit came from: a marker on a ring around the screen's centre,
// straight up for a hit from ahead, at the bottom for one from behind, turned so its picture
// (drawn pointing up) points outwards at the source, following as the player turns, visible for
// a moment and then fading out.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class RectTransform;

class DamageIndicator : public Component {
public:
    float radius = 150;     // canvas units from the centre to the marker
    float showTime = 1.2f;  // seconds at full strength
    float fadeTime = 0.6f;  // seconds of fading after that

    // The marker (for an interface built in code): a RectTransform with an Image.
    void SetMarker(RectTransform* marker);
    // A hit from `source` (a world position).
    void Show(const glm::vec3& source);
    bool isShowing() const { return _left > 0; }
    // Degrees from straight ahead to the source, clockwise seen from above (-180..180), for the
    // main camera's view now.
    float Angle() const;

    // Fields: "marker" (path of the marker's RectTransform, with an Image), "radius", "showTime",
    // "fadeTime".
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Place();

    Handle<RectTransform> _marker;
    Handle<Image> _image;
    glm::vec3 _source{0.0f};
    float _left = 0;
};

}  // namespace zr
