// The on-screen fire controls on phones: fire held and pressed, reload, the aim toggle, and the
// finger that is not on any button (the one the touch pad turns into looking around).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/Touch.h"

namespace zr {

class FieldReader;
class TouchButton;

class zr_TouchHelper : public Component {
public:
    static zr_TouchHelper* Instance();

    bool FireHeld() const;
    bool AimToggled() const { return _aim; }
    void SetAim(bool aim) { _aim = aim; }
    // The first finger on the screen whose press did not land on the interface.
    bool GetUsableTouch(Touch& out) const;

    // A finger went down on the fire button (single shots fire on the tap, not the release).
    Event<> onFireClick;
    Event<> onReload;

    TouchButton* fireButton() const { return _fire.Get(); }

    // The buttons, for controls built in code; takes effect when the helper is enabled.
    void SetButtons(TouchButton* fire, TouchButton* reload, TouchButton* aim);

    // Fields: "fireButton", "reloadButton", "aimButton" (paths of TouchButtons).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<TouchButton> _fire, _reload, _aimButton;
    Subscription _fireSub, _reloadSub, _aimSub, _roundEnd;
    bool _aim = false;
};

}  // namespace zr
