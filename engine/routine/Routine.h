// Routines: C++20 coroutines that resume over frames. A function returning `Routine` may
//   co_await Frame{};           // the next frame
//   co_await Seconds{1.5f};     // game seconds (follow the time scale), at least one frame
//   co_await Realtime{2.0f};    // real seconds, unaffected by the time scale
//   co_await Until{pred};       // until pred() is true, checked once per frame
//   co_await While{pred};       // while pred() is true
//   co_await EndOfFrame{};      // the end of this frame, after drawing
//   co_await Child();           // another routine, run nested until it ends
//   co_await handle;            // a routine running on its own (RoutineHandle) until it ends
// Routines run only when started on a RoutineScheduler (usually through a component).
//
// GCC 12 destroys a lambda written inside a co_await expression twice when it captures an owning
// object (a shared_ptr): name the awaitable first (`Until done{...}; co_await std::move(done);`)
// or capture only `this` or plain pointers.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace zr {

struct RoutineRoot;
class RoutineHandle;
struct RoutineChildAwaiter;

struct Frame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
struct Realtime {
    float seconds;
};
struct Until {
    std::function<bool()> predicate;
};
struct While {
    std::function<bool()> predicate;
};

enum class WaitKind { None, Frame, GameTime, RealTime, Predicate, EndOfFrame };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Suspends the innermost routine and records what it waits for on its root.
    struct WaitAwaiter {
        WaitKind kind;
        double seconds = 0;
        std::function<bool()> predicate;
        bool await_ready() const noexcept;
        void await_suspend(Handle handle);
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRoot* root = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(Frame) { return {WaitKind::Frame}; }
        WaitAwaiter await_transform(EndOfFrame) { return {WaitKind::EndOfFrame}; }
        WaitAwaiter await_transform(Seconds s) { return {WaitKind::GameTime, s.seconds}; }
        WaitAwaiter await_transform(Realtime s) { return {WaitKind::RealTime, s.seconds}; }
        WaitAwaiter await_transform(Until u) { return {WaitKind::Predicate, 0, std::move(u.predicate)}; }
        WaitAwaiter await_transform(While w);
        WaitAwaiter await_transform(const RoutineHandle& handle);
        RoutineChildAwaiter await_transform(Routine&& child);
        RoutineChildAwaiter await_transform(Routine& child);
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    Handle handle() const { return _handle; }
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

private:
    Handle _handle;
};

// Runs a routine nested in the awaiting one; the awaiting routine resumes when it ends.
struct RoutineChildAwaiter {
    Routine* child;
    Routine owned;
    Routine& target() { return child ? *child : owned; }
    bool await_ready() const noexcept { return child ? child->Done() : owned.Done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle parent);
    void await_resume();
};

inline RoutineChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return {nullptr, std::move(child)};
}
inline RoutineChildAwaiter Routine::promise_type::await_transform(Routine& child) { return {&child, Routine()}; }

}  // namespace zr
