/*
 * Plays a list of timed items as a single tween. Building methods place tweens and callbacks at
 * start times and extend _duration; Advance then moves the sequence's clock and drives the child
 * tweens itself, so they need no runner of their own. Unlike Tween::To, Create does not start
 * playback: Play must be called.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace zr {

std::shared_ptr<Sequence> Sequence::Create() { return std::shared_ptr<Sequence>(new Sequence()); }

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
    if (tween) {
        // Tween::To has already put the tween on the runner. Clearing _playing makes the runner
        // skip it, and _nested keeps a later Play from adding it again.
        tween->_nested = true;
        tween->_playing = false;
        _items.push_back({at, std::move(tween), nullptr});
        _lastStart = at;
        _duration = std::max(_duration, at + _items.back().tween->Duration());
    }
    return *this;
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) { return Insert(_duration, std::move(tween)); }

// Intervals and callbacks leave _lastStart alone, so a Join after them lines up with the last
// inserted tween.
Sequence& Sequence::Join(std::shared_ptr<Tween> tween) { return Insert(_lastStart, std::move(tween)); }

Sequence& Sequence::AppendInterval(float seconds) {
    _duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    _items.push_back({_duration, nullptr, std::move(callback)});
    return *this;
}

void Sequence::Begin() { _begun = true; }

bool Sequence::Advance(float dt) {
    if (!_begun) Begin();
    _elapsed += dt;
    for (auto& item : _items) {
        if (item.done || _elapsed < item.start) continue;
        if (item.callback) {
            item.callback();
            item.done = true;
        } else if (item.tween->IsActive()) {
            // The child gets the time it lacks, not dt: with start 1.0, sequence time 1.3 and
            // child time 0.1, it advances by 0.2. Time past its duration is cut off.
            float local = std::min(_elapsed - item.start, item.tween->Duration()) - item.tween->_elapsed;
            if (item.tween->Advance(std::max(local, 0.0f))) {
                item.tween->Finish();
                item.done = true;
            }
        } else {
            // A child killed on its own counts as done; otherwise the sequence could not end.
            item.done = true;
        }
    }
    // The time check lets a trailing interval run out after the last item is done.
    return _elapsed >= _duration && std::all_of(_items.begin(), _items.end(), [](auto& i) { return i.done; });
}

// Completing early still runs the outstanding callbacks, in the order the items were added.
void Sequence::ApplyEnd() {
    for (auto& item : _items) {
        if (item.done) continue;
        if (item.callback) item.callback();
        else if (item.tween->IsActive()) {
            item.tween->ApplyEnd();
            item.tween->Finish();
        }
        item.done = true;
    }
}

}  // namespace zr

namespace zr {

void Sequence::KillChildren() {
    for (auto& item : _items)
        if (item.tween) item.tween->Kill();
}

}  // namespace zr
