// Clone() for a concrete behaviour block (calculation, action, condition, sub-action): a copy of
// the whole object, so the run-time fields of one bot never reach another.
#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace zr {

template <class Derived, class Base>
class Cloned : public Base {
public:
    std::shared_ptr<Base> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

// A subscription held by a behaviour block. A copy starts unsubscribed: the templates never
// subscribe, only each bot's clone does, in Init.
class BlockSubscription : public Subscription {
public:
    BlockSubscription() = default;
    BlockSubscription(Subscription&& other) noexcept : Subscription(std::move(other)) {}
    BlockSubscription(const BlockSubscription&) : Subscription() {}
    BlockSubscription& operator=(const BlockSubscription&) {
        Reset();
        return *this;
    }
    BlockSubscription& operator=(Subscription&& other) noexcept {
        Subscription::operator=(std::move(other));
        return *this;
    }
};

}  // namespace zr
