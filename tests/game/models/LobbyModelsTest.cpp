/*
 * Checks three groups of lobby models without a game context: the chat, the guided tour and the
 * time-limited offers. Changes are observed through message listeners that count or record, so the
 * tests also fix how often a model speaks and when it must stay silent. The tour is read from the
 * script that ships with the app, while the offers are built by a factory from small JSON lists.
 * Offers depend on two things that must move together, a manual clock and a shared one-second
 * timer. Snapshots are restored from good, partial and broken data, which must never disturb what
 * is still readable.
 */
#include "core/factory/AppFactory.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/enums/WizardStep.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/FakePhoneServices.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace mrv {
namespace {

// --- Chat ---------------------------------------------------------------------------------------------------

/// "m7" and the like, built without a temporary on the left (GCC 12 warns about it at -O3).
std::string label(const char* prefix, int n) {
    std::string text = prefix;
    text += std::to_string(n);
    return text;
}

// The sender's name is derived from the id, so 2 becomes "u2". n is added to the message time in
// milliseconds and gives a series of lines rising times.
std::shared_ptr<ChatUnitModel> chatLine(int userId, const std::string& text, int n = 0) {
    auto unit = std::make_shared<ChatUnitModel>();
    unit->setData(ChatUnitVo(Json{{"user", {{"userId", userId}, {"nickname", label("u", userId)}}},
                                  {"message", text},
                                  {"messageTime", 1767225600000.0 + n}}));
    return unit;
}

std::shared_ptr<ShortUserModel> user(int id) {
    auto entry = std::make_shared<ShortUserModel>();
    // The hat is given explicitly, so none has to be drawn for a missing one and the record is the
    // same on each run.
    entry->setData(ShortUserVo(Json{{"id", id}, {"hatSkinId", 3}}));
    return entry;
}

struct ChatCounts {
    int added = 0, history = 0, removed = 0;
    // The listeners capture this object, so it must stay where it is for as long as the chat can
    // send messages.
    explicit ChatCounts(ChatModel& chat) {
        chat.addMessageListener(ChatModelMessage::MESSAGE_ADDED, [this](IMessage&) { ++added; });
        chat.addMessageListener(ChatModelMessage::HISTORY_UPDATED, [this](IMessage&) { ++history; });
        chat.addMessageListener(ChatModelMessage::USER_REMOVED, [this](IMessage&) { ++removed; });
    }
};

TEST(ChatModel, ListsKeepTheNewestEntriesUpToTheirCaps) {
    ChatModel chat;
    ChatCounts counts(chat);
    std::vector<ChatModel::UnitPtr> history;
    for (int i = 0; i < 50; ++i)
        history.push_back(chatLine(1, label("m", i), i));
    chat.setChatHistory(history);
    // 50 lines against a cap of 40 drop the ten oldest, m0 to m9. The whole history is announced
    // by one HISTORY_UPDATED and not as single additions.
    ASSERT_EQ(chat.unitList().size(), 40u);
    EXPECT_EQ(chat.unitList().front()->message(), "m10");
    EXPECT_EQ(chat.unitList().back()->message(), "m49");
    EXPECT_EQ(counts.history, 1);
    EXPECT_EQ(counts.added, 0);

    chat.addUnit(chatLine(2, "m50"));
    // The list was full, so the new line pushes out the oldest, m10.
    EXPECT_EQ(chat.unitList().front()->message(), "m11");
    EXPECT_EQ(chat.latestChatMessage()->message(), "m50");
    EXPECT_EQ(counts.added, 1);

    // A user listed twice leaves once per push; an unknown id changes nothing.
    for (int id : {5, 6, 5})
        chat.addUser(user(id));
    // The list is 5, 6, 5. Only the first 5 goes, leaving 6, 5, and one removal is announced. The
    // unknown id 42 sends nothing.
    chat.removeUserById(5);
    chat.removeUserById(42);
    ASSERT_EQ(chat.userList().size(), 2u);
    EXPECT_EQ(chat.userList()[0]->id(), 6);
    EXPECT_EQ(chat.userList()[1]->id(), 5);
    EXPECT_EQ(counts.removed, 1);
}

TEST(ChatModel, DirectMessagesNeedAnotherSenderAndTheLiteralMention) {
    // The nickname holds characters that are special in a regular expression, one of them an
    // unclosed bracket. It has to be compared as plain text: read as a pattern, "." would match
    // the X below.
    const std::string nick = "a.b(c";
    struct Case {
        int sender;
        std::string text;
        bool addressed;
    } cases[] = {
        {2, "<i>@a.b(c</i> hi", true},
        {1, "<i>@a.b(c</i> hi", false}, // the player's own line, echoed back
        {2, "<i>@aXb(c</i> hi", false}, // "." is no wildcard
        {2, "<i>@a.b(c</i>hi", false},  // the prefix ends with one blank
        {2, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatModel::isAddressedTo(*chatLine(c.sender, c.text), 1, nick), c.addressed) << c.text;

    ChatModel chat;
    int changes = 0;
    chat.addMessageListener(ChatModelMessage::HAS_DIRECT_MESSAGES_CHANGED, [&](IMessage&) { ++changes; });
    // The second call sets the value already held, so only one change is announced.
    chat.setHasDirectMessages(true).setHasDirectMessages(true);
    EXPECT_EQ(changes, 1);
}

TEST(ChatRecords, MissingHatIsDrawnAndAReusedRecordKeepsNoRoom) {
    // The second argument is the draw for a missing hat. 0.0 gives the lowest skin, 1, and 0.9999
    // the highest, 29, so neither 0 nor 30 can come out. A hat that is present is kept, even when
    // it is 0.
    EXPECT_EQ(ShortUserVo(Json{{"id", 1}}, 0.0).hatSkinId, 1);
    EXPECT_EQ(ShortUserVo(Json{{"id", 1}}, 0.9999).hatSkinId, 29);
    EXPECT_EQ(ShortUserVo(Json{{"id", 1}, {"hatSkinId", 0}}, 0.5).hatSkinId, 0) << "present differs from absent";

    ChatUnitModel unit;
    unit.setData(ChatUnitVo(Json{{"message", "join"}, {"room", {{"id", 9}, {"mapId", 3}, {"gameType", 1}}}}));
    EXPECT_TRUE(unit.isGameEvent());
    EXPECT_EQ(unit.room()->id(), 9);
    // The same unit is filled again. A record without a room has to clear the room of the previous
    // one, or this plain line would still pass for an invitation.
    unit.setData(ChatUnitVo(Json{{"message", "plain"}}));
    EXPECT_FALSE(unit.isGameEvent());
    // A room that cannot be read drops the invitation, not the line.
    unit.setData(ChatUnitVo(Json{{"message", "odd"}, {"room", {{"id", 9}, {"gameType", 77}}}}));
    EXPECT_FALSE(unit.isGameEvent());
    EXPECT_EQ(unit.message(), "odd");
}

// --- Guided tour ----------------------------------------------------------------------------------------------

std::shared_ptr<WizardModel> shippedTour() {
    // The file is read from the source tree, so a change to the shipped script that drops or
    // reorders steps fails the tests below.
    std::ifstream in(std::string(MRV_SOURCE_DIR) + "/content/app/assets/wizard/wizard.json");
    auto model = std::make_shared<WizardModel>(std::make_shared<const WizardVo>(Json::parse(in)));
    // Called once after construction and before any step is asked for; the partial script further
    // down is handled the same way.
    model->init();
    return model;
}

TEST(WizardModel, ShippedScriptHasEveryStepInOrder) {
    auto tour = shippedTour();
    EXPECT_TRUE(tour->enabled());
    Json snap = tour->snapshot();
    ASSERT_EQ(snap["stepList"].size(), 29u);
    EXPECT_EQ(snap["stepList"][0], (Json{{"name", "hello_1"}, {"isComplete", false}}));
    EXPECT_EQ(snap["stepList"][28]["name"], "contest_desc_info_3");
    const WizardStepModel& play = tour->getStepModelImmutable(WizardStep::PLAY);
    EXPECT_EQ(play.touchComponentId().value_or(""), "profileScreenView.playButton");
    EXPECT_EQ(play.highlightComponentIdList().size(), 3u);
    // The script gives this step no button text, and the model reports that as an empty optional,
    // not as an empty string.
    EXPECT_FALSE(play.okButtonText());
    const WizardStepModel& hello = tour->getStepModelImmutable(WizardStep::HELLO_1);
    EXPECT_EQ(hello.okButtonCommand().value_or(""), "show_wizard_step");
    // The button's command and its parameters travel separately: the first names the command that
    // shows a step, the second says which one comes next.
    EXPECT_EQ((*hello.okButtonCommandParams())["stepName"], "hello_2");
}

TEST(WizardModel, CompletionIsSavedOncePerChangeAndReplayIsNotSaved) {
    auto tour = shippedTour();
    int saves = 0, shown = 0;
    // The listener sits on the tour, not on a step, so this works only because the tour passes on
    // its steps' messages. Each one stands for a save.
    tour->addMessageListener(WizardStepModelMessage::IS_COMPLETE_CHANGED, [&](IMessage&) { ++saves; });
    tour->addMessageListener(WizardModelMessage::STEP_CHANGED, [&](IMessage&) { ++shown; });
    tour->completeCurrentStep(); // nothing shown yet
    EXPECT_EQ(saves, 0);
    tour->showStep("contest_desc_info");
    tour->completeCurrentStep().completeCurrentStep();
    EXPECT_EQ(saves, 1) << "completing a complete step writes nothing";
    // These two are completed directly and not shown, so the count of shown steps stays at one.
    tour->getStepModel(WizardStep::CONTEST_DESC_INFO_2).setIsComplete(true);
    tour->getStepModel(WizardStep::CONTEST_DESC_INFO_3).setIsComplete(true);
    // Completing the two steps has just raised the counter. It starts again from zero so that it
    // measures the replay alone.
    saves = 0;
    tour->replayContestScreenSteps();
    // The replay sets the contest steps back to incomplete without a message. An announcement
    // would overwrite the saved progress with an unfinished tour.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(&tour->currentStepImmutable()->wizardStep(), &WizardStep::CONTEST_DESC_INFO);
    // One for showStep and one for the replay, which shows the first contest step itself.
    EXPECT_EQ(shown, 2);
    tour->completeCurrentStep();
    Json snap = tour->snapshot();
    EXPECT_EQ(snap["stepList"][26]["isComplete"], true);
    // Entry 26 is the step just completed again and 27 the one after it. It had been completed
    // before the replay, so false here shows that the replay cleared it.
    EXPECT_EQ(snap["stepList"][27]["isComplete"], false);
    EXPECT_THROW(tour->showStep("nope"), std::invalid_argument);
}

TEST(WizardModel, RestoreSkipsUnknownAndMalformedEntries) {
    auto tour = shippedTour();
    // An empty JSON value, as when nothing has been saved, is accepted and changes nothing.
    tour->setSnapshot(Json());
    tour->setSnapshot(Json::parse(R"({"stepList": [
        {"name": "hello_1", "isComplete": true},
        {"name": "dropped_in_an_update", "isComplete": true},
        7,
        {"name": "play", "isComplete": true}]})"));
    EXPECT_TRUE(tour->getStepModelImmutable(WizardStep::HELLO_1).isComplete());
    // "play" comes after an unknown name and a bare number, so this shows that a bad entry is
    // skipped and does not end the restore.
    EXPECT_TRUE(tour->getStepModelImmutable(WizardStep::PLAY).isComplete());
    EXPECT_FALSE(tour->getStepModelImmutable(WizardStep::HELLO_2).isComplete());

    // A script that lacks a step fails on every question for it.
    WizardModel partial(std::make_shared<const WizardVo>(Json::parse(R"({"stepList": [{"name": "hello_1"}]})")));
    partial.init();
    // A known step that the script lacks is an out_of_range when it is asked for. A name that is
    // no step at all is refused earlier, while the record is read.
    EXPECT_THROW(partial.getStepModel(WizardStep::PLAY), std::out_of_range);
    EXPECT_THROW(WizardVo(Json::parse(R"({"stepList": [{"name": "bogus"}]})")), std::invalid_argument);
}

// --- Time-limited offers ------------------------------------------------------------------------------------------

constexpr std::int64_t HOUR_MS = 3600 * 1000;

// The factory holds the clock and the timer by reference. The offers are declared after both, so
// they are destroyed while the two still exist.
struct OfferFixture : ::testing::Test {
    ManualClock clock{1767225600000};
    GlobalTimer timer;
    AppFactory factory;
    std::shared_ptr<SpecialOfferListModel> offers;
    std::vector<std::string> events;

