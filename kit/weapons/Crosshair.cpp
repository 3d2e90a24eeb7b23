/*
 * Places and hides the four arms once a frame from state others push in. The gun's setters and the
 * player state event only store values; LateUpdate fades the pulse, settles visibility and then
 * moves the arms. The enabled instance registers itself in a static slot.
 */
#include "kit/weapons/Crosshair.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "kit/events/KitEvents.h"

namespace zr {
namespace {

Handle<Crosshair>& Slot() {
    static Handle<Crosshair> slot;
    return slot;
}

}  // namespace

Crosshair* Crosshair::Instance() { return Slot().Get(); }

void Crosshair::Deserialize(const FieldReader& in) {
    in.RefArray("arms", _arms);
    in.Read("baseGap", baseGap);
    in.Read("spreadPixels", spreadPixels);
    in.Read("pulsePixels", pulsePixels);
    in.Read("pulseFade", pulseFade);
}

void Crosshair::OnEnable() {
    Slot() = this;
    _state = KitEvents::onLocalPlayerStateChanged().Scoped([this](PlayerState state) {
        _crouching = state == PlayerState::Crouching;
        // Sliding hides the cross just as running does.
        _running = state == PlayerState::Running || state == PlayerState::Sliding;
    });
}

void Crosshair::OnDisable() {
    _state.Reset();
    // Cleared only if still its own, so a crosshair enabled later keeps the slot.
    if (Slot() == this) Slot().Reset();
}

// Scale stretches the base and spread but not the pulse: at the default settings, spread 0.02 and
// a full pulse give 30 pixels at scale 8 and 50 at scale 16.
float Crosshair::Gap() const { return (baseGap + _spread * spreadPixels) * (_scale / 8.0f) + _pulse; }

void Crosshair::LateUpdate() {
    _pulse = std::max(_pulse - pulseFade * Time::deltaTime(), 0.0f);
    Show(!block && !_aiming && !_running);
    const float gap = Gap();
    // Same order as the arms list: up, down, left, right.
    const glm::vec2 places[4] = {{0, gap}, {0, -gap}, {-gap, 0}, {gap, 0}};
    for (std::size_t i = 0; i < _arms.size() && i < 4; ++i)
        if (RectTransform* arm = _arms[i].Get()) arm->SetAnchoredPosition(places[i]);
}

void Crosshair::Show(bool visible) {
    // Arms are switched only on a change, not every frame.
    if (visible == _visible) return;
    _visible = visible;
    for (auto& arm : _arms)
        if (RectTransform* a = arm.Get()) a->gameObject().SetActive(visible);
}

}  // namespace zr
