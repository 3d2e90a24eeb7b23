/*
 * Connects a suspended coroutine to the scheduler that will resume it. A wait writes its kind,
 * deadline or predicate and its own handle into the shared root; a nested routine borrows its
 * parent's root and hands control back through its continuation when it ends.
 */
#include <cassert>

#include "engine/routine/RoutineScheduler.h"

namespace zr {

// A predicate that already holds skips the suspension, so the routine carries on without losing a
// frame.
bool Routine::WaitAwaiter::await_ready() const noexcept {
    if (kind == WaitKind::Predicate && predicate) return predicate();
    return false;
}

void Routine::WaitAwaiter::await_suspend(Handle handle) {
    RoutineRoot* root = handle.promise().root;
    assert(root && "a routine waits only when it runs on a scheduler");
    const auto& now = root->scheduler->now();
    // The innermost routine is the one to resume, not the top one.
    root->leaf = handle;
    root->kind = kind;
    root->frame = now.frame;
    root->predicate = std::move(predicate);
    root->negate = false;
    if (kind == WaitKind::GameTime) root->until = now.time + seconds;
    if (kind == WaitKind::RealTime) root->until = now.realtime + seconds;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(While w) {
    auto predicate = std::move(w.predicate);
    return {WaitKind::Predicate, 0, [predicate] { return !predicate(); }};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& handle) {
    return {WaitKind::Predicate, 0, [handle] { return !handle.IsRunning(); }};
}

std::coroutine_handle<> RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
    Routine& r = target();
    auto& promise = r.handle().promise();
    promise.root = parent.promise().root;
    promise.continuation = parent;
    promise.root->leaf = r.handle();
    // Returning the child's handle starts it directly, within the same resume call.
    return r.handle();
}

void RoutineChildAwaiter::await_resume() {
    Routine& r = target();
    // An empty Routine counts as done and arrives here without suspending, hence the handle check.
    // A child's exception continues in the parent, which may catch it.
    if (r.handle() && r.handle().promise().error) std::rethrow_exception(r.handle().promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    auto& promise = handle.promise();
    // A nested routine passes control to its parent; a top routine has no continuation and marks
    // the whole root finished.
    if (promise.continuation) return promise.continuation;
    if (promise.root) promise.root->finished = true;
    return std::noop_coroutine();
}

}  // namespace zr
