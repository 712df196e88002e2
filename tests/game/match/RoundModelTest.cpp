// The round and sub-round models: states from a record, the clock that only `secondsLeft` moves, the start time,
// winners, and the message types that tell the two models apart. The event feed relays its latest entry.
#include "game/models/round/RoundModel.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "platform/runtime/Clock.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// The clock is declared before the two models, so it is destroyed after them, and TearDown clears
// the factory while the clock it refers to still exists.
struct RoundModelTest : testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    ManualClock clock;
    std::shared_ptr<RoundModel> round;
    std::shared_ptr<SubRoundModel> sub;
    int roundChanges = 0, subChanges = 0, resets = 0;

    void SetUp() override {
        factory->mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(clock)));
        round = factory->get<RoundModel>();
        sub = factory->get<SubRoundModel>();
        round->addMessageListener(RoundModelMessage::STATE_CHANGED, [this](IMessage&) { ++roundChanges; });
        round->addMessageListener(RoundModelMessage::RESETED, [this](IMessage&) { ++resets; });
        // The sub-round is listened to for the round's own message type as well, and it raises the
        // same counter. If a sub-round ever sent that type, roundChanges would go up and the last
        // test here would notice.
        sub->addMessageListener(RoundModelMessage::STATE_CHANGED, [this](IMessage&) { ++roundChanges; });
        sub->addMessageListener(SubRoundModelMessage::STATE_CHANGED, [this](IMessage&) { ++subChanges; });
    }
    void TearDown() override { factory->clear(); }
};

TEST_F(RoundModelTest, TheRecordGivesTheStartingState) {
    struct Case {
        bool started, contest;
        const RoundState* expected;
    };
    // The contest flag only matters while the record is not started: it picks WARM_UP over
    // UNDEFINED. A started record gives STARTED with either flag.
    for (const Case& c : {Case{true, false, &RoundState::STARTED}, Case{true, true, &RoundState::STARTED},
                          Case{false, true, &RoundState::WARM_UP}, Case{false, false, &RoundState::UNDEFINED}}) {
        auto model = factory->get<RoundModel>();
        model->setData(RoundVo(Json{{"started", c.started}, {"timeLimit", 60}}), c.contest);
        EXPECT_EQ(model->currentState(), c.expected) << c.started << c.contest;
    }
}

TEST_F(RoundModelTest, SecondsLeftMovesTheClockInWholeSecondsAndNeverGoesBelowZero) {
    round->setData(RoundVo(Json{{"timeLimit", 10}, {"timePassed", 2}, {"scoreLimit", 5}}));
    EXPECT_EQ(round->limitType(), RoundLimitType::TIME);
    // A limit of 10 with 2 passed leaves 8. The 999 ms do not make a whole second but must not be
    // lost: with the next 4001 ms they make exactly 5 s, so 3 are left.
    clock.advanceMs(999);
    EXPECT_EQ(round->secondsLeft(), 8) << "within the same whole second nothing is added";
    clock.advanceMs(4001);
    EXPECT_EQ(round->secondsLeft(), 3);
    clock.advanceMs(20000);
    EXPECT_EQ(round->secondsLeft(), 0);
    // 2 s from the record plus 25 s on the clock. Only secondsLeft stops at zero; timePassed keeps
    // the true sum.
    EXPECT_EQ(round->timePassed(), 27) << "the time passed grows past the limit";
    round->reset();
    EXPECT_EQ(round->timePassed(), 0);
    EXPECT_EQ(resets, 1);

    // Without a time limit the model reports SCORE as its limit type, and secondsLeft has to
    // answer 0 instead of a negative number.
    round->setTimeLimit(0);
    EXPECT_EQ(round->limitType(), RoundLimitType::SCORE);
    EXPECT_EQ(round->secondsLeft(), 0);
}

TEST_F(RoundModelTest, StateChangesAreAnnouncedOnceAndTheFirstStartTimeIsKept) {
    EXPECT_EQ(round->durationSec(), 0);
    round->setCurrentState(&RoundState::STARTED);
    clock.advanceMs(3500);
    // Setting the state it already has must neither send a message nor renew the start time. Had
    // the start moved here, the duration would read 0; it reads 3, the whole seconds of 3500 ms.
    round->setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(roundChanges, 1);
    EXPECT_EQ(round->durationSec(), 3);
    round->setCurrentState(&RoundState::FINISHED);
    EXPECT_EQ(round->prevState(), &RoundState::STARTED);
    EXPECT_EQ(roundChanges, 2);

    sub->setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(subChanges, 1);
    EXPECT_EQ(roundChanges, 2) << "a sub-round speaks only its own messages";
}

TEST(MapConsoleModelTest, ListenersReadTheEntryThatWasJustAdded) {
    auto factory = std::make_shared<AppFactory>();
    factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory), "modelFactory");
    auto feed = factory->get<MapConsoleModel>();
    // Before the first entry the feed still returns a model, but its type is null, so a reader has
    // to test the type before using it.
    EXPECT_EQ(feed->lastMessageModel().type(), nullptr);
    std::vector<std::string> seen;
    feed->addMessageListener(MapConsoleModelMessage::ITEM_ADDED, [&](IMessage&) {
        // The listener asks the feed rather than the message, so the feed must store the new entry
        // before it announces it. Otherwise the first call would meet the null type.
        const auto& entry = feed->lastMessageModel();
        seen.push_back(std::string(entry.type()->name()) + ":" + (entry.data() ? entry.data()->value("nick", "") : ""));
    });
    // The kill record has no "nick", so the listener's fallback gives an empty name and the line
    // reads "KILL:".
    Json joined{{"nick", "ann"}}, kill{{"killerNick", "bo"}, {"victimNick", "cy"}};
    feed->addMessage(MapConsoleMessageType::USER_JOINED, &joined);
    feed->addMessage(MapConsoleMessageType::KILL, &kill);
    EXPECT_EQ(seen, (std::vector<std::string>{"USER_JOINED:ann", "KILL:"}));
    EXPECT_EQ(feed->lastMessageModel().type(), &MapConsoleMessageType::KILL);
    factory->clear();
}

} // namespace
} // namespace mrv
