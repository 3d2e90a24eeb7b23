#include "engine/ui/UiPointer.h"

#include <glm/geometric.hpp>

#include "engine/input/InputSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/internal/UiEvents.h"
#include "engine/ui/internal/UiRaycaster.h"

namespace zr {

using namespace ui_events;

UiPointer::UiPointer(Engine& engine) : _input(engine.Service<InputSystem>()) {
    // The input service exists first, so its step runs before this one in the input phase.
    _tick = engine.OnPhase(EnginePhase::Input).Scoped([this] { Step(); });
}

GameObject* UiPointer::Raycast(glm::vec2 screenPoint) const {
    return UiRaycaster::Raycast(Engine::Current(), screenPoint);
}

bool UiPointer::IsPointerPressedOnUi(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pressedOnUi;
}

void UiPointer::Step() {
    if (!enabled) return;
    // Handlers may move or end touches only through the input, next frame; copy to be safe.
    const auto touches = _input.touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
            case TouchPhase::Moved: PointerMove(t.fingerId, t.position); break;
            case TouchPhase::Ended: PointerUp(t.fingerId, t.position); break;
            case TouchPhase::Canceled: PointerUp(t.fingerId, t.position, true); break;
            case TouchPhase::Stationary: break;
        }
    }
    const int mouse = PointerEventData::kMouseId;
    const glm::vec2 at = _input.mousePosition();
    if (_input.GetKeyDown(KeyCode::Mouse0)) PointerDown(mouse, at);
    else if (_pointers.count(mouse) && _input.mouseDelta() != glm::vec2(0.0f)) PointerMove(mouse, at);
    if (_input.GetKeyUp(KeyCode::Mouse0)) PointerUp(mouse, at);
}

void UiPointer::PointerDown(int pointerId, glm::vec2 position, int button) {
    Pointer& pointer = _pointers[pointerId];
    pointer = {};
    PointerEventData& data = pointer.data;
    data.pointerId = pointerId;
    data.button = button;
    data.position = data.pressPosition = position;
    data.eligibleForClick = true;

    GameObject* hit = Raycast(position);
    pointer.pressedOnUi = hit != nullptr;
    data.pointerEnter = hit;
    // Whoever takes the press also owns the click; without a down handler, the click handler.
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.pointerDrag = FindHandler<IDragHandler>(hit);
}

void UiPointer::BeginDragIfMoved(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || data.dragging) return;
    if (glm::length(data.position - data.pressPosition) < pixelDragThreshold) return;
    data.dragging = true;
    // A drag is never a click: a touch button moved in the layout editor must not fire.
    data.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    GameObject* pressed = data.pointerPress.Get();
    if (pressed && pressed != drag) {
        // Dragging something else (a list under a button) releases the press now.
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress.Reset();
    }
}

void UiPointer::PointerMove(int pointerId, glm::vec2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    Pointer& pointer = it->second;
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    BeginDragIfMoved(pointer);
    if (data.dragging && data.delta != glm::vec2(0.0f))
        Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiPointer::PointerUp(int pointerId, glm::vec2 position, bool canceled) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    if (position != it->second.data.position) PointerMove(pointerId, position);
    // Handlers may press new pointers; keep this one's record out of the map while it ends.
    Pointer pointer = std::move(it->second);
    _pointers.erase(it);
    PointerEventData& data = pointer.data;
    data.delta = glm::vec2(0.0f);

    GameObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* hit = Raycast(position);
    data.pointerEnter = hit;
    if (!canceled && data.eligibleForClick && pressed && pressed == FindHandler<IPointerClickHandler>(hit)) {
        data.clickCount = 1;
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace zr