    void SetUp() override {
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "modelFactory");
        factory.mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
        factory.mapToValue(typeKey<GlobalTimer>(), Value::ref<GlobalTimer>(timer));
        factory.mapToValue(typeKey<JsonKind>(), Json::parse(R"([
            {"id": "pack_a", "enabled": true, "minLevel": 1, "durationSec": 172800},
            {"id": "pack_b", "enabled": true, "durationSec": 5}])"),
                           "specialOfferItemList");
        // The list is created only now because its clock, timer and item records have to be mapped
        // first.
        offers = factory.get<SpecialOfferListModel>();
        using M = SpecialOfferItemModelMessage;
        for (const MessageType* t : {&M::ACTIVATED, &M::REACTIVATED, &M::TIME_PASSED, &M::RESETED})
            offers->addMessageListener(*t, [this, t](IMessage&) { events.emplace_back(t->name()); });
    }
    SpecialOfferItemModel& offer(const char* id) { return *offers->getItemById(id); }
    // The clock moves before the tick, so a tick finds the second already passed. Moving the clock
    // alone is how a test lets time go by without any tick.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(1000);
            timer.tick();
        }
    }
};

TEST_F(OfferFixture, RunRemindsAtHalfTimeAndEndsAtZero) {
    EXPECT_EQ(offer("pack_b").timeLeft(), 5);
    // Each activate() sends ACTIVATED, the repeated one too, but the run is not lengthened: after
    // two seconds 3 are left.
    offer("pack_b").activate().activate();
    seconds(2);
    EXPECT_EQ(offer("pack_b").timeLeft(), 3);
    // Two of the three come from the calls above. The third is the reminder at half time: 5 / 2 is
    // 2.5, rounded to 3, and 3 s are left after the second tick.
    EXPECT_EQ(events, (std::vector<std::string>{"ACTIVATED", "ACTIVATED", "ACTIVATED"})) << "half of 5 rounds to 3";
    seconds(3);
    EXPECT_FALSE(offer("pack_b").isAvailable());
    EXPECT_FALSE(offer("pack_b").isActive());
    EXPECT_EQ(events.back(), "TIME_PASSED");
    // An offer that has ended must also leave the shared timer, where it is registered under its
    // own address.
    EXPECT_FALSE(timer.contains(&offer("pack_b")));
    // An ended offer stays unavailable until it is reset. With true, the reset makes it available
    // again with its full 5 s.
    offer("pack_b").reset(true);
    EXPECT_TRUE(offer("pack_b").isAvailable());
    EXPECT_EQ(offer("pack_b").timeLeft(), 5);
}

