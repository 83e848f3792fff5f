/*
 * Checks the event bus: who hears an event, in what order, and when a listener stops hearing. A
 * listener is held either by the Subscription that listen returns or by a Lifetime passed as its
 * owner, and ending either one silences it. Sends run synchronously, so the recorded strings show
 * the exact order of calls, including sends and removals made from inside a listener.
 */
#include "engine/base/events.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::EventBus;
using engine::Lifetime;
using engine::Subscription;

struct Ping {
    int n;
};
struct Pong {
    std::string text;
};

TEST(EventBus, DeliversByTypeInRegistrationOrder) {
    EventBus bus;
    std::vector<std::string> heard;
    auto a = bus.listen<Ping>([&](const Ping& p) { heard.push_back("a" + std::to_string(p.n)); });
    auto b = bus.listen<Ping>([&](const Ping& p) { heard.push_back("b" + std::to_string(p.n)); });
    auto c = bus.listen([&](const Pong& p) { heard.push_back(p.text); });  // the type read off the lambda
    bus.send(Ping{1});
    bus.send(Pong{"pong"});
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "pong"}));
}

TEST(EventBus, NestedSendsRunToCompletionInsideTheOuterOne) {
    EventBus bus;
    std::vector<std::string> heard;
    auto a = bus.listen<Ping>([&](const Ping& p) {
        heard.push_back("ping" + std::to_string(p.n));
        // The inner send reaches both listeners before this one goes on, so b hears 2 before it
        // hears 1. An event queued for later would give ping1, after1, b1 first.
        if (p.n < 2) bus.send(Ping{p.n + 1});
        heard.push_back("after" + std::to_string(p.n));
    });
    auto b = bus.listen<Ping>([&](const Ping& p) { heard.push_back("b" + std::to_string(p.n)); });
    bus.send(Ping{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"ping1", "ping2", "after2", "b2", "after1", "b1"}));
}

TEST(EventBus, ListenersComingAndGoingDuringADispatch) {
    EventBus bus;
    std::vector<std::string> heard;
    // Declared before the listeners so that the first one can reset and fill them while it runs.
    std::optional<Subscription> self, victim, late;
    self = bus.listen<Ping>([&](const Ping&) {
        heard.push_back("self");
        // The bus has to keep the running function alive until it returns, since the lines below
        // still use its captures.
        self.reset();    // destroys the very function that is running
        victim.reset();  // a later listener of the same event: hears nothing more
        // A listener added during a dispatch waits for the next send, so late is missing from the
        // first result and present in the second.
        late = bus.listen<Ping>([&](const Ping&) { heard.push_back("late"); });
    });
    victim = bus.listen<Ping>([&](const Ping&) { heard.push_back("victim"); });
    bus.send(Ping{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"self"}));
    bus.send(Ping{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "late"}));
}

TEST(EventBus, OwnedListenersEndWithTheirOwner) {
    EventBus bus;
    int heard = 0;
    {
        Lifetime screen;
        bus.listen<Ping>([&](const Ping&) { ++heard; }, screen);
        bus.send(Ping{1});
        Lifetime dead;
        dead.end();
        // Adds 100 so that a single wrong call could not be mistaken for a normal one. The
        // expected 2 comes from the screen's listener hearing pings 1 and 2.
        bus.listen<Ping>([&](const Ping&) { heard += 100; }, dead);  // never heard
        bus.send(Ping{2});
    }
    bus.send(Ping{3});
    EXPECT_EQ(heard, 2);
    // Ended listeners are gone from the count too, not just silent.
    EXPECT_EQ(bus.listenerCount(), 0u);
}

// A screen shown over and over, listening for an event that never comes while it is up: what its
// ended listeners hold is let go as new ones come, not kept until the event is next sent.
TEST(EventBus, EndedListenersOfAnEventNotSentDoNotPileUp) {
    EventBus bus;
    const auto held = std::make_shared<int>(0);
    for (int shown = 0; shown < 100; ++shown) {
        Lifetime screen;
        bus.listen<Ping>([held](const Ping&) {}, screen);
    }
    // This last registration clears out what the hundredth screen left behind. Only the test's own
    // pointer then remains, so the use count is 1.
    bus.listen<Ping>([](const Ping&) {}, Lifetime());
    EXPECT_EQ(held.use_count(), 1) << "no ended listener still holds what it captured";
}

TEST(EventBus, AnOwnerEndedByAnEarlierListenerSilencesItsOwnAtOnce) {
    EventBus bus;
    Lifetime attempt;
    std::vector<std::string> heard;
    auto first = bus.listen<Ping>([&](const Ping&) {
        heard.push_back("first");
        attempt.end();
    });
    // Still registered when the dispatch starts, so the owner must be checked right before each
    // call and not once at the start of the send.
    bus.listen<Ping>([&](const Ping&) { heard.push_back("owned"); }, attempt);
    bus.send(Ping{1});
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST(Subscription, MayOutliveItsBusAndMovesOwnership) {
    Subscription kept;
    {
        EventBus bus;
        int heard = 0;
        Subscription s = bus.listen<Ping>([&](const Ping&) { ++heard; });
        kept = std::move(s);
        // A moved-from subscription is empty, so its destruction at the end of this block does not
        // end the listener that kept now holds.
        EXPECT_FALSE(s);
        bus.send(Ping{1});
        EXPECT_EQ(heard, 1);
        EXPECT_TRUE(kept);
    }
    // The bus is gone here, and the subscription reports itself as ended instead of pointing at
    // it.
    EXPECT_FALSE(kept);
    kept.reset();  // must not reach the destroyed bus
}

}  // namespace
