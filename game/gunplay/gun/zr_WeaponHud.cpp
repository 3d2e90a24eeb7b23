/*
 * Publishes the enabled HUD through a static handle and times its notice. ShowNotice puts up the
 * text and restarts the countdown; Update runs it down and then hides the label.
 */
#include "game/gunplay/gun/zr_WeaponHud.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace zr {
namespace {

Handle<zr_WeaponHud>& Slot() {
    static Handle<zr_WeaponHud> slot;
    return slot;
}

}  // namespace

zr_WeaponHud* zr_WeaponHud::Instance() { return Slot().Get(); }

void zr_WeaponHud::Deserialize(const FieldReader& in) {
    in.Ref("MagazineMobile", MagazineMobile);
    in.Ref("MagazineDesktop", MagazineDesktop);
    in.Ref("Reserve", Reserve);
    in.Ref("FireMode", FireMode);
    in.Ref("LeftNotifier", LeftNotifier);
    in.Read("notifierTime", notifierTime);
}

void zr_WeaponHud::OnEnable() { Slot() = this; }

void zr_WeaponHud::OnDisable() {
    // Only the registered HUD clears the slot, so a second one enabled before this one is disabled
    // stays reachable.
    if (Slot() == this) Slot().Reset();
}

void zr_WeaponHud::ShowNotice(std::string text) {
    if (Label* label = LeftNotifier.Get()) {
        label->SetText(std::move(text));
        label->gameObject().SetActive(true);
    }
    _noticeLeft = notifierTime;
}

void zr_WeaponHud::Update() {
    // At zero or below no countdown is running, so the label is hidden just once per notice.
    if (_noticeLeft <= 0) return;
    _noticeLeft -= Time::deltaTime();
    if (_noticeLeft <= 0)
        if (Label* label = LeftNotifier.Get()) label->gameObject().SetActive(false);
}

}  // namespace zr