// On Android an offer that asks for it is announced when three quarters of its run have passed, on its own
// channel, with vibration.
TEST_F(OfferFixture, ANotifyingOfferIsAnnouncedOnItsOwnChannelWithVibration) {
    test::FakeNotifications notifications;
    factory.mapToValue(typeKey<NotificationsPlatform>(), Value::ref<NotificationsPlatform>(notifications));
    // Replaces the item list from SetUp for the next get(). The list built there keeps its own
    // items.
    factory.mapToValue(typeKey<JsonKind>(), Json::parse(R"([
        {"id": "pack_n", "enabled": true, "durationSec": 400, "pushNotification": true}])"),
                       "specialOfferItemList");
    setCurrentPlatform(PlatformKind::Android);
    auto list = factory.get<SpecialOfferListModel>();
    list->getItemById("pack_n")->activate();
    // The platform is a global setting, so it is put back at once, before the first ASSERT. An
    // early return could otherwise leave Android set for the tests that follow.
    setCurrentPlatform(PlatformKind::Desktop);
    ASSERT_EQ(notifications.channels.size(), 1u);
    EXPECT_EQ(notifications.channels[0].id, "pack_n");
    EXPECT_EQ(notifications.channels[0].name, "pack_n");
    EXPECT_EQ(notifications.channels[0].description, "pack_n");
    ASSERT_EQ(notifications.scheduled.count(1), 1u);
    const LocalNotification& n = notifications.scheduled.at(1);
    EXPECT_EQ(n.channelId, "pack_n");
    EXPECT_TRUE(n.vibrate);
    EXPECT_EQ(n.title, "Hurry up!");
    EXPECT_EQ(n.body, "Don't miss special offer!");
    EXPECT_EQ(n.delayMs, 300 * 1000) << "three quarters of 400 s";
    // The order matters too: the channel is registered before the notification that names it is
    // scheduled.
    EXPECT_EQ(notifications.calls, (std::vector<std::string>{"registerChannel pack_n", "schedule 1"}));
    list->dispose();
}

