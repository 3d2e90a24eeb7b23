/*
 * Owns the started routines and resumes those whose wait is over. Start runs a routine up to its
 * first wait; after that ResumeReady and ResumeEndOfFrame walk _roots and resume the ready ones.
 * Stopping goes through Finish, which destroys the coroutine unless it is running at that moment.
 * Compact drops finished roots, but only when _walking is zero, so that indices into _roots hold
 * during a walk.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>

namespace zr {

bool RoutineHandle::IsRunning() const {
    auto root = _root.lock();
    return root && !root->finished;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid() || routine.Done()) return {};
    auto root = std::make_shared<RoutineRoot>();
    root->scheduler = this;
    root->owner = owner;
    root->top = std::move(routine);
    root->top.handle().promise().root = root.get();
    root->leaf = root->top.handle();
    // Listed before its first run, so code inside that run can already stop it by owner.
    _roots.push_back(root);
    Resume(*root);
    return RoutineHandle(root);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto root = handle._root.lock()) Finish(*root);
}

void RoutineScheduler::StopAll(const void* owner) {
    // Routines started without an owner are not matched here; they can be stopped through their
    // handle or StopEverything.
    if (!owner) return;
    // Every component that goes asks, most of them owning nothing: look before taking hold.
    bool stopped = false;
    ++_walking;
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (_roots[i]->owner != owner || _roots[i]->finished) continue;
        auto root = _roots[i];
        Finish(*root);
        stopped = true;
    }
    --_walking;
    if (stopped) Compact();
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        auto root = _roots[i];
        Finish(*root);
    }
    Compact();
}

bool RoutineScheduler::IsReady(RoutineRoot& root, bool endOfFrame) const {
    switch (root.kind) {
        case WaitKind::None: return false;
        case WaitKind::EndOfFrame: return endOfFrame;
        case WaitKind::Frame: return !endOfFrame && _now.frame > root.frame;
        // The frame test makes even a wait of zero seconds last until a later frame.
        case WaitKind::GameTime: return !endOfFrame && _now.frame > root.frame && _now.time >= root.until;
        case WaitKind::RealTime: return !endOfFrame && _now.frame > root.frame && _now.realtime >= root.until;
        case WaitKind::Predicate: return !endOfFrame && root.predicate && root.predicate();
    }
    return false;
}

void RoutineScheduler::Resume(RoutineRoot& root) {
    // While the kind is None, a nested walk cannot resume this routine a second time.
    root.kind = WaitKind::None;
    root.running = true;
    root.leaf.resume();
    root.running = false;
    // The promise is still there even if the routine stopped itself, since Finish leaves a running
    // root's coroutine alone.
    auto& promise = root.top.handle().promise();
    if (promise.error) {
        std::string text = "routine failed";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
        }
        promise.error = nullptr;
        if (onError) onError(text);
        root.finished = true;
    }
    // Completes a stop that Finish put off while the routine ran.
    if (root.finished) Finish(root);
}

void RoutineScheduler::Finish(RoutineRoot& root) {
    root.finished = true;
    // A routine that stops itself (through its owner) is destroyed once it has suspended.
    if (root.running) return;
    root.predicate = nullptr;
    root.top.Reset();
}

void RoutineScheduler::ResumeReady() {
    ResumeWhereReady(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhereReady(true);
}

void RoutineScheduler::ResumeWhereReady(bool endOfFrame) {
    ++_walking;
    // Taken up front, so routines started during the walk, which are appended past count, wait for
    // a later call.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // No root leaves the list during the walk, so a plain pointer is enough to look.
        RoutineRoot* candidate = _roots[i].get();
        if (candidate->finished || !IsReady(*candidate, endOfFrame)) continue;
        auto root = _roots[i];  // held while it runs
        Resume(*root);
    }
    --_walking;
    Compact();
}

void RoutineScheduler::Compact() {
    if (_walking > 0) return;
    std::erase_if(_roots, [](const std::shared_ptr<RoutineRoot>& r) { return r->finished && !r->running; });
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    // Finished roots can stay listed until the next Compact, so size() could count too many.
    for (auto& r : _roots) n += !r->finished;
    return n;
}

}  // namespace zr
