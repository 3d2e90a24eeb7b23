/*
 * Moves a component through its life by comparing what it should be with flags of what has already
 * run. RefreshLive does the switching on and off, and Shutdown ends it for good. Each flag is set
 * before its callback, so a callback that changes the component's state again finds it up to date.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace zr {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }

std::string Component::TypeName() const { return SimpleTypeName(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Engine& engine = Engine::Current();
    // During a batch only the object is noted, and no callback runs from here.
    if (engine._batchDepth > 0)
        engine._batchObjects.push_back(_gameObject);
    else
        RefreshLive();
}

void Component::RefreshLive() {
    if (_shutDown || !_gameObject) return;
    Engine& engine = Engine::Current();
    // Awake depends on the object alone, so a disabled component gets it too.
    if (_gameObject->activeInHierarchy() && !_awoken) {
        _awoken = true;
        Awake();
    }
    // Worked out after Awake, which may itself have disabled the component or deactivated its
    // object.
    bool shouldBeLive = !_shutDown && _enabled && _gameObject->activeInHierarchy();
    if (shouldBeLive && !_live) {
        _live = true;
        engine.AddBehaviour(*this);
        OnEnable();
        // OnEnable may have switched the component off again, and a component enabled a second
        // time must not start twice.
        if (_live && !_started) engine.QueueStart(*this);
    } else if (!shouldBeLive && _live) {
        _live = false;
        engine.RemoveBehaviour(*this);
        OnDisable();
        engine.routines().StopAll(this);
    }
}

void Component::Shutdown() {
    if (_shutDown) return;
    _destroying = true;
    if (_gameObject) _gameObject->ComponentsChanged();
    Engine& engine = Engine::Current();
    if (_live) {
        _live = false;
        engine.RemoveBehaviour(*this);
        OnDisable();
    }
    engine.routines().StopAll(this);
    _shutDown = true;
    // A component whose object was never active had no Awake and gets no OnDestroy.
    if (_awoken) OnDestroy();
    engine.routines().StopAll(this);
}

// Only marks and queues; the callbacks come with Shutdown.
void Component::RequestDestroy() {
    _destroying = true;
    if (_gameObject) _gameObject->ComponentsChanged();
    Engine::Current().QueueDestroy(shared_from_this());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Already true inside OnEnable but still false in the first Awake, so a routine started there
    // is refused.
    if (!_live) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive or " +
                     TypeName() + " is disabled");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { Engine::Current().routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace zr
