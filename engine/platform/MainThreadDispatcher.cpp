/*
 * Collects actions in one mutex-guarded queue and runs them when the engine reaches its input
 * phase. The queue belongs to the process and not to a dispatcher, so work posted before one
 * exists is kept until a dispatcher drains it.
 */
#include "engine/platform/MainThreadDispatcher.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

Queue& Pending() {
    // Made on first use, which may be a Java thread: the function-local static makes that safe.
    static Queue* queue = [] {
        auto* q = new Queue();
        StaticState::Register([] {
            std::lock_guard lock(Pending().mutex);
            Pending().actions.clear();
        });
        return q;
    }();
    return *queue;
}

}  // namespace

MainThreadDispatcher::MainThreadDispatcher(Engine& engine) {
    Pending();
    _frameStart = engine.OnPhase(EnginePhase::Input).Scoped([this] { Drain(); });
}

void MainThreadDispatcher::Post(std::function<void()> action) {
    // An empty function would throw when called in Drain, so it is dropped here.
    if (!action) return;
    Queue& queue = Pending();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Attach(Engine& engine) {
    engine.Service<MainThreadDispatcher>();
}

void MainThreadDispatcher::AttachCurrent() {
    if (Engine::HasCurrent()) Attach(Engine::Current());
}

std::size_t MainThreadDispatcher::PendingCount() {
    Queue& queue = Pending();
    std::lock_guard lock(queue.mutex);
    return queue.actions.size();
}

void MainThreadDispatcher::Drain() {
    std::deque<std::function<void()>> batch;
    {
        Queue& queue = Pending();
        std::lock_guard lock(queue.mutex);
        // Swapping lets the actions run without the lock, so an action may call Post without
        // deadlocking. If A and B are queued and A posts C, B still runs in this batch and C waits
        // for the next.
        batch.swap(queue.actions);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThreadDispatcher::Drain] Exception: ") + e.what());
        }
    }
}

}  // namespace zr
