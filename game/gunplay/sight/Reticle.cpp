/*
 * Drives three aiming marks: a main one whose sides spread and hide with the player's state, an
 * auxiliary one that appears at full opacity and fades, and a point that takes a colour for a
 * moment. The last two run their timing as routines on the host given to Start, so Enable and
 * Paint do nothing before Start or while the host is inactive. A new Enable or Paint stops the
 * routine of the one before.
 */
#include "game/gunplay/sight/Reticle.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/events/KitEvents.h"

namespace zr {

// --- Reticle ------------------------------------------------------------------------------------

void Reticle::Deserialize(const FieldReader& in) {
    in.Ref("entity", entity);
    in.RefArray("sides", sides);
}

void Reticle::SetActive(bool active) {
    if (GameObject* e = entity.Get()) e->SetActive(active);
}

bool Reticle::isActive() const {
    const GameObject* e = entity.Get();
    return e && e->activeSelf();
}

// --- ReticleMain --------------------------------------------------------------------------------

void ReticleMain::Deserialize(const FieldReader& in) {
    reticle.Deserialize(in);
}

void ReticleMain::Start(Component&) {
    // The callback uses this object, so the subscription must not outlive it; Destroy ends it.
    _state = KitEvents::onLocalPlayerStateChanged().Scoped([this](PlayerState state) {
        switch (state) {
            case PlayerState::Idle:
            case PlayerState::Walking:
            case PlayerState::Crouching:
                Show(true);
                break;
            case PlayerState::Running:
            case PlayerState::Sliding:
                Show(false);
                break;
            // Other states leave the mark as it was, shown or hidden.
            default:
                break;
        }
    });
}

void ReticleMain::Destroy() {
    _state.Reset();
}

void ReticleMain::Show(bool show) {
    // Moves between states of the same group, such as Idle to Walking, end here without touching
    // the images.
    if (active == show) return;
    active = show;
    for (auto& side : reticle.sides)
        if (Image* image = side.Get()) image->gameObject().SetActive(show);
}

void ReticleMain::SetSize(float spread) {
    // The sides must be listed in this order: +y, -y, -x, +x. A spread of 12 puts the third at
    // (-12, 0), and sides past the fourth are not moved.
    static constexpr glm::vec2 kDirections[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (std::size_t i = 0; i < reticle.sides.size() && i < 4; ++i)
        if (Image* image = reticle.sides[i].Get())
            if (RectTransform* rect = image->rectTransform())
                rect->SetAnchoredPosition(kDirections[i] * spread);
}

// --- ReticleAuxiliary ---------------------------------------------------------------------------

void ReticleAuxiliary::Deserialize(const FieldReader& in) {
    reticle.Deserialize(in);
    in.Read("disableDelay", disableDelay);
    in.Read("disableSpeed", disableSpeed);
    in.Read("expandCoeff", expandCoeff);
}

void ReticleAuxiliary::Start(Component& host) {
    _host = &host;
    if (!reticle.sides.empty())
        if (Image* first = reticle.sides.front().Get())
            if (const RectTransform* rect = first->rectTransform()) sideCoeff = rect->sizeDelta().x / 2;
    // A marker left showing in the data fades out like any other.
    if (reticle.isActive() && host.isActiveAndEnabled()) _enableRoutine = host.StartRoutine(Fade());
}

void ReticleAuxiliary::Destroy() {
    if (_host) _host->StopRoutine(_enableRoutine);
}

void ReticleAuxiliary::SetOpacity(float alpha) {
    for (auto& side : reticle.sides)
        if (Image* image = side.Get()) {
            glm::vec4 color = image->color();
            color.a = alpha;
            image->SetColor(color);
        }
}

void ReticleAuxiliary::Enable() {
    // Fade is what hides the mark again, so it is not shown when the host cannot run the routine.
    if (!_host || !_host->isActiveAndEnabled()) return;
    // The old fade has to stop before the opacity is set, or it would go on dimming the mark; the
    // delay then starts afresh.
    _host->StopRoutine(_enableRoutine);
    SetOpacity(1);
    reticle.SetActive(true);
    _enableRoutine = _host->StartRoutine(Fade());
}

Routine ReticleAuxiliary::Fade() {
    co_await Seconds{disableDelay};
    float t = 1;
    while (t > 0) {
        // disableSpeed is opacity lost per second: 2 fades the mark in half a second. It must be
        // above 0 for the fade to end.
        t -= Time::deltaTime() * disableSpeed;
        SetOpacity(t > 0 ? t : 0);
        // The step that reaches 0 does not wait, so the mark is switched off in that same frame.
        if (t > 0) co_await Frame{};
    }
    reticle.SetActive(false);
}

// --- ReticlePoint -------------------------------------------------------------------------------

void ReticlePoint::Deserialize(const FieldReader& in) {
    in.Ref("point", point);
    in.Read("hitColour", hitColour);
}

void ReticlePoint::Start(Component& host) {
    _host = &host;
    if (Image* image = point.Get()) image->SetColor({1, 1, 1, 1});
}

void ReticlePoint::Paint(const glm::vec4& colour) {
    if (!_host || !_host->isActiveAndEnabled()) return;
    // The earlier paint's pending return to white would otherwise cut the new colour short.
    _host->StopRoutine(_paintRoutine);
    _paintRoutine = _host->StartRoutine(PaintFor(colour));
}

// The colour is taken by value because the routine goes on after the reference passed to Paint may
// have ended.
Routine ReticlePoint::PaintFor(glm::vec4 colour) {
    if (Image* image = point.Get()) image->SetColor(colour);
    co_await Seconds{kPaintTime};
    // The handle is read again, as the image may have gone during the wait.
    if (Image* image = point.Get()) image->SetColor({1, 1, 1, 1});
}

}  // namespace zr