TEST(OfferTimer, ARunningOfferOutlivesASharedTimerAndLeavesALiveOneWhenItGoes) {
    // At the app's end the shared timer can go before the offers: an offer must not reach back into it then.
    ManualClock clock{1767225600000};
    // The factory lives only inside this lambda, so on return its share of the timer is gone. What
    // the test then holds is the offers and its own pointer.
    auto offersOn = [&](const std::shared_ptr<GlobalTimer>& timer) {
        AppFactory factory;
        factory.mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(factory), "modelFactory");
        factory.mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
        // Mapped as a shared object and not by reference as in the fixture, so an offer has a way
        // to find out that the timer is gone.
        factory.mapObject<GlobalTimer>(timer);
        factory.mapToValue(typeKey<JsonKind>(), Json::parse(R"([{"id": "pack_b", "enabled": true, "durationSec": 5}])"),
                           "specialOfferItemList");
        auto offers = factory.get<SpecialOfferListModel>();
        offers->getItemById("pack_b")->activate();
        return offers;
    };
    auto timer = std::make_shared<GlobalTimer>();
    auto offers = offersOn(timer);
    ASSERT_TRUE(timer->contains(offers->getItemById("pack_b")));
    timer.reset();
    offers.reset(); // under the address sanitizer a reach into the freed timer fails here

    auto live = std::make_shared<GlobalTimer>();
    offers = offersOn(live);
    // The address serves only as the key to look up in the timer. It is never followed, because
    // the offer is destroyed on the next line.
    const void* owner = offers->getItemById("pack_b");
    offers.reset();
    EXPECT_FALSE(live->contains(owner)) << "a destroyed offer leaves the timer it counted on";
    // A callback left behind by the destroyed offer would be run by this tick.
    live->tick();
}

