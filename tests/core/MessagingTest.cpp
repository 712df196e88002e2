/*
 * Checks how messages travel between models and how containers keep their children. A Probe
 * dispatches PING or PONG, its own listeners run first, and a bubbling message then goes on to its
 * parent and to extra handlers; containers can also pass a message down to their children.
 * Handlers write to a shared journal, so the tests compare both who was reached and in what order.
 * Much of the checking concerns changes made during a walk: listeners removed, senders disposed
 * and children taken out while a message or a removal is under way.
 */
#include "core/mvc/hierarchy/HierarchyObject.hpp"
#include "core/mvc/model/Model.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Static constexpr members are inline, so each type has one address in the program. The nested
// dispatch test relies on this when it compares addresses.
struct TestMessage {
    static constexpr MessageType PING{"PING"};
    static constexpr MessageType PONG{"PONG"};
};

class Probe : public AbstractModel {
public:
    // Null by default and not owned. It must be set before a listener that writes to it can run;
    // the tests that register onPing or onPingQuiet set it first.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int added = 0, removed = 0;

    void onPing(IMessage& m) { journal->push_back(label + ":" + std::string(m.type().name())); }
    void onPingQuiet() { journal->push_back(label + ":quiet"); }
    // Sends from the model itself with no data. Passing false keeps the message from bubbling.
    void send(bool bubbles = true) { dispatchMessage(TestMessage::PING, {}, bubbles); }

protected:
    // The two hooks count entries into and departures from a container, so a plain reorder can be
    // told from a real move.
    void addedToHierarchy() override { ++added; }
    void removedFromHierarchy() override { ++removed; }
};

class Container : public ModelContainer {
public:
    std::vector<std::string>* journal = nullptr;
    void onPing() { journal->push_back("container"); }
};

TEST(MessageDispatcher, ListenersHaveIdentityAndRunInOrder) {
    std::vector<std::string> journal;
    auto a = std::make_shared<Probe>();
    a->journal = &journal;
    a->label = "a";
    a->addMessageListener(TestMessage::PING, a.get(), &Probe::onPing);
    // Adding the same object and method again has no effect: one send writes "a:PING" once. A
    // different method of the same object is a separate listener.
    a->addMessageListener(TestMessage::PING, a.get(), &Probe::onPing);
    a->addMessageListener(TestMessage::PING, a.get(), &Probe::onPingQuiet);
    a->send();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:PING", "a:quiet"}));
    a->removeMessageListener(TestMessage::PING, a.get(), &Probe::onPing);
    // Nothing was registered for PONG, and removing it does nothing.
    a->removeMessageListener(TestMessage::PONG, a.get(), &Probe::onPing);
    journal.clear();
    a->send();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:quiet"}));
    a->removeMessageListener(TestMessage::PING, a.get(), &Probe::onPingQuiet);
    EXPECT_FALSE(a->hasMessageListener(TestMessage::PING));
}

TEST(MessageDispatcher, ListenerRemovingTheNextOneOrDisposingTheSender) {
    auto a = std::make_shared<Probe>();
    std::vector<int> calls;
    // Captured by reference, because the first listener is added before the second one's token
    // exists. By the time the message is sent it holds the real token.
    ListenerToken second = 0;
    a->addMessageListener(TestMessage::PING, [&](IMessage&) {
        calls.push_back(1);
        a->removeMessageListener(second);
    });
    second = a->addMessageListener(TestMessage::PING, [&](IMessage&) { calls.push_back(2); });
    a->addMessageListener(TestMessage::PING, [&](IMessage&) { calls.push_back(3); });
    a->send();
    EXPECT_EQ(calls, (std::vector<int>{1, 3})) << "a removed listener is skipped, the one after it is not";

    auto b = std::make_shared<Probe>();
    auto parent = std::make_shared<Container>();
    std::vector<std::string> journal;
    parent->journal = &journal;
    parent->addMessageListener(TestMessage::PING, parent.get(), &Container::onPing);
    parent->add(b);
    int after = 0;
    // The sender disposes itself inside its own listener. That ends the walk at once: the next
    // listener is not called and the parent hears nothing. The model can be disposed just once, so
    // the explicit call at the end throws.
    b->addMessageListener(TestMessage::PING, [&](IMessage&) { b->dispose(); });
    b->addMessageListener(TestMessage::PING, [&](IMessage&) { ++after; });
    b->send();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(journal.empty()) << "a disposed sender's message does not bubble";
    EXPECT_THROW(b->dispose(), std::logic_error);
}

