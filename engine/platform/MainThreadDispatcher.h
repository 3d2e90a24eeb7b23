// Hands work from other threads to the main thread. The Android libraries call their listeners
// on threads of their own; such a listener posts what it has to do here, and the engine runs it
// on the main thread at the start of the next frame (the input phase).
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace zr {

class MainThreadDispatcher : public EngineService {
public:
    explicit MainThreadDispatcher(Engine& engine);

    // Any thread. `action` runs once, on the main thread, at the start of the next frame. Work
    // posted before an engine drains the queue waits for one.
    static void Post(std::function<void()> action);
    // Main thread: makes `engine` drain the queue every frame. Idempotent.
    static void Attach(Engine& engine);
    // Attach to the running engine, when there is one.
    static void AttachCurrent();
    static std::size_t PendingCount();

    // Main thread. Runs what was posted so far, in order; work posted meanwhile waits for the
    // next frame. An exception from one action is logged and the rest still run.
    void Drain();

private:
    Subscription _frameStart;
};

}  // namespace zr
