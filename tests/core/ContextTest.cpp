/*
 * Exercises a context as a table from messages to commands: which rows run, what guards and data
 * do to them, how messages travel between models, views and nested contexts, and what disposal
 * stops. The commands write lines into one shared journal, and most tests compare that journal
 * with the exact runs they expect, order included. Each test gets a new factory and a context
 * taken from it. Commands and guards receive their fields by injection, from the factory and from
 * the data of the run.
 */
#include "core/mvc/command/Command.hpp"
#include "core/mvc/context/AbstractContext.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace mrv {
namespace {

struct Msg {
    static constexpr MessageType GO{"GO"};
    static constexpr MessageType OTHER{"OTHER"};
};

// One list for the whole process, since the factory makes the commands and a test has no other
// handle on their runs. SetUp() empties it, and tests with several phases clear it themselves.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Asks for the same "count" under four number types, so a test can see which fields a datum
// reaches; the others fall back to their defaults. Only word and count show up in the journal.
class RecordCommand final : public AbstractCommand {
public:
    Autowired<std::string> word{this, "word", orElse(std::string("-"))};
    Autowired<int> count{this, "count", orElse(0)};
    Autowired<double> ratio{this, "count", orElse(0.0)};
    Autowired<unsigned> unsignedCount{this, "count", orElse(0u)};
    Autowired<WholeOrReal> either{this, "count", orElse(0.0)};
    void execute() override { journal().push_back("record " + *word + " " + std::to_string(*count)); }
};

class SecondCommand final : public AbstractCommand {
public:
    void execute() override { journal().push_back("second"); }
};

class ThrowingCommand final : public AbstractCommand {
public:
    Autowired<std::string> word{this, "word", orElse(std::string())};
    void execute() override { throw std::runtime_error("boom"); }
};

class TestContext;
// A plain pointer that owns nothing. A test must set it before DisposeContextCommand runs, because
// that command uses it without a check.
TestContext*& contextToEnd() {
    static TestContext* c = nullptr;
    return c;
}

/// Ends the context whose table runs it, as leaving a map ends the game context.
class DisposeContextCommand final : public AbstractCommand {
public:
    void execute() override;
};

/// Needs its word: a run without one fails the injection.
class NeedsWordCommand final : public AbstractCommand {
public:
    Autowired<std::string> word{this, "word"};
    // Noted apart from the run, so the journal can tell a command that was made from one that also
    // ran.
    void init() override { journal().push_back("made"); }
    void execute() override { journal().push_back("needs " + *word); }
};

// The empty default turns a missing word into a refusal instead of a failed injection.
class WordIsYesGuards : public AbstractGuards {
public:
    Autowired<std::string> word{this, "word", orElse(std::string())};
    bool allows() const override { return *word == "yes"; }
};

/// Another answer under the same guards' key, where the factory maps it in place of the pooled one.
class WordIsNoGuards final : public WordIsYesGuards {
public:
    bool allows() const override { return *word == "no"; }
};

class TestContext final : public AbstractContext {
public:
    using AbstractContext::AbstractContext;
};

// Defined down here because it needs the complete TestContext. It writes its line before
// disposing, so the journal shows that the command was reached.
void DisposeContextCommand::execute() {
    journal().push_back("dispose");
    contextToEnd()->dispose();
}

// Offers notify() to the tests as a public call, to send a message from the model side.
class Sender : public AbstractModel {
public:
    void send(const MessageType& t, Value data = {}) { notify(t, std::move(data)); }
};

// Both ends of a view in one: it counts the messages its handler hears and can send its own.
class Listener : public AbstractView {
public:
    int heard = 0;
    void onGo() { ++heard; }
    void send(const MessageType& t) { notify(t); }
};

/// Reads no data, only whether the factory maps a sender.
class SenderMappedGuards final : public AbstractGuards {
public:
    Autowired<Sender> sender{this, orElse()};
    bool allows() const override { return sender.get() != nullptr; }
};

/// Reads an unnamed text, which a datum of an empty key is.
class UnnamedTextIsYesGuards final : public AbstractGuards {
public:
    Autowired<std::string> text{this, orElse(std::string())};
    bool allows() const override { return *text == "yes"; }
};

// The factory is mapped as IAppFactory before the context is taken from it. Merging is switched
// on, so a run sees the row's data and the message's data together. TearDown() clears only this
// factory; tests that make more of them clear those at their end.
struct ContextFixture : testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<TestContext> context;
    void SetUp() override {
        journal().clear();
        factory->mapObject<IAppFactory>(factory);
        context = factory->get<TestContext>();
        context->setMergeMessageDataAndMappingData(true);
    }
    void TearDown() override { factory->clear(); }
};

