// The runtime for one process (or one test): objects, scenes, the frame clock, routines and the
// services other engine modules hang on it. One Tick is one frame, in this order:
//   input → web polling → fixed steps (FixedUpdate, then physics) → Start/Update → tweens →
//   routines → LateUpdate → animation → render hooks → end-of-frame routines → destroys →
//   pending scene load.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace zr {

class Component;
class GameObject;
class Object;
class SceneManager;

enum class EnginePhase { Input, WebPoll, AfterUpdate, Animation, Render, EndOfFrame, Count };

// A per-engine service (physics world, tween runner, web poller...), made on first use and
// destroyed with the engine after every object.
class EngineService {
public:
    virtual ~EngineService() = default;
};

struct EngineOptions {
    float fixedDeltaTime = 0.02f;
    unsigned seed = 1;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of `dt` real seconds.
    void Tick(float dt);
    // Runs frames of `dt` until `seconds` of real time have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f);

    // True while some WallClockWait is held: a headless host should then keep frames to the
    // wall clock (FramePacer does).
    bool IsWaitingOnWallClock() const { return _wallClockWaits > 0; }

    TimeState& time() { return _time; }
    RoutineScheduler& routines() { return _routines; }
    SceneManager& scenes() { return *_scenes; }

    Event<>& OnPhase(EnginePhase phase) { return _phases[static_cast<int>(phase)]; }
    // Raised once per fixed step after the components' FixedUpdate, with the step in seconds.
    Event<float>& OnFixedStep() { return _fixedStep; }

    template <class T>
    T& Service() {
        auto it = _services.find(typeid(T));
        if (it != _services.end()) return static_cast<T&>(*it->second);
        auto service = std::make_unique<T>(*this);
        T& ref = *service;
        _services.emplace(typeid(T), service.get());
        _serviceOrder.push_back(std::move(service));
        return ref;
    }
    template <class T>
    T* FindService() {
        auto it = _services.find(typeid(T));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Every live object, in creation order.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return _objects; }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Lifecycle calls of objects built while a batch is open wait until the outermost batch
    // closes, so a prefab's components all exist (and are wired) before any Awake runs.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

    // Destroys everything now (OnDisable, OnDestroy); used when a scene is replaced.
    void DestroyImmediate(GameObject& object);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class WallClockWait;

    // The live components that have one per-frame step, in the order they went live; null
    // where one left (or turned out not to have the step) during a walk.
    struct StepList {
        std::uint8_t step = 0;
        std::vector<Component*> items;
        bool dirty = false;
    };

    void AdvanceClock(float dt);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void Walk(StepList& list, void (Component::*step)());
    void FlushDestroys();
    void CompactBehaviours();
    void RaisePhase(EnginePhase phase) { _phases[static_cast<int>(phase)].Raise(); }

    void Register(std::shared_ptr<GameObject> object);
    void RefreshActive(GameObject& object);
    void AddBehaviour(Component& component);
    void RemoveBehaviour(Component& component);
    void QueueStart(Component& component);
    void QueueDestroy(std::shared_ptr<Object> object);
    void Forget(GameObject& object);

    TimeState _time;
    RoutineScheduler _routines;
    std::unique_ptr<SceneManager> _scenes;
    Event<> _phases[static_cast<int>(EnginePhase::Count)];
    Event<float> _fixedStep;

    std::vector<std::shared_ptr<GameObject>> _objects;
    StepList _fixedUpdates, _updates, _lateUpdates;
    std::vector<Handle<Component>> _pendingStart;
    std::vector<std::shared_ptr<Object>> _pendingDestroy;
    std::vector<GameObject*> _batchObjects;
    int _batchDepth = 0;
    int _walking = 0;
    int _wallClockWaits = 0;

    std::unordered_map<std::type_index, EngineService*> _services;
    std::vector<std::unique_ptr<EngineService>> _serviceOrder;
};

}  // namespace zr

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace zr {
template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& object : _objects) {
        if (object->IsDestroying() || (!includeInactive && !object->activeInHierarchy())) continue;
        for (auto* c : object->GetComponents<T>()) out.push_back(c);
    }
    return out;
}
}  // namespace zr
