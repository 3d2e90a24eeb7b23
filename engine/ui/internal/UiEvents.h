// Finding and calling pointer handlers: the nearest object at or above a start object that has
// an active, enabled component implementing a handler interface, and calling every such
// component on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zr::ui_events {

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (Handler* h : object.GetComponents<Handler>())
        if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return true;
    return false;
}

template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls `call(handler)` on every live handler of `target`; true when there was one.
template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target) return false;
    bool handled = false;
    for (Handler* h : target->GetComponents<Handler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*h);
        handled = true;
    }
    return handled;
}

// Finds the handler at or above `start` and calls it; returns the object that took the event.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = FindHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}

}  // namespace zr::ui_events
