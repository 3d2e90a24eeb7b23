/*
 * Turns the on-screen fire, reload and aim buttons into events and states that guns can read,
 * through a single shared instance. Enabling the object claims that instance and subscribes to the
 * buttons; disabling it undoes both. The buttons must therefore be set before OnEnable runs.
 */
#include "game/gunplay/gun/zr_TouchHelper.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiPointer.h"
#include "game/config/DefineHelper.h"
#include "game/match/zr_EventHandler.h"
#include "kit/controls/TouchButton.h"

namespace zr {
namespace {

Handle<zr_TouchHelper>& Slot() {
    static Handle<zr_TouchHelper> slot;
    return slot;
}

}  // namespace

zr_TouchHelper* zr_TouchHelper::Instance() { return Slot().Get(); }

void zr_TouchHelper::Deserialize(const FieldReader& in) {
    in.Ref("fireButton", _fire);
    in.Ref("reloadButton", _reload);
    in.Ref("aimButton", _aimButton);
}

void zr_TouchHelper::SetButtons(TouchButton* fire, TouchButton* reload, TouchButton* aim) {
    _fire = fire;
    _reload = reload;
    _aimButton = aim;
}

void zr_TouchHelper::Awake() {
    // The on-screen controls are for phones; elsewhere the mouse and keys play.
    if (!DefineHelper::IsMobilePlatform()) gameObject().SetActive(false);
}

void zr_TouchHelper::OnEnable() {
    Slot() = this;
    if (TouchButton* fire = _fire.Get()) _fireSub = fire->onPress.Scoped([this] { onFireClick.Raise(); });
    if (TouchButton* reload = _reload.Get()) _reloadSub = reload->onClick.Scoped([this] { onReload.Raise(); });
    // Aim is a toggle: one press raises it, the next lowers it, and the end of a round drops it.
    if (TouchButton* aim = _aimButton.Get()) _aimSub = aim->onPress.Scoped([this] { _aim = !_aim; });
    _roundEnd = zr_EventHandler::OnRoundEnd().Scoped([this] { _aim = false; });
}

void zr_TouchHelper::OnDisable() {
    _fireSub.Reset();
    _reloadSub.Reset();
    _aimSub.Reset();
    _roundEnd.Reset();
    _aim = false;
    // Clears the slot only while it still points here, so a helper enabled later keeps its place.
    if (Slot() == this) Slot().Reset();
}

bool zr_TouchHelper::FireHeld() const {
    const TouchButton* fire = _fire.Get();
    return fire && fire->isHeld();
}

// Gives the first touch that did not land on the interface; without one, out is left unchanged.
bool zr_TouchHelper::GetUsableTouch(Touch& out) const {
    const UiPointer& pointer = Engine::Current().Service<UiPointer>();
    for (const Touch& touch : Input::touches())
        if (!pointer.IsPointerPressedOnUi(touch.fingerId)) {
            out = touch;
            return true;
        }
    return false;
}

}  // namespace zr
