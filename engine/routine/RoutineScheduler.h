// Runs routines for one engine. A started routine runs at once up to its first wait; the engine
// then resumes it in the routine phase of each frame (or at the end of the frame) once its wait is
// over. Routines started with an owner stop together with that owner (StopAll).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace zr {

class RoutineScheduler;

struct RoutineRoot {
    RoutineScheduler* scheduler = nullptr;
    Routine top;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    std::int64_t frame = 0;  // frame in which the wait began
    double until = 0;        // deadline of a timed wait
    std::function<bool()> predicate;
    bool negate = false;     // While instead of Until
    const void* owner = nullptr;
    bool running = false;
    bool finished = false;
};

// Weak reference to a started routine; says whether it is still running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRoot> root) : _root(std::move(root)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const { return _root.lock() == other._root.lock(); }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineRoot> _root;
};

class RoutineScheduler {
public:
    struct Now {
        std::int64_t frame = 0;
        double time = 0;      // game seconds
        double realtime = 0;  // real seconds
    };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* owner);
    void StopEverything();

    void SetNow(const Now& now) { _now = now; }
    const Now& now() const { return _now; }

    // The routine phase: resumes every routine whose wait is over.
    void ResumeReady();
    // The end-of-frame phase: resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;

    // Receives the text of an exception that escaped a routine; the routine ends.
    std::function<void(const std::string&)> onError;

private:
    friend struct Routine::WaitAwaiter;
    bool IsReady(RoutineRoot& root, bool endOfFrame) const;
    void ResumeWhereReady(bool endOfFrame);
    void Resume(RoutineRoot& root);
    void Finish(RoutineRoot& root);
    void Compact();

    std::vector<std::shared_ptr<RoutineRoot>> _roots;
    Now _now;
    int _walking = 0;
};

}  // namespace zr
