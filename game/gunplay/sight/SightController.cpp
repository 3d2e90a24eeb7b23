/*
 * Eases the sight's root each frame towards a resting or an aimed size and opacity, while shots
 * and hits disturb it from outside. OnFire sets the root's size outright and Update pulls it back
 * over the next frames; Hit starts one of two markers and paints the centre point. Enabling
 * records the resting size and listens for the player's death, and disabling ends that listening.
 * The sight that woke last is the one Instance returns.
 */
#include "game/gunplay/sight/SightController.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"

namespace zr {
namespace {

// A function-local static is made at the first call, so use from another file's static
// initialisation cannot come too early.
Handle<SightController>& Slot() {
    static Handle<SightController> slot;
    return slot;
}

constexpr glm::vec4 kHeadshotColour{1, 0, 0, 1};
constexpr float kAlphaLerp = 8;

}  // namespace

SightController* SightController::Instance() {
    return Slot().Get();
}

void SightController::Deserialize(const FieldReader& in) {
    in.Read("scaleLerp", scaleLerp);
    in.Read("onAimScale", onAimScale);
    in.Read("onFireScaleRate", onFireScaleRate);
    in.Read("onFireScale", onFireScale);
    if (auto r = in.Object("mainReticle")) mainReticle.Deserialize(*r);
    if (auto r = in.Object("hitReticle")) hitReticle.Deserialize(*r);
    if (auto r = in.Object("criticalReticle")) criticalReticle.Deserialize(*r);
    if (auto r = in.Object("killReticle")) killReticle.Deserialize(*r);
    if (auto r = in.Object("point")) point.Deserialize(*r);
    in.Ref("rootSight", _rootSight);
}

void SightController::Awake() {
    Slot() = this;
    // Without a configured root the sight works on its own rectangle, the case in which Show
    // switches the children instead.
    if (!_rootSight) _rootSight = GetComponent<RectTransform>();
    if (RectTransform* root = _rootSight.Get()) _rootSightAlpha = root->GetComponent<CanvasGroup>();
}

void SightController::Start() {
    mainReticle.Start(*this);
    hitReticle.Start(*this);
    criticalReticle.Start(*this);
    killReticle.Start(*this);
    point.Start(*this);
}

void SightController::OnDestroy() {
    mainReticle.Destroy();
    hitReticle.Destroy();
    criticalReticle.Destroy();
    killReticle.Destroy();
    // A newer sight may already have taken the slot in its Awake; clearing it regardless would
    // lose that one.
    if (Slot() == this) Slot().Reset();
}

void SightController::OnEnable() {
    // The size found here is the one Update returns to whenever the player is not aiming.
    if (RectTransform* root = _rootSight.Get()) _initSizeDelta = root->sizeDelta();
    _death = zr_EventHandler::onLocalPlayerDeath().Scoped([this] { _isAim = false; });
    Show(zr_GameData::Instance()->showCrosshair);
}

void SightController::OnDisable() {
    _death.Reset();
    hitReticle.reticle.SetActive(false);
    killReticle.reticle.SetActive(false);
}

void SightController::Show(bool show) {
    RectTransform* root = _rootSight.Get();
    if (!root) return;
    // The root may be this object: hide what it shows instead of switching the sight off.
    if (&root->gameObject() == &gameObject())
        for (Transform* child : transform().children()) child->gameObject().SetActive(show);
    else
        root->gameObject().SetActive(show);
}

void SightController::SetSize(float spreadParam) {
    mainReticle.SetSize(spreadParam);
    criticalReticle.SetSize(spreadParam);
    hitReticle.SetSize(spreadParam);
}

void SightController::Update() {
    if (RectTransform* root = _rootSight.Get()) {
        const glm::vec2 target = _isAim ? glm::vec2(onAimScale) : _initSizeDelta;
        const glm::vec2 size = root->sizeDelta();
        // With scaleLerp 5 and a frame of 0.02 s the step is 0.1 of the gap, so a width of 50
        // aiming for 30 becomes 48. The clamp stops a long frame from overshooting. Unscaled time
        // keeps the size moving in slowed or stopped game time, unlike the fade below.
        root->SetSizeDelta(size +
                           (target - size) * std::clamp(Time::unscaledDeltaTime() * scaleLerp, 0.0f, 1.0f));
    }
    if (CanvasGroup* alpha = _rootSightAlpha.Get()) {
        const float target = _isAim ? 0.0f : 1.0f;
        alpha->SetAlpha(alpha->alpha() +
                        (target - alpha->alpha()) * std::clamp(Time::deltaTime() * kAlphaLerp, 0.0f, 1.0f));
    }
}

void SightController::OnFire() {
    // Counted before the rate check, so shots that cause no jump are included.
    ++_shotsTold;
    const float now = Time::time();
    if (now < _lastTimeFire) return;
    if (RectTransform* root = _rootSight.Get()) root->SetSizeDelta(glm::vec2(onFireScale));
    // Holds the earliest time of the next jump, not the time of the last one: a shot at 10 s with
    // a rate of 0.1 blocks jumps until 10.1 s.
    _lastTimeFire = now + onFireScaleRate;
}

void SightController::Hit(bool isHeadshot, bool isLastHit) {
    if (!isActiveAndEnabled() || isLastHit) return;
    if (isHeadshot) {
        // The other kind's marker is switched off first, so a body hit and a head shot never show
        // together.
        hitReticle.reticle.SetActive(false);
        criticalReticle.Enable();
        point.Paint(kHeadshotColour);
    } else {
        criticalReticle.reticle.SetActive(false);
        hitReticle.Enable();
        point.Paint(point.hitColour);
    }
}

}  // namespace zr
