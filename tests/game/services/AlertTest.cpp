/*
 * Drives the alert commands through a real context and checks what runs, in which order, and
 * whether the alert stays up. A test fills a builder, shows the alert through the show command,
 * then presses buttons by sending one of three test message types that the fixture maps to the
 * outcome and hide commands. The recording commands write to one static journal that outlives a
 * test, so the fixture empties it during set-up. Shown and hidden counts come from listeners on
 * the model.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class OkRecordCommand final : public AbstractAppCommand {
public:
    // Falls back to "-" when no parameter called word arrives, so the journal tells the two cases
    // apart: "ok yes" proves that okParams reached the command by name, "ok -" that there were
    // none.
    Autowired<std::string> word{this, "word", orElse(std::string("-"))};
    void execute() override { journal().push_back("ok " + *word); }
};

class CancelRecordCommand final : public AbstractAppCommand {
public:
    void execute() override { journal().push_back("cancel"); }
};

class CloseRecordCommand final : public AbstractAppCommand {
public:
    void execute() override { journal().push_back("close"); }
};

class AlertTestContext final : public AbstractContext {
public:
    using AbstractContext::AbstractContext;
};

/// A context with the alert model and the main table's three button rows, as the main context has them.
struct AlertFixture : testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<AlertTestContext> context;
    std::shared_ptr<AlertModel> model = std::make_shared<AlertModel>();
    int shown = 0, hidden = 0;

    void SetUp() override {
        journal().clear();
        factory->mapObject<IAppFactory>(factory);
        factory->mapObject<IAlertModel>(model);
        context = factory->get<AlertTestContext>();
        context->setMergeMessageDataAndMappingData(true);
        context->addModel(model);
        // The outcome command stands before the hide command in each row. The OK and cancel rows
        // use hide commands that respect closeOnOk and closeOnCancel; the close row uses the plain
        // one, which hides even when both flags are false.
        context->map1(AlertViewMessageOk(), {classKey<AlertOkCommand>(), classKey<AlertHideOnOkCommand>()}, {}, false,
                      true);
        context->map1(AlertViewMessageCancel(), {classKey<AlertCancelCommand>(), classKey<AlertHideOnCancelCommand>()},
                      {}, false, true);
        context->map1(AlertViewMessageClose(), {classKey<AlertCloseCommand>(), classKey<AlertHideCommand>()}, {}, false,
                      true);
        model->addMessageListener(AlertModelMessage::ALERT_SHOWN, [this](IMessage&) { ++shown; });
        model->addMessageListener(AlertModelMessage::ALERT_HIDDEN, [this](IMessage&) { ++hidden; });
    }
    // SetUp registers the factory in itself, so the mappings are dropped explicitly here.
    void TearDown() override { factory->clear(); }

    // The static local yields the same object on each call, so the row mapped in SetUp and the
    // message built in press refer to one type.
    static const MessageType& AlertViewMessageOk() {
        static constexpr MessageType t{"TEST_OK"};
        return t;
    }
    static const MessageType& AlertViewMessageCancel() {
        static constexpr MessageType t{"TEST_CANCEL"};
        return t;
    }
    static const MessageType& AlertViewMessageClose() {
        static constexpr MessageType t{"TEST_CLOSE"};
        return t;
    }
    // An exception from build() or from the command passes through to the caller, which the
    // EXPECT_THROW checks below depend on.
    void show(const AlertVoBuilder& b) {
        context->executeCommand(classKey<ShowAlertCommand>(), ShowAlertCommand::data(b.build()));
    }
    void press(const MessageType& t) {
        Message m(t, {}, false, context.get());
        context->tryToExecuteCommand(m);
    }
    AlertVoBuilder builder() {
        AlertVoBuilder b;
        b.title = "t";
        // An alert that carries commands is refused without a mapper. Tests that need that refusal
        // start from a bare AlertVoBuilder instead.
        b.commandMapper = context.get();
        return b;
    }
};

TEST_F(AlertFixture, OkRunsFunctionThenCommandsWithParamsAndHides) {
    AlertVoBuilder b = builder();
    b.okFunc = [] { journal().push_back("func"); };
    b.okCommand = classKey<OkRecordCommand>();
    // The list runs after the single command, and both after the function, giving "func", "ok
    // yes", "cancel".
    b.okCommandList = {classKey<CancelRecordCommand>()};
    b.okParams = Json{{"word", "yes"}};
    show(b);
    EXPECT_TRUE(model->isShown());
    press(AlertViewMessageOk());
    EXPECT_EQ(journal(), (std::vector<std::string>{"func", "ok yes", "cancel"}));
    EXPECT_FALSE(model->isShown());
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(context->hasMapping(AlertModelMessage::ALERT_OK)) << "the hide step clears the outcome rows";
    press(AlertViewMessageOk());
    EXPECT_EQ(journal().size(), 3u) << "no alert held: nothing runs";
}

TEST_F(AlertFixture, ButtonsThatKeepTheAlertOpenRunAgain) {
    AlertVoBuilder b = builder();
    b.okCommand = classKey<OkRecordCommand>();
    b.cancelCommand = classKey<CancelRecordCommand>();
    b.closeCommand = classKey<CloseRecordCommand>();
    b.closeOnOk = false;
    b.closeOnCancel = false;
    show(b);
    // With closeOnOk false the outcome rows survive a press: two OK presses and one cancel leave
    // three entries and the alert still up, then close adds the fourth.
    press(AlertViewMessageOk());
    press(AlertViewMessageOk());
    press(AlertViewMessageCancel());
    EXPECT_TRUE(model->isShown());
    press(AlertViewMessageClose());
    EXPECT_EQ(journal(), (std::vector<std::string>{"ok -", "ok -", "cancel", "close"}));
    EXPECT_FALSE(model->isShown()) << "close always hides";
}

TEST_F(AlertFixture, ReplacingAnAlertDropsItsCommands) {
    AlertVoBuilder first = builder();
    first.okCommand = classKey<OkRecordCommand>();
    first.okParams = Json{{"word", "first"}};
    show(first);
    AlertVoBuilder second = builder();
    second.okCommand = classKey<CancelRecordCommand>();
    show(second);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 0) << "a replacement is no hide";
    // Had the first alert's OK row survived the replacement, "ok first" would appear in the
    // journal as well.
    press(AlertViewMessageOk());
    EXPECT_EQ(journal(), (std::vector<std::string>{"cancel"}));
}

/// The alert that an OK command opens in place of the pressed one.
class OpenFollowUpCommand final : public AbstractAppCommand {
public:
    Autowired<ICommandMapper> mapper{this};
    void execute() override {
        AlertVoBuilder b;
        b.title = "follow-up";
        b.okCommand = classKey<CloseRecordCommand>();
        b.commandMapper = mapper.get();
        mapper->executeCommand(classKey<ShowAlertCommand>(), ShowAlertCommand::data(b.build()));
    }
};

TEST_F(AlertFixture, AnAlertOpenedByAButtonStaysOnScreen) {
    AlertVoBuilder b = builder();
    b.okCommand = classKey<OpenFollowUpCommand>();
    show(b);
    // The hide command is mapped after the outcome command, so its turn comes when the model
    // already holds the follow-up. It must leave that one alone, although the pressed alert was
    // set to close on OK.
    press(AlertViewMessageOk());
    ASSERT_TRUE(model->isShown());
    EXPECT_EQ(model->alertVo()->title(), "follow-up");
    press(AlertViewMessageOk());
    EXPECT_EQ(journal(), (std::vector<std::string>{"close"})) << "the follow-up's own command ran, the first's did not";
    EXPECT_FALSE(model->isShown());
}

TEST_F(AlertFixture, CommandsWithoutAMapperAreRefusedAndNothingShows) {
    // A fresh builder on each pass leaves exactly one command set: 0 picks OK, 1 cancel, 2 close.
    for (int which = 0; which < 3; ++which) {
        AlertVoBuilder b;
        (which == 0 ? b.okCommand : which == 1 ? b.cancelCommand : b.closeCommand) = classKey<OkRecordCommand>();
        EXPECT_THROW(show(b), std::invalid_argument) << which;
    }
    // A command list on its own, with no single command beside it, is enough to require a mapper.
    AlertVoBuilder listOnly;
    listOnly.closeCommandList = {classKey<CloseRecordCommand>()};
    EXPECT_THROW(show(listOnly), std::invalid_argument);
    EXPECT_FALSE(model->isShown());
    AlertVoBuilder plain;
    show(plain);
    EXPECT_TRUE(model->isShown()) << "an alert without commands needs no mapper";
    EXPECT_EQ(model->alertVo()->okLabel(), "alert_ok");
}

} // namespace
} // namespace mrv
