// Who has the mouse. In a match on the desktop path the game takes it with the first click
// (the window holds it, the pointer is hidden and motion turns the view) and gives it back on
// Escape, when the window loses focus, when a menu comes over the match (the results) or when
// the match scene goes; everywhere else the pointer is free for the menus. On the mobile path
// the mouse is a finger and is never taken.
#pragma once

namespace zr {

class PointerCapture {
public:
    struct Situation {
        bool inMatch = false;
        bool menuOver = false;  // a window over the match wants the pointer
        bool focused = true;
        bool mobile = false;
    };

    // A primary press with the pointer free: true when it takes the mouse, and the press is
    // then the client's (it does not fire).
    bool TakeOnPress(const Situation& now);
    void Release() { _held = false; }
    // Lets go when the situation no longer allows holding; true when that happened.
    bool Update(const Situation& now);
    bool held() const { return _held; }

    // Whether the game plays (the kit's cursor lock: the gun reads its keys only then): on the
    // desktop path while the mouse is held, on the mobile path while no menu is over the match.
    bool Playing(const Situation& now) const;

private:
    static bool MayHold(const Situation& now) {
        return now.inMatch && !now.menuOver && now.focused && !now.mobile;
    }

    bool _held = false;
};

}  // namespace zr