TEST(MessageDispatcher, NestedDispatchGetsItsOwnRecord) {
    auto a = std::make_shared<Probe>();
    auto parent = std::make_shared<Container>();
    parent->add(a);
    std::vector<std::string> seen;
    // While this listener handles PING it makes the same sender dispatch PONG. The check after the
    // inner call shows that m still describes PING, so the inner dispatch did not overwrite it.
    parent->addMessageListener(TestMessage::PING, [&](IMessage& m) {
        seen.push_back("outer target ok: " + std::to_string(m.target() == a.get()));
        a->dispatchMessage(TestMessage::PONG, Value(1), true);
        seen.push_back("outer still PING: " + std::to_string(&m.type() == &TestMessage::PING));
    });
    parent->addMessageListener(TestMessage::PONG, [&](IMessage& m) { seen.push_back("inner " + m.data().describe()); });
    a->send();
    EXPECT_EQ(seen, (std::vector<std::string>{"outer target ok: 1", "inner 1", "outer still PING: 1"}));
}

TEST(MessageDispatcher, ExtraHandlersHearBubblingMessagesOnly) {
    auto a = std::make_shared<Probe>();
    auto extra = std::make_shared<Probe>();
    std::vector<std::string> journal;
    extra->journal = &journal;
    extra->label = "extra";
    extra->addMessageListener(TestMessage::PING, extra.get(), &Probe::onPing);
    a->registerExtraMessageHandler(*extra);
    a->send(false);
    EXPECT_TRUE(journal.empty());
    a->send(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"extra:PING"}));
}

TEST(Hierarchy, AddMoveAndRemoveRunTheHooks) {
    auto first = std::make_shared<ModelContainer>();
    auto second = std::make_shared<ModelContainer>();
    auto child = std::make_shared<Probe>();
    first->add(child);
    // Adding a child to the container it is already in does not run the hook again.
    first->add(child);
    EXPECT_EQ(child->added, 1);
    // The container holds one child, so index 5 is beyond its end and the add throws.
    EXPECT_THROW(first->add(std::make_shared<Probe>(), 5), std::out_of_range);
    // Adding to a second container takes the child out of the first, which runs one removal hook
    // and another addition hook.
    second->add(child);
    EXPECT_FALSE(first->contains(*child));
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_EQ(child->removed, 1);
    EXPECT_EQ(child->added, 2);
    second->remove(*child, true);
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(child->removed, 1) << "removal with disposal runs no hook";
}

// Adding a listed child again moves it where an index says, else leaves it; a child disposed while listed is
// still listed once.
TEST(Hierarchy, EachChildIsListedOnceInOrder) {
    auto container = std::make_shared<ModelContainer>();
    std::vector<std::shared_ptr<Probe>> probes;
    for (const char* name : {"a", "b", "c"}) {
        probes.push_back(std::make_shared<Probe>());
        probes.back()->label = name;
    }
    auto order = [&] {
        std::string labels;
        for (const auto& child : container->children())
            labels += static_cast<const Probe&>(*child).label;
        return labels;
    };
    for (const auto& p : probes)
        container->add(p);
    const struct {
        int child, index;
        // Starting from abc, index -1 leaves b in place. Moving a to 2 gives bca, since the index
        // counts places once the child has been taken out: bc, then a at the end. Moving c to 0
        // gives cba, b is already at 1, and moving a to 0 gives acb.
        const char* order;
    } steps[] = {{1, -1, "abc"}, {0, 2, "bca"}, {2, 0, "cba"}, {1, 1, "cba"}, {0, 0, "acb"}};
    for (const auto& step : steps) {
        container->add(probes[step.child], step.index);
        EXPECT_EQ(order(), step.order) << step.child << " at " << step.index;
    }
    // Five further adds within the same container ran no hook.
    for (const auto& p : probes)
        EXPECT_EQ(p->added, 1);

    auto other = std::make_shared<ModelContainer>();
    // Disposing c directly does not take it off the list. It can still be left in place, moved by
    // index and removed like the others.
    probes[2]->dispose();
    EXPECT_TRUE(container->contains(*probes[2]));
    EXPECT_FALSE(other->contains(*probes[2]));
    container->add(probes[2]);
    EXPECT_EQ(order(), "acb");
    container->add(probes[2], 0);
    EXPECT_EQ(order(), "cab");
    container->remove(*probes[2]);
    EXPECT_EQ(order(), "ab");
    EXPECT_FALSE(container->contains(*probes[2]));
    other->add(probes[0]);
    EXPECT_EQ(order(), "b");
    EXPECT_TRUE(other->contains(*probes[0]));
    EXPECT_FALSE(container->contains(*probes[0]));
}

