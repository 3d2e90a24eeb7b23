// Behaviour attached to a game object. The engine calls, in this order over an object's life:
// Awake (once, when the object is first active), OnEnable (each time it becomes active and
// enabled), Start (once, before its first Update), FixedUpdate / Update / LateUpdate (each frame
// while active and enabled), OnDisable, and OnDestroy (if Awake ran). A component added during a
// frame starts on the next one. Routines started on a component stop when it is disabled or
// destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/routine/RoutineScheduler.h"

namespace zr {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy, enabled, and not yet destroyed.
    bool isActiveAndEnabled() const { return _live; }

    template <class T>
    T* GetComponent() const;

    // Starts `routine` on this component. An inactive or disabled component starts nothing: the
    // warning is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // The name of the concrete class ("StartupBar"), for messages.
    std::string TypeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that keeps one of these three as it is here has no such step: the first call tells
    // the engine, which stops calling it for this component.
    virtual void Update() { _steps &= ~kUpdateStep; }
    virtual void LateUpdate() { _steps &= ~kLateUpdateStep; }
    virtual void FixedUpdate() { _steps &= ~kFixedUpdateStep; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    enum Step : std::uint8_t { kFixedUpdateStep = 1, kUpdateStep = 2, kLateUpdateStep = 4 };
    static constexpr std::uint8_t kEveryStep = kFixedUpdateStep | kUpdateStep | kLateUpdateStep;

    void RequestDestroy() override;
    void RefreshLive();
    void Shutdown();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _live = false;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _shutDown = false;
    std::uint8_t _steps = kEveryStep;  // per-frame steps the type may have
    std::uint8_t _listed = 0;          // the engine's step lists that hold this component
};

}  // namespace zr

#include "engine/core/GameObject.h"

namespace zr {
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
}  // namespace zr
