// The phone's controls worked as a player's thumbs work them, for zrsim's pilots on the mobile
// path: one finger on the stick, one dragging the free part of the screen to look around, and
// taps and holds on the on-screen buttons (found by name under the match's "MobileControls").
// Everything goes through the input as touches, so the game sees what a phone would send.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace zr {

class InputSink;

class TouchThumbs {
public:
    // Lets go of the buttons tapped in the frame before; call first in every frame.
    void BeginFrame(InputSink& sink);
    // The stick pushed to `value` (each axis −1 to 1); (0, 0) lets go of it.
    void Stick(InputSink& sink, glm::vec2 value);
    // The look finger dragged by `pixels` this frame (it starts a new drag near the middle of
    // the screen when it would run off its side).
    void Look(InputSink& sink, glm::vec2 pixels);
    // Holds or lets go of the button of that name.
    void Hold(InputSink& sink, const std::string& button, bool held);
    // Presses the button now; BeginFrame lets go of it in the next frame.
    void Tap(InputSink& sink, const std::string& button);
    void ReleaseAll(InputSink& sink);

private:
    struct Finger {
        int id = 0;
        std::string button;  // "" for the stick and the look
        glm::vec2 position{0.0f};
        bool down = false;
    };
    Finger& ButtonFinger(const std::string& button);
    static bool ButtonPosition(const std::string& button, glm::vec2& out);
    static void Lift(InputSink& sink, Finger& finger);

    Finger _stick{1}, _look{2};
    std::vector<Finger> _buttons;
    std::vector<std::string> _tapped;  // let go in the next frame
};

}  // namespace zr
