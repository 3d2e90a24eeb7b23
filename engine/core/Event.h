// Typed multicast event. Subscribers run in subscription order; a subscriber may subscribe or
// unsubscribe anyone (itself included) while the event is being raised: removed subscribers that
// have not run yet are skipped, new ones first run on the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zr {

using EventToken = std::uint64_t;

namespace detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Unsubscribe(EventToken token) = 0;
};
}  // namespace detail

// Drops its subscription when destroyed; safe whichever of it and the event dies first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, EventToken token)
        : _state(std::move(state)), _token(token) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _token = std::exchange(other._token, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto state = _state.lock()) state->Unsubscribe(_token);
        _state.reset();
        _token = 0;
    }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    EventToken _token = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        EventToken token = _state->nextToken++;
        _state->entries.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Subscribes and returns an owner object that unsubscribes when it goes away.
    [[nodiscard]] Subscription Scoped(Handler handler) {
        return Subscription(std::weak_ptr<detail::EventStateBase>(_state), Subscribe(std::move(handler)));
    }

    void Unsubscribe(EventToken token) { _state->Unsubscribe(token); }

    void Raise(Args... args) {
        auto state = _state;  // a handler may destroy the event's owner
        ++state->raising;
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
            auto handler = state->entries[i].handler;
            if (handler) (*handler)(args...);
        }
        if (--state->raising == 0) state->Compact();
    }

    bool HasSubscribers() const {
        for (auto& e : _state->entries)
            if (e.handler) return true;
        return false;
    }

    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (auto& e : _state->entries) n += e.handler != nullptr;
        return n;
    }

    void Clear() {
        for (auto& e : _state->entries) e.handler.reset();
        if (_state->raising == 0) _state->Compact();
    }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };
    struct State : detail::EventStateBase {
        std::vector<Entry> entries;
        EventToken nextToken = 1;
        int raising = 0;
        void Unsubscribe(EventToken token) override {
            for (auto& e : entries)
                if (e.token == token) e.handler.reset();
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return !e.handler; });
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace zr
