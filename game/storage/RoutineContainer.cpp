/*
 * Creates one persistent component on demand and runs routines on it for callers that have no
 * component of their own. Start, Stop and the two-argument DelayAction go through Instance, while
 * the overload with a component uses that component as host instead.
 */
#include "game/storage/RoutineContainer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"

namespace zr {

std::mutex RoutineContainer::_balanceLock;

Handle<RoutineContainer>& RoutineContainer::Slot() {
    // The handle is allocated once and never deleted; the registered callback only empties it, so
    // a later Instance call builds a new host.
    static Handle<RoutineContainer>* slot = [] {
        auto* s = new Handle<RoutineContainer>();
        StaticState::Register([] { Slot().Reset(); });
        return s;
    }();
    return *slot;
}

RoutineContainer* RoutineContainer::Instance() {
    // Held over both the check and Init, so two threads cannot each create a host. The mutex is
    // not recursive: Init must not call Instance.
    std::lock_guard lock(_balanceLock);
    if (!Slot()) Init();
    return Slot().Get();
}

void RoutineContainer::Init() {
    GameObject* object = GameObject::Create("RoutineContainer");
    Slot() = object->AddComponent<RoutineContainer>();
    DontDestroyOnLoad(*object);
}

RoutineHandle RoutineContainer::Start(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

void RoutineContainer::Stop(const RoutineHandle& handle) { Instance()->StopRoutine(handle); }

Routine RoutineContainer::DelayActionRoutine(float seconds, std::function<void()> action) {
    // The action is a by-value parameter, so the suspended routine owns its copy while it waits.
    co_await Realtime{seconds};
    if (action) action();
}

RoutineHandle RoutineContainer::DelayAction(float seconds, std::function<void()> action) {
    return Start(DelayActionRoutine(seconds, std::move(action)));
}

std::optional<RoutineHandle> RoutineContainer::DelayAction(float seconds, std::function<void()> action,
                                                           Component* component) {
    if (!component || component->IsDestroying() || !component->isActiveAndEnabled()) {
        Log::Warning(
            "[RoutineContainer::DelayAction] Cannot start the routine on a destroyed or inactive component; no "
            "handle is returned");
        return std::nullopt;
    }
    return component->StartRoutine(DelayActionRoutine(seconds, std::move(action)));
}

}  // namespace zr