TEST(Hierarchy, ForwardingSkipsTheSenderAndChildrenRemovedMidWalk) {
    std::vector<std::string> journal;
    auto container = std::make_shared<ModelContainer>();
    std::vector<std::shared_ptr<Probe>> probes;
    for (const char* name : {"a", "b", "c"}) {
        auto p = std::make_shared<Probe>();
        p->journal = &journal;
        p->label = name;
        p->addMessageListener(TestMessage::PING, p.get(), &Probe::onPing);
        container->add(p);
        probes.push_back(p);
    }
    // b's second listener takes c out while the message is being passed along, so c must not hear
    // it. With a skipped as the sender, b alone writes to the journal.
    probes[1]->addMessageListener(TestMessage::PING, [&](IMessage&) { container->remove(*probes[2]); });
    Message m(TestMessage::PING, {}, false, probes[0].get());
    m.setCurrentTarget(probes[0].get()); // the message came through a
    container->dispatchMessageToChildren(m);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:PING"}));
}

// Removing all lets the children go in order, one at a time: each one's hook sees the rest still listed, a message
// passed down meanwhile reaches only those, and a child a hook lets go of first is not let go of again.
TEST(Hierarchy, RemovingAllLetsEachChildGoInOrderWhileTheRestStayListed) {
    class Leaving final : public AbstractModel {
    public:
        std::function<void()> onLeave;
        // removeAll(true) reaches a child through dispose and removeAll(false) through the removal
        // hook. Calling onLeave from both gives the two runs the same journal.
        void dispose() override {
            if (onLeave) onLeave();
            AbstractModel::dispose();
        }

    protected:
        void removedFromHierarchy() override {
            if (onLeave) onLeave();
        }
    };
    for (const bool dispose : {false, true}) {
        std::vector<std::string> journal;
        auto container = std::make_shared<ModelContainer>();
        std::vector<std::shared_ptr<Leaving>> children;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            auto child = std::make_shared<Leaving>();
            child->addMessageListener(TestMessage::PING,
                                      [&journal, name](IMessage&) { journal.push_back(std::string(name) + " hears"); });
            // The callback keeps a raw pointer, since a shared one stored in the child's own
            // member would keep the child alive for ever. If the child were still listed when
            // called, the entry would end in " with it".
            child->onLeave = [&journal, &container, raw = child.get(), name] {
                journal.push_back(std::string(name) + " leaves, " + std::to_string(container->numChildren()) +
                                  " listed" + (container->contains(*raw) ? " with it" : ""));
            };
            container->add(child);
            children.push_back(child);
        }
        // b tells the others, then lets d go before c's turn.
        children[1]->onLeave = [&] {
            journal.push_back("b leaves, " + std::to_string(container->numChildren()) + " listed");
            Message m(TestMessage::PING, {}, false, children[1].get());
            container->dispatchMessageToChildren(m);
            container->remove(*children[3], dispose);
        };
        container->removeAll(dispose);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"a leaves, 4 listed", "b leaves, 3 listed", "c hears", "d hears", "e hears",
                                            "d leaves, 2 listed", "c leaves, 1 listed", "e leaves, 0 listed"}))
            << (dispose ? "disposing" : "keeping");
        EXPECT_EQ(container->numChildren(), 0);
        for (const auto& child : children) {
            EXPECT_EQ(child->parent(), nullptr);
            EXPECT_EQ(child->isDisposed(), dispose);
        }
    }
}

} // namespace
} // namespace mrv