TEST_F(ContextFixture, GuardedRowsRunInOrderAndStopAfterTheFirstThatRuns) {
    // The message brings count 3 and each row brings its own word, hence "record yes 3" and
    // "record no 3". The guard sees the merged data too, which is where it finds its "yes".
    context->map(Msg::GO, classKey<RecordCommand>(), Json{{"word", "yes"}}).addGuards<WordIsYesGuards>();
    context->map(Msg::GO, classKey<RecordCommand>(), Json{{"word", "no"}}, false, true);
    // Must stay out of the journal: the run ends with the row before it, which was mapped with
    // true as its last argument.
    context->map(Msg::GO, classKey<SecondCommand>());
    auto sender = std::make_shared<Sender>();
    context->addModel(sender);
    sender->send(Msg::GO, Json{{"count", 3}});
    EXPECT_EQ(journal(), (std::vector<std::string>{"record yes 3", "record no 3"}));
}

TEST_F(ContextFixture, SecondUnguardedRowOfTheSameCommandIsDropped) {
    context->map(Msg::GO, classKey<RecordCommand>());
    // The first row has no guards, so this one is dropped although guards are added to it
    // afterwards. The message below therefore records only once, with the defaults "-" and 0.
    context->map(Msg::GO, classKey<RecordCommand>()).addGuards<WordIsYesGuards>();
    context->executeCommand(classKey<SecondCommand>());
    Message m(Msg::GO, {}, false, context.get());
    context->tryToExecuteCommand(m);
    EXPECT_EQ(journal(), (std::vector<std::string>{"second", "record - 0"}));

    // A dropped row is not kept: its data goes once the next one is dropped.
    auto first = std::make_shared<Listener>();
    std::weak_ptr<Listener> firstData = first;
    // The move leaves the test without a reference of its own, so the weak pointer expires as soon
    // as the context lets go of the row's data.
    context->map(Msg::GO, classKey<RecordCommand>(), Value::of(std::move(first)));
    context->map(Msg::GO, classKey<RecordCommand>(), Json{{"word", "again"}});
    EXPECT_TRUE(firstData.expired());
}

TEST_F(ContextFixture, RefusedCommandIsNeitherMadeNorInjected) {
    // Without a word the guard refuses; the command, which requires one, must not be made for that run.
    const TypeList yes{classKey<WordIsYesGuards>()};
    // The word defaults to empty for the guard, which refuses. Had the command been made anyway,
    // the journal would hold "made" or the missing word would have raised an error.
    EXPECT_FALSE(context->executeCommand(classKey<NeedsWordCommand>(), {}, &yes));
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(context->executeCommand(classKey<NeedsWordCommand>(), Json{{"word", "yes"}}, &yes));
    EXPECT_EQ(journal(), (std::vector<std::string>{"made", "needs yes"}));
}

// The cases build on each other and must keep their order: the sender mapped in the third is still
// there in the fourth and goes away in the fifth. The last case shows that the "yes" of an earlier
// run does not linger in the guards.
TEST_F(ContextFixture, GuardsAnswerFromTheFactoryAndTheDataAsTheyStandAtEachCheck) {
    const TypeList mapped{classKey<SenderMappedGuards>()}, unnamedText{classKey<UnnamedTextIsYesGuards>()};
    struct Case {
        const char* what;
        std::function<void()> before;
        Json data;
        // Guards that have to allow the run and guards that have to refuse it; null leaves that
        // condition out.
        const TypeList* mustAllow;
        const TypeList* mustRefuse;
        bool runs;
    };
    const auto sender = std::make_shared<Sender>();
    const Case cases[] = {
        {"no sender mapped", [] {}, Json{{"word", "yes"}}, &mapped, nullptr, false},
        {"no sender, refusal wanted", [] {}, Json(), nullptr, &mapped, true},
        {"sender mapped", [&] { factory->mapObject<Sender>(sender); }, Json(), &mapped, nullptr, true},
        {"sender mapped, refusal wanted", [] {}, Json(), nullptr, &mapped, false},
        {"sender unmapped again", [&] { factory->unmapValue(classKey<Sender>()); }, Json(), &mapped, nullptr, false},
        {"an empty key's yes", [] {}, Json{{"", "yes"}}, &unnamedText, nullptr, true},
        {"an empty key's no", [] {}, Json{{"", "no"}}, &unnamedText, nullptr, false},
        {"no datum after the yes", [] {}, Json(), &unnamedText, nullptr, false},
    };
    for (const Case& c : cases) {
        c.before();
        // Cleared for each case, so that the size below counts this run alone.
        journal().clear();
        EXPECT_EQ(context->executeCommand(classKey<SecondCommand>(), c.data, c.mustAllow, c.mustRefuse), c.runs)
            << c.what;
        EXPECT_EQ(journal().size(), c.runs ? 1u : 0u) << c.what;
    }
}

