// Engine service that turns pointer input (touches, and the left mouse button) into pointer
// events on the user interface, in the input phase right after the input is read. A press
// hit-tests the raycast targets of the active canvases front to back (higher sortingOrder
// first, then later in the hierarchy first), skipping subtrees whose canvas group does not
// block raycasts and what a scroll view has scrolled out of its view; then down, up, click and drag events go to the nearest handlers at or above
// the element hit. A click needs the release over the object that took the press, and no drag
// in between; a drag that begins on another object (a list under a button) also releases the
// press at once. Controls check their own interactable state.
#pragma once

#include <map>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace zr {

class InputSystem;

class UiPointer : public EngineService {
public:
    explicit UiPointer(Engine& engine);

    // Pixels a pointer must move from its press before a drag begins.
    float pixelDragThreshold = 10;
    bool enabled = true;

    // The object of the front-most raycast target under `screenPoint`, or null.
    GameObject* Raycast(glm::vec2 screenPoint) const;
    bool IsPointerOverUi(glm::vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    // True while the pointer (a finger id, or PointerEventData::kMouseId) is held down and
    // its press landed on the user interface.
    bool IsPointerPressedOnUi(int pointerId) const;

    // Pointer changes by hand; the frame step calls these from the input.
    void PointerDown(int pointerId, glm::vec2 position, int button = 0);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position, bool canceled = false);

private:
    struct Pointer {
        PointerEventData data;
        bool pressedOnUi = false;
    };

    void Step();
    void BeginDragIfMoved(Pointer& pointer);

    InputSystem& _input;
    std::map<int, Pointer> _pointers;
    Subscription _tick;
};

}  // namespace zr
