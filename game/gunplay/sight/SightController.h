// The on-screen sight of the player's gun, one per match interface: the main cross (spread by
// the tier's accuracy), the hit and head-shot markers, a kill marker and the centre point. It
// shrinks and fades out while aiming (a sniper rifle always counts as aiming), jumps larger on a
// shot (at most once per onFireScaleRate seconds) and flashes a marker when the player's shot
// hurts someone but does not kill.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/gunplay/sight/Reticle.h"

namespace zr {

class CanvasGroup;
class FieldReader;
class RectTransform;

class SightController : public Component {
public:
    static SightController* Instance();

    float scaleLerp = 5;
    float onAimScale = 30;
    float onFireScaleRate = 0.1f;  // seconds
    float onFireScale = 50;
    ReticleMain mainReticle;
    ReticleAuxiliary hitReticle, criticalReticle, killReticle;
    ReticlePoint point;

    void SetSize(float spreadParam);
    // A shot of the local player's gun: the sight grows for a moment.
    void OnFire();
    // How many shots the sight was told of since it woke (each shot once).
    int shotsTold() const { return _shotsTold; }
    // A hit the local player dealt; nothing for the hit that left the target at 0.
    void Hit(bool isHeadshot, bool isLastHit);
    void OnAim(bool aim) { _isAim = aim; }
    bool isAim() const { return _isAim; }
    void Show(bool show);

    RectTransform* root() const { return _rootSight.Get(); }
    CanvasGroup* rootAlpha() const { return _rootSightAlpha.Get(); }

    // Fields: the tuning members above; "mainReticle", "hitReticle", "criticalReticle",
    // "killReticle" ({"entity", "sides", and for markers "disableDelay", "disableSpeed"}),
    // "point" ({"point", "hitColour"}), "rootSight" (path of a RectTransform with a
    // CanvasGroup).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Handle<RectTransform> _rootSight;
    Handle<CanvasGroup> _rootSightAlpha;
    glm::vec2 _initSizeDelta{0.0f};
    float _lastTimeFire = 0;
    int _shotsTold = 0;
    bool _isAim = false;
    Subscription _death;
};

}  // namespace zr
