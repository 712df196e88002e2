#include "platform/display/EventDispatcher.hpp"

#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mrv {
namespace {

TEST(EventDispatcher, PrioritiesThenOrderOfAdditionAndStopAtOnce) {
    EventDispatcher d;
    std::string heard;
    auto a = d.on("k", [&](Event&) { heard += "a"; });
    auto b = d.on(
        "k", [&](Event&) { heard += "b"; }, 700);
    auto c = d.on(
        "k", [&](Event&) { heard += "c"; }, 500);
    auto e = d.on("k", [&](Event&) { heard += "e"; });
    auto other = d.on("other", [&](Event&) { heard += "x"; });
    d.dispatch("k");
    EXPECT_EQ(heard, "bcae");

    heard.clear();
    auto stopper = d.on(
        "k",
        [&](Event& ev) {
            heard += "s";
            ev.stopImmediatePropagation();
        },
        600);
    d.dispatch("k");
    EXPECT_EQ(heard, "bs");
}

TEST(EventDispatcher, HandlesOwnListeners) {
    EventDispatcher d;
    int n = 0;
    {
        auto l = d.on("t", [&](Event&) { ++n; });
        EXPECT_TRUE(l.isActive());
        Listener moved = std::move(l);
        EXPECT_FALSE(l.isActive());
        d.dispatch("t");
    }
    d.dispatch("t");
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(d.hasListeners("t"));
    // A handle outliving its dispatcher is harmless.
    auto d2 = std::make_unique<EventDispatcher>();
    auto late = d2->on("t", [](Event&) {});
    d2.reset();
    EXPECT_FALSE(late.isActive());
    late.reset();
}

TEST(EventDispatcher, SurvivesMutationDuringDispatch) {
    auto d = std::make_unique<EventDispatcher>();
    std::string heard;
    Listener second, added;
    auto first = d->on("t", [&](Event&) {
        heard += "1";
        second.reset(); // removing a later listener: it is not called
        added = d->on("t", [&](Event&) { heard += "+"; });
    });
    second = d->on("t", [&](Event&) { heard += "2"; });
    auto third = d->on("t", [&](Event&) { heard += "3"; });
    d->dispatch("t");
    EXPECT_EQ(heard, "13"); // the listener added meanwhile hears the next dispatch
    heard.clear();
    first.reset();
    d->dispatch("t");
    EXPECT_EQ(heard, "3+");

    // One listener clears the table, another destroys the sender: the rest is skipped safely.
    heard.clear();
    auto clearer = d->on("c", [&](Event&) {
        heard += "c";
        d->removeAllListeners();
    });
    auto never = d->on("c", [&](Event&) { heard += "!"; });
    d->dispatch("c");
    EXPECT_EQ(heard, "c");
    EXPECT_FALSE(never.isActive());

    auto killer = d->on("k", [&](Event&) { d.reset(); });
    auto after = d->on("k", [&](Event&) { heard += "after"; });
    d->dispatch("k");
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(heard, "c");
}

TEST(EventDispatcher, ReentrantDispatchAndTypedListeners) {
    struct Ping : Event {
        explicit Ping(int v)
            : Event("ping")
            , value(v) {}
        int value;
    };
    EventDispatcher d;
    std::vector<int> seen;
    auto l = d.on<Ping>("ping", [&](Ping& p) {
        seen.push_back(p.value);
        if (p.value < 3) {
            Ping next(p.value + 1);
            d.dispatch(next);
        }
    });
    Ping p(1);
    d.dispatch(p);
    d.dispatch("ping"); // a plain event of the type is skipped by the typed listener
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p.target(), &d);
}

// Most display objects are never listened to: they cost no listener table, and every operation works on one
// that has none until a listener comes.
TEST(EventDispatcher, NoTableUntilTheFirstListener) {
    std::unique_ptr<EventDispatcher> d;
    {
        test::AllocationCounter counter;
        d = std::make_unique<EventDispatcher>();
        Event e("k");
        d->dispatch(e);
        d->dispatch("k");
        EXPECT_FALSE(d->hasListeners("k"));
        d->removeListeners("k");
        d->removeAllListeners();
        EXPECT_EQ(counter.count(), 1); // the dispatcher itself
        EXPECT_EQ(e.target(), d.get());
        EXPECT_EQ(e.currentTarget(), d.get());
    }
    int heard = 0;
    auto l = d->on("k", [&](Event&) { ++heard; });
    d->dispatch("k");
    EXPECT_EQ(heard, 1);
    d->removeAllListeners();
    EXPECT_FALSE(l.isActive());
    d->dispatch("k");
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace mrv
