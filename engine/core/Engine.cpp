/*
 * Drives the frame loop and tracks game objects from registration to destruction. Components that
 * go live are entered in up to three step lists, which Tick walks once their Start has run;
 * destroys wait in a queue that is emptied near the end of the frame. Callbacks may add, remove or
 * destroy things at nearly every point, so queues are moved out before they are processed, and
 * list slots are nulled during a walk and compacted afterwards.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineOptions options) : _scenes(std::make_unique<SceneManager>(*this)) {
    assert(!current && "only one engine at a time");
    // Each list is known by one bit, which is tested against a component's _steps and _listed
    // masks.
    _fixedUpdates.step = Component::kFixedUpdateStep;
    _updates.step = Component::kUpdateStep;
    _lateUpdates.step = Component::kLateUpdateStep;
    current = this;
    _time.fixedDeltaTime = options.fixedDeltaTime;
    Random::InitState(options.seed);
    _routines.onError = [](const std::string& text) { Log::Error("[Routine] Exception: " + text); };
}

Engine::~Engine() {
    // Objects go first (their OnDestroy may still use services), then routines, then services.
    while (!_objects.empty()) {
        // Shared pointers are copied out because DestroyImmediate erases from _objects. The outer
        // loop repeats in case a callback registered new objects.
        auto roots = std::vector<std::shared_ptr<GameObject>>();
        for (auto& o : _objects)
            if (!o->transform().parent()) roots.push_back(o);
        // With no root left, any object will do: each round must remove something or the loop
        // would not end.
        if (roots.empty()) roots.push_back(_objects.front());
        for (auto& root : roots) DestroyImmediate(*root);
    }
    _pendingDestroy.clear();
    _routines.StopEverything();
    while (!_serviceOrder.empty()) {
        // Services go in reverse order of completion, so one that was requested inside another's
        // constructor outlives it. The map entry goes first, so FindService cannot return a
        // service that is being destroyed.
        _services.erase(typeid(*_serviceOrder.back()));
        _serviceOrder.pop_back();
    }
    _services.clear();
    StaticState::ResetAll();
    // Cleared last, so Current() still works in the destructors and resets above.
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::Tick(float dt) {
    AdvanceClock(dt);
    RaisePhase(EnginePhase::Input);
    RaisePhase(EnginePhase::WebPoll);
    RunFixedSteps();
    RunStarts();
    RunUpdates();
    RaisePhase(EnginePhase::AfterUpdate);
    _routines.ResumeReady();
    RunLateUpdates();
    RaisePhase(EnginePhase::Animation);
    RaisePhase(EnginePhase::Render);
    _routines.ResumeEndOfFrame();
    RaisePhase(EnginePhase::EndOfFrame);
    // Runs before the scene load, which therefore starts with an empty destroy queue.
    FlushDestroys();
    _scenes->ProcessPendingLoad();
}

void Engine::Run(float seconds, float dt) {
    // Stopping half a frame early keeps rounding from adding a frame: 1 second at dt 0.25 gives an
    // end of 0.875 and exactly 4 ticks. dt must be above zero, since real time advances only by
    // dt.
    double end = _time.realtimeSinceStartup + seconds - dt * 0.5;
    while (_time.realtimeSinceStartup < end) Tick(dt);
}

void Engine::AdvanceClock(float dt) {
    dt = std::max(dt, 0.0f);
    ++_time.frameCount;
    _time.unscaledDeltaTime = dt;
    // The cap applies before the scale: dt 0.4 with a cap of 0.1 and a scale of 0.5 gives 0.05.
    // The unscaled and real clocks take the full dt, so they keep moving when the scale is 0.
    _time.deltaTime = std::min(dt, _time.maximumDeltaTime) * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += dt;
    _time.realtimeSinceStartup += dt;
    _routines.SetNow({_time.frameCount, _time.time, _time.realtimeSinceStartup});
}

void Engine::RunFixedSteps() {
    RunStarts();
    // With a step of 0.02 and game time at 0.05, steps run at 0.02 and 0.04 and the rest carries
    // over; a short frame may run none. The 1e-7 keeps rounding from delaying a step that falls
    // exactly on the frame's time.
    const double step = _time.fixedDeltaTime;
    // Fixed time trails game time; run the steps that fit into this frame.
    while (_time.fixedTime + step <= _time.time + 1e-7) {
        _time.fixedTime += step;
        _time.inFixedStep = true;
        Walk(_fixedUpdates, &Component::FixedUpdate);
        _fixedStep.Raise(static_cast<float>(step));
        _time.inFixedStep = false;
    }
    CompactBehaviours();
}

void Engine::RunStarts() {
    // Starts may enable more components; those start in this pass too.
    for (int pass = 0; pass < 8 && !_pendingStart.empty(); ++pass) {
        // Moved out so that a Start can queue more components without disturbing this loop.
        // Whatever is still queued after 8 passes waits for the next call.
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& handle : pending) {
            Component* c = handle.Get();
            if (!c) continue;
            // Cleared even when Start is not run, since the component has left the queue and may
            // need to be queued again.
            c->_startQueued = false;
            if (c->_live && !c->_started && !c->IsDestroying()) {
                // Set before the call, so a Start that leads back here cannot run twice.
                c->_started = true;
                c->Start();
            }
        }
    }
}

void Engine::RunUpdates() {
    Walk(_updates, &Component::Update);
    CompactBehaviours();
}

void Engine::RunLateUpdates() {
    Walk(_lateUpdates, &Component::LateUpdate);
    CompactBehaviours();
}

void Engine::Walk(StepList& list, void (Component::*step)()) {
    ++_walking;
    // The count is fixed up front, so components added during the walk wait for the next one.
    // Removals only null their slot, which keeps the indexes valid.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c || !c->_started || c->IsDestroying()) continue;
        (c->*step)();
        // The base class's version ran: the type has no such step, so it leaves the list.
        if (!(c->_steps & list.step) && list.items[i] == c) {
            list.items[i] = nullptr;
            list.dirty = true;
            // Keeps _listed in line with the list, so RemoveBehaviour does not search for an entry
            // that is gone.
            c->_listed &= static_cast<std::uint8_t>(~list.step);
        }
    }
    --_walking;
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!_pendingDestroy.empty()) {
        auto pending = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& object : pending) {
            if (auto go = std::dynamic_pointer_cast<GameObject>(object)) {
                DestroyImmediate(*go);
            } else if (auto component = std::dynamic_pointer_cast<Component>(object)) {
                // The component shuts down while its owner still lists it; the pointer in pending
                // keeps it alive after the erase below.
                component->Shutdown();
                if (GameObject* owner = component->_gameObject) {
                    std::erase(owner->_components, component);
                    owner->ComponentsChanged();
                }
            }
        }
    }
}

void Engine::DestroyImmediate(GameObject& object) {
    // Forget may drop the last other reference, so this one keeps the object valid to the end.
    // Shutdown comes first, while the object still has its parent and is still registered.
    auto keepAlive = std::static_pointer_cast<GameObject>(object.shared_from_this());
    object.Shutdown();
    object._transform.DetachFromParent();
    Forget(object);
}

void Engine::Register(std::shared_ptr<GameObject> object) { _objects.push_back(std::move(object)); }

void Engine::Forget(GameObject& object) {
    // Most objects that go (bullets, effects, a dead bot's parts) were made lately: search from
    // the end.
    auto it = std::find_if(_objects.rbegin(), _objects.rend(), [&](auto& o) { return o.get() == &object; });
    // A reverse iterator's base() is one place further on: for B in A, B, C it points to C, and
    // stepping once first gives B. An object that is not listed is ignored.
    if (it != _objects.rend()) _objects.erase(std::next(it).base());
}

void Engine::RefreshActive(GameObject& object) {
    if (_batchDepth > 0) {
        _batchObjects.push_back(&object);
        return;
    }
    auto keepAlive = object.shared_from_this();
    object.RefreshActiveInHierarchy();
    // Copied because RefreshLive may change the object's component list. The object's own state is
    // updated before its components, and those before its children.
    auto components = object._components;
    for (auto& c : components) c->RefreshLive();
    auto children = object._transform.children();
    for (Transform* child : children) RefreshActive(child->gameObject());
}

void Engine::EndBatch() {
    assert(_batchDepth > 0);
    // The depth is already 0 when the loop below runs, so RefreshActive acts at once instead of
    // queueing again.
    if (--_batchDepth > 0) return;
    auto objects = std::move(_batchObjects);
    _batchObjects.clear();
    // Parents before children, each object once, in the order they were built. An object is
    // listed once per component added, so a map's build lists thousands: no quadratic search.
    std::vector<std::shared_ptr<Object>> alive;
    alive.reserve(objects.size());
    // The batch holds raw pointers, so every object is held before the first callback can destroy
    // a later one.
    for (GameObject* o : objects) alive.push_back(o->shared_from_this());
    std::unordered_set<GameObject*> seen;
    for (GameObject* o : objects) {
        if (!seen.insert(o).second || o->IsDestroying()) continue;
        RefreshActive(*o);
    }
}

void Engine::AddBehaviour(Component& component) {
    for (StepList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
        if (!(component._steps & list->step)) continue;
        list->items.push_back(&component);
        component._listed |= list->step;
    }
}

void Engine::RemoveBehaviour(Component& component) {
    for (StepList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
        // Goes by _listed, which records the lists the component is actually in, not by _steps.
        if (!(component._listed & list->step)) continue;
        component._listed &= static_cast<std::uint8_t>(~list->step);
        auto it = std::find(list->items.begin(), list->items.end(), &component);
        if (it == list->items.end()) continue;
        // Erasing would shift the items under a running Walk, so the slot is nulled for
        // CompactBehaviours to remove.
        if (_walking > 0) {
            *it = nullptr;
            list->dirty = true;
        } else {
            list->items.erase(it);
        }
    }
}

void Engine::CompactBehaviours() {
    // Walks can nest; the dirty flag stays set until a call made outside all of them.
    if (_walking > 0) return;
    for (StepList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
        if (!list->dirty) continue;
        std::erase(list->items, nullptr);
        list->dirty = false;
    }
}

void Engine::QueueStart(Component& component) {
    component._startQueued = true;
    _pendingStart.emplace_back(&component);
}

void Engine::QueueDestroy(std::shared_ptr<Object> object) { _pendingDestroy.push_back(std::move(object)); }

}  // namespace zr