// The word is "no" in the first three checks, so the answer depends only on which instance is
// asked: WordIsYesGuards refuses, the mapped WordIsNoGuards allows, and after unmapping the
// refusal returns. Once the singleton is removed as well, a new instance has to be made and
// injected, and it allows the "yes".
TEST_F(ContextFixture, GuardsAreAskedThroughTheInstanceTheFactoryHoldsAtEachCheck) {
    const TypeList yes{classKey<WordIsYesGuards>()};
    const Json no{{"word", "no"}};
    EXPECT_FALSE(context->executeCommand(classKey<SecondCommand>(), no, &yes)) << "the pooled instance";
    factory->mapObject<WordIsYesGuards>(std::make_shared<WordIsNoGuards>());
    EXPECT_TRUE(context->executeCommand(classKey<SecondCommand>(), no, &yes)) << "the instance mapped in its place";
    factory->unmapValue(classKey<WordIsYesGuards>());
    EXPECT_FALSE(context->executeCommand(classKey<SecondCommand>(), no, &yes)) << "the pooled instance again";
    factory->removeSingleton(classKey<WordIsYesGuards>());
    EXPECT_TRUE(context->executeCommand(classKey<SecondCommand>(), Json{{"word", "yes"}}, &yes)) << "a new one";
}

// The data of a run is available by name while the command is injected. The exception must reach
// the caller, and still no mapping for "word" may stay behind for a later injection to pick up.
TEST_F(ContextFixture, NamedValuesAreGoneAfterTheRunEvenWhenItThrows) {
    context->map(Msg::GO, classKey<ThrowingCommand>());
    Message m(Msg::GO, Json{{"word", "kept?"}, {"count", 2.5}}, false, context.get());
    EXPECT_THROW(context->tryToExecuteCommand(m), std::runtime_error);
    EXPECT_FALSE(factory->hasValueMappingForType(typeKey<std::string>(), "word"));
}

TEST_F(ContextFixture, ADatumReachesOnlyTheNumberFieldOfItsKind) {
    struct Case {
        Json count;
        int whole;
        double real;
    };
    // Whole numbers in the signed 32-bit range are integers, 2^31 to 2^32 - 1 unsigned, anything else real.
    for (const Case& c : {Case{3, 3, 0.0}, Case{-3, -3, 0.0}, Case{3.0, 3, 0.0}, Case{2.5, 0, 2.5},
                          Case{2147483653.0, 0, 0.0}, Case{-2147483649.0, 0, -2147483649.0}}) {
        context->executeCommand(classKey<RecordCommand>(), Json{{"count", c.count}});
        // The pooled command still holds what the last run injected. As the cases share it, the
        // expected zeros also prove that values of the case before were replaced by the defaults.
        auto record = factory->singleton<RecordCommand>();
        EXPECT_EQ(*record->count, c.whole) << c.count.dump();
        EXPECT_DOUBLE_EQ(*record->ratio, c.real) << c.count.dump();
        EXPECT_EQ(*record->unsignedCount, c.count == 2147483653.0 ? 2147483653u : 0u) << c.count.dump();
        // A field declared both ways takes whole and fractional data, but not an unsigned one.
        EXPECT_DOUBLE_EQ(*record->either, c.count == 2147483653.0 ? 0.0 : c.count.get<double>()) << c.count.dump();
    }
}

TEST_F(ContextFixture, MergeWritesRowKeysIntoTheMessageData) {
    context->map(Msg::GO, classKey<RecordCommand>(), Json{{"word", "row"}});
    // Both sides carry "word" and the row wins, while "count" comes from the message alone. The
    // merge changes the message's own data, as the check after the run shows.
    Message m(Msg::GO, Json{{"word", "message"}, {"count", 1}}, false, context.get());
    context->tryToExecuteCommand(m);
    EXPECT_EQ(journal(), (std::vector<std::string>{"record row 1"}));
    EXPECT_EQ(m.data().asJson()["word"], "row");
    // Message data 0 counts as absent, so the row's data is used alone.
    journal().clear();
    Message zero(Msg::GO, Value(0), false, context.get());
    context->tryToExecuteCommand(zero);
    EXPECT_EQ(journal(), (std::vector<std::string>{"record row 0"}));
}

