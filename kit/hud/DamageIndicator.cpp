/*
 * Turns a world position into a marker's place on a ring and keeps it right while a countdown
 * runs. Show stores the source and restarts the countdown; LateUpdate places the marker again each
 * frame until the time is up, then switches it off. Place gets the bearing from Angle and the
 * opacity from the time left.
 */
#include "kit/hud/DamageIndicator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace zr {

void DamageIndicator::Deserialize(const FieldReader& in) {
    in.Ref("marker", _marker);
    in.Read("radius", radius);
    in.Read("showTime", showTime);
    in.Read("fadeTime", fadeTime);
}

void DamageIndicator::Start() {
    SetMarker(_marker.Get());
}

void DamageIndicator::SetMarker(RectTransform* marker) {
    _marker = marker;
    _image = marker ? marker->GetComponent<Image>() : nullptr;
    // A marker set while a hit is showing keeps its visibility.
    if (marker && _left <= 0) marker->gameObject().SetActive(false);
}

void DamageIndicator::Show(const glm::vec3& source) {
    _source = source;
    _left = showTime + fadeTime;
    if (RectTransform* marker = _marker.Get()) marker->gameObject().SetActive(true);
    Place();
}

float DamageIndicator::Angle() const {
    const Camera* camera = Camera::main();
    if (!camera) return 0;
    const Transform& eyes = camera->transform();
    const glm::vec3 to = _source - eyes.position();
    glm::vec3 forward = eyes.forward(), right = eyes.right();
    // Flattening both axes leaves height out of the dot products, so a source above the eyes gives
    // the same bearing as one level with them.
    forward.y = right.y = 0;
    // Looking straight up or down, or a source right overhead, leaves no bearing; 0 puts the
    // marker at the top.
    if (glm::length(forward) < 1e-4f || glm::length(glm::vec3(to.x, 0, to.z)) < 1e-4f) return 0;
    forward = glm::normalize(forward);
    right = glm::normalize(right);
    return glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, forward)));
}

void DamageIndicator::Place() {
    RectTransform* marker = _marker.Get();
    if (!marker) return;
    const float angle = glm::radians(Angle());
    // Sine goes to x because the angle runs clockwise from up: at radius 150, 90 degrees gives
    // (150, 0) and 180 gives (0, -150).
    marker->SetAnchoredPosition({radius * std::sin(angle), radius * std::cos(angle)});
    // The marker's picture points up, out of the ring: turned, it points at the source.
    marker->transform().SetLocalRotation(glm::angleAxis(-angle, glm::vec3(0, 0, 1)));
    if (Image* image = _image.Get()) {
        glm::vec4 color = image->color();
        // With fadeTime 0.6, 1.8 s left clamps to 1 and 0.3 s gives 0.5.
        color.a = fadeTime > 0 ? std::clamp(_left / fadeTime, 0.0f, 1.0f) : 1.0f;
        image->SetColor(color);
    }
}

void DamageIndicator::LateUpdate() {
    if (_left <= 0) return;
    _left -= Time::deltaTime();
    if (_left <= 0) {
        if (RectTransform* marker = _marker.Get()) marker->gameObject().SetActive(false);
        return;
    }
    Place();
}

}  // namespace zr
