/*
 * Checks the order in which an event calls its subscribers, what a subscriber may change while a
 * raise is running, and how long a scoped subscription lasts. The callbacks write to a local list
 * or counter, which the test reads as soon as Raise returns, so delivery has to be synchronous.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace zr {
namespace {

TEST(Event, RunsSubscribersInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> order;
    e.Subscribe([&](int v) { order.push_back("a" + std::to_string(v)); });
    e.Subscribe([&](int v) { order.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, ToleratesUnsubscribingAndSubscribingDuringARaise) {
    Event<> e;
    std::vector<std::string> order;
    EventToken second = 0;
    EventToken self = 0;
    // The callback reads self and second by reference, since both tokens are assigned only after
    // this Subscribe call returns.
    self = e.Subscribe([&] {
        order.push_back("first");
        e.Unsubscribe(self);    // itself
        e.Unsubscribe(second);  // one not yet run
        e.Subscribe([&] { order.push_back("added"); });
    });
    second = e.Subscribe([&] { order.push_back("second"); });
    e.Subscribe([&] { order.push_back("third"); });

    e.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
    order.clear();
    // Compares a fresh raise, where the subscriber added during the first one now runs last.
    e.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"third", "added"}));
}

TEST(Event, ScopedSubscriptionEndsWithItsOwnerEvenAfterTheEvent) {
    int calls = 0;
    auto e = std::make_unique<Event<>>();
    {
        Subscription s = e->Scoped([&] { ++calls; });
        e->Raise();
    }
    e->Raise();
    EXPECT_EQ(calls, 1);
    Subscription late = e->Scoped([&] { ++calls; });
    e.reset();
    late.Reset();  // the event is gone; nothing to do, nothing to crash
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zr