// By default a model's message reaches the views but not the other models, and a view's message
// reaches the other views. So otherView ends at 2, one from the model and one from the view.
TEST_F(ContextFixture, ForwardingFollowsTheDefaultFlags) {
    auto model = std::make_shared<Sender>();
    auto otherModel = std::make_shared<Sender>();
    auto view = std::make_shared<Listener>();
    auto otherView = std::make_shared<Listener>();
    context->addModel(model);
    context->addModel(otherModel);
    context->addView(view);
    context->addView(otherView);
    int otherModelHeard = 0;
    otherModel->addMessageListener(Msg::GO, [&](IMessage&) { ++otherModelHeard; });
    view->addMessageListener(Msg::GO, view.get(), &Listener::onGo);
    otherView->addMessageListener(Msg::GO, otherView.get(), &Listener::onGo);
    model->send(Msg::GO);
    EXPECT_EQ(otherModelHeard, 0);
    EXPECT_EQ(view->heard, 1);
    view->send(Msg::GO);
    // Its own listener hears it once; the context does not forward it back to the sender.
    EXPECT_EQ(view->heard, 2);
    EXPECT_EQ(otherView->heard, 2);
    EXPECT_EQ(model->parent(), context.get());
}

TEST_F(ContextFixture, ChildContextHearsForwardedMessagesAndStopsBubbling) {
    auto childFactory = std::make_shared<AppFactory>();
    childFactory->mapObject<IAppFactory>(childFactory);
    auto child = childFactory->get<TestContext>();
    context->addModel(child);
    child->map(Msg::GO, classKey<SecondCommand>());
    auto childView = std::make_shared<Listener>();
    child->addView(childView);
    childView->addMessageListener(Msg::GO, childView.get(), &Listener::onGo);
    int parentHeard = 0;
    context->addMessageListener(Msg::GO, [&](IMessage&) { ++parentHeard; });

    // Main-context style forwarding: models to models.
    auto mainFactory = std::make_shared<AppFactory>();
    mainFactory->mapObject<IAppFactory>(mainFactory);
    // With these flags models also hear each other. The child context is added as a model, so this
    // is what lets the sender's message reach its command table and its view.
    mainFactory->mapObject<const ContextConfigVo>(std::make_shared<const ContextConfigVo>(true, true, true, true));
    auto main = mainFactory->get<TestContext>();
    EXPECT_TRUE(main->forwarding().forwardMessageFromModelsToModels);
    main->addModel(child);
    auto sender = std::make_shared<Sender>();
    main->addModel(sender);
    sender->send(Msg::GO);
    EXPECT_EQ(childView->heard, 1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"second"}));

    childView->send(Msg::OTHER);
    EXPECT_EQ(parentHeard, 0);
    childFactory->clear();
    mainFactory->clear();
}

// The child is disposed from inside its own command, while its rows for GO are still being worked
// through. The second row must then be left alone, so the journal holds "dispose" and nothing
// else.
TEST_F(ContextFixture, ACommandThatEndsItsContextStopsTheRowsAfterIt) {
    // Forwarded from a parent, as the main context forwards an answer into the lobby and game contexts.
    auto mainFactory = std::make_shared<AppFactory>();
    mainFactory->mapObject<IAppFactory>(mainFactory);
    mainFactory->mapObject<const ContextConfigVo>(std::make_shared<const ContextConfigVo>(true, true, true, true));
    auto main = mainFactory->get<TestContext>();
    auto childFactory = std::make_shared<AppFactory>();
    childFactory->mapObject<IAppFactory>(childFactory);
    auto child = childFactory->get<TestContext>();
    main->addModel(child);
    child->map(Msg::GO, classKey<DisposeContextCommand>(), {}, false, false);
    child->map(Msg::GO, classKey<SecondCommand>());
    // Set before the message goes out, as the first row's command reads it.
    contextToEnd() = child.get();
    auto sender = std::make_shared<Sender>();
    main->addModel(sender);
    sender->send(Msg::GO);
    EXPECT_EQ(journal(), (std::vector<std::string>{"dispose"}));
    EXPECT_TRUE(child->isDisposed());
    childFactory->clear();
    mainFactory->clear();
}

TEST_F(ContextFixture, DisposedContextRefusesUse) {
    context->dispose();
    EXPECT_THROW(context->numModels(), std::logic_error);
    EXPECT_THROW(context->map(Msg::GO, classKey<SecondCommand>()), std::logic_error);
    // Caught by hand rather than with EXPECT_THROW, because the text of the error is checked too.
    try {
        context->dispose();
        ADD_FAILURE() << "a second dispose must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Object already disposed!");
    }
}

} // namespace
} // namespace mrv