TEST_F(OfferFixture, RestoreCountsTheWallClockAndEndsARunThatIsOver) {
    offer("pack_a").activate();
    // Taken while the offer runs, so the stored record keeps the activation time. The reset that
    // follows touches only the model.
    const Json stored = offers->snapshot();
    offers->reset();
    EXPECT_FALSE(offer("pack_a").isActive());
    clock.advanceMs(41 * HOUR_MS);
    events.clear();
    offers->setSnapshot(stored);
    // pack_a runs 172800 s, which is 48 h. After 41 h without a tick 7 h are left, 25200 s, and
    // the restored offer shows one second less.
    EXPECT_EQ(offer("pack_a").timeLeft(), 25199);
    EXPECT_EQ(events, (std::vector<std::string>{"REACTIVATED"}));
    offers->setSnapshot(stored);
    seconds(1);
    // The second restore starts again from 25199 and one tick makes it 25198. Had each restore
    // registered with the timer, the tick would have counted twice.
    EXPECT_EQ(offer("pack_a").timeLeft(), 7 * 3600 - 2) << "one tick registration after two restores";

    clock.advanceMs(100 * HOUR_MS);
    events.clear();
    offers->setSnapshot(stored);
    // By now 141 h have passed of a run of 48 h. The restore still announces the offer as running
    // before it ends it, so listeners meet the two messages in this order.
    EXPECT_EQ(events, (std::vector<std::string>{"REACTIVATED", "TIME_PASSED"}));
    EXPECT_FALSE(offer("pack_a").isAvailable());
}

TEST_F(OfferFixture, StoredTimesFarOffAreClampedNotWrapped) {
    offers->setSnapshot(Json::parse(R"({"list": [
        {"id": "pack_a", "isActive": true, "isAvailable": true, "activationTime": 1e300},
        {"id": "unknown", "isActive": true}]})"));
    // 1e300 does not fit a 64-bit integer, and converting it unchecked is undefined in C++.
    // Clamped, it is an activation far in the future, so more than the full 172800 s are left.
    EXPECT_TRUE(offer("pack_a").isActive()) << "a clock set back leaves more time, not less";
    EXPECT_GT(offer("pack_a").timeLeft(), 172800);
    offers->setSnapshot(Json::parse(R"({"list": [{"id": "pack_a", "isActive": true, "activationTime": -1e300}]})"));
    // The opposite end: an activation in the remote past is a run long over, and the time left
    // stops at 0 instead of wrapping to a large positive number.
    EXPECT_FALSE(offer("pack_a").isActive());
    EXPECT_EQ(offer("pack_a").timeLeft(), 0);
}

} // namespace
} // namespace mrv
