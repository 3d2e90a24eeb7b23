/*
 * Guards one flag, whether the game holds the mouse: TakeOnPress sets it, Update clears it, and
 * each returns true only when it changed the flag.
 */
#include "apps/zrgame/input/PointerCapture.h"

namespace zr {

bool PointerCapture::TakeOnPress(const Situation& now) {
    if (_held || !MayHold(now)) return false;
    _held = true;
    return true;
}

bool PointerCapture::Update(const Situation& now) {
    if (!_held || MayHold(now)) return false;
    _held = false;
    return true;
}

bool PointerCapture::Playing(const Situation& now) const {
    if (now.mobile) return now.inMatch && !now.menuOver;
    // The situation is checked again because _held stays set until the next Update or Release.
    return _held && MayHold(now);
}

}  // namespace zr
