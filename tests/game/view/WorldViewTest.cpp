/*
 * Drives a WorldView with the fixture's clock and counts the messages it sends: a beat per frame,
 * requests for bots and re-sends of player positions. SetUp builds a world and a room, maps them
 * for injection and only then creates the view; room messages are forwarded to it by hand. The
 * tests advance time in small steps and compare the counters, so their results rest on exact frame
 * counts and delays.
 */
#include "../room/RoomFixture.hpp"
#include "../world/WorldFixture.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "core/mvc/view/View.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/world/WorldView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "platform/controls/Control.hpp"

namespace mrv::testing_room {
namespace {

class WorldViewTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        registerWorldModelClasses(ClassRegistry::instance());
        setUiClock(&frameClock);
        world = factory
                    ->getInstance(classKey<WorldPhysicsModel>(), {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                                     WorldPhysicsDataVo::withGravity(0, 980)))})
                    .get<WorldPhysicsModel>();
        r = room();
        factory->mapToValue(typeKey<const WorldPhysicsModel>(), Value::ref(std::as_const(*world)));
        factory->mapToValue(typeKey<const WorldRoomModel>(), Value::ref(std::as_const(*r)));
        factory->mapObject<ContextViewContainer>(layer, "gameViewContainer");
        factory->mapToValue(typeKey<const AppFactory>(), Value::ref<const AppFactory>(*factory), "uiFactory");
        // Everything the view has injected must be mapped by now, and the UI clock set, before it
        // is created and added.
        view = factory->getInstance(classKey<WorldView>()).get<WorldView>();
        views->addView(view);
        // The game context hands the room's messages to its views.
        for (const MessageType* type : {&WorldRoomModelMessage::USER_ADDED, &WorldRoomModelMessage::BOT_ADDED})
            r->addMessageListener(*type, [this, type](IMessage&) { view->dispatchMessage(*type); });
        view->addMessageListener(WorldViewMessage::UPDATE_WORLD, [this](IMessage&) { ++updates; });
        view->addMessageListener(WorldViewMessage::CREATE_BOT, [this](IMessage&) { ++bots; });
        // Stores the number of beats so far, so each entry tells at which beat a re-send came.
        view->addMessageListener(WorldViewMessage::SYNC_PLAYER_POSITION,
                                 [this](IMessage&) { syncs.push_back(updates); });
    }
    void TearDown() override {
        // The view goes first, while the clock, world and room it works with still exist.
        views->removeView(*view, true);
        setUiClock(nullptr);
        world->disposeWithAllChildren();
        RoomFixture::TearDown();
    }

    std::shared_ptr<WorldPhysicsModel> world;
    std::shared_ptr<WorldRoomModel> r;
    std::shared_ptr<ContextViewContainer> layer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<ViewContainer> views = std::make_shared<ViewContainer>();
    std::shared_ptr<WorldView> view;
    int updates = 0, bots = 0;
    std::vector<int> syncs;
};

TEST_F(WorldViewTest, BeatsOnlyWhileStartedAndOnlyForElapsedTime) {
    frameClock.advanceTime(0.025);
    EXPECT_EQ(updates, 0) << "not started";
    view->start().start();
    frameClock.advanceTime(0);
    EXPECT_EQ(updates, 0) << "a frame without time is not counted";
    EXPECT_EQ(view->worldStepsCount(), 0);
    for (int i = 0; i < 5; ++i)
        frameClock.advanceTime(0.025);
    EXPECT_EQ(updates, 5) << "started twice still beats once a frame";

    // Hiding the game layer stops the beat and a pending bot request.
    r->setMaxUserCount(6).setMaxBotCount(3);
    // The new user leaves room for bots and so starts a delayed request. clear() must cancel it:
    // the 200 frames that follow last 5 s, well over the two seconds' delay.
    r->addUser(user(userRecord(2)));
    view->clear();
    for (int i = 0; i < 200; ++i)
        frameClock.advanceTime(0.025);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(bots, 0);
}

TEST_F(WorldViewTest, ResendCycleTakesOneFrameAPlayerAndSkipsMissingFighters) {
    // Two players without fighters yet: each uses its frame of the cycle but nothing is sent.
    r->addPlayer(user(userRecord(1))).addPlayer(user(userRecord(2)));
    view->start();
    // Frame 80 handles the first player and frame 81 the second, which leaves the index at 2.
    // Frame 82 finds no further player and sets both counters back to 0.
    for (int i = 0; i < 81; ++i)
        frameClock.advanceTime(0.025);
    EXPECT_EQ(view->syncPlayerIndex(), 2);
    frameClock.advanceTime(0.025);
    EXPECT_EQ(view->worldStepsCount(), 0) << "frame 80 + n ends the cycle";
    EXPECT_EQ(view->syncPlayerIndex(), 0);
    EXPECT_TRUE(syncs.empty());

    // Stopping mid-cycle keeps the counters for the next round.
    for (int i = 0; i < 80; ++i)
        frameClock.advanceTime(0.025);
    // After 80 frames the first player has been handled, so the index is 1; stopping and starting
    // again must not lose that place.
    view->clear();
    view->start();
    EXPECT_EQ(view->syncPlayerIndex(), 1);
}

TEST_F(WorldViewTest, ABurstOfRoomChangesAsksForOneBotTwoSecondsAfterTheLast) {
    r->setMaxUserCount(6).setMaxBotCount(3);
    // Users join at 0, 300, 600, 900 and 1200 ms, and the loop ends at 1500. At 3100 ms only 1900
    // have passed since the last one, so nothing is sent; at 3600 ms the request has gone out.
    // Without the restart on each change, the first user's request would already have come at
    // 2000.
    for (int i = 0; i < 5; ++i) {
        r->addUser(user(userRecord(10 + i)));
        runMs(300);
    }
    EXPECT_EQ(bots, 0);
    runMs(1600);
    EXPECT_EQ(bots, 0);
    runMs(500);
    EXPECT_EQ(bots, 1);

    // A full room asks for nothing new.
    r->setMaxUserCount(6);
    // The sixth user reaches the maximum of 6, so even 3 s later no further bot is requested.
    r->addUser(user(userRecord(20)));
    runMs(3000);
    EXPECT_EQ(bots, 1);
}

// A re-send hands the command the same record every time, filled with the fighter's user id and the NOTIFY action.
TEST_F(WorldViewTest, EveryResendOfALivingFighterCarriesTheOneReusedRecord) {
    r->addPlayer(user(userRecord(1)));
    auto fighter = factory
                       ->getInstance(classKey<PlayerBodyModel>(),
                                     {Value::of(std::make_shared<const BodyDataVo>(test::fighterRecord()))})
                       .get<PlayerBodyModel>();
    // The fighter is matched to the room's player by this id, and it must be alive to be re-sent.
    fighter->setUserId(1);
    world->addPlayerBodyObject(fighter);
    fighter->dying().setIsDead(false);
    // Equal pointers show that one record is reused. Older entries therefore show the latest
    // contents too, and checking the fields of the last one is enough.
    std::vector<std::shared_ptr<SyncPlayerPositionVo>> payloads;
    view->addMessageListener(WorldViewMessage::SYNC_PLAYER_POSITION,
                             [&](IMessage& m) { payloads.push_back(m.data().get<SyncPlayerPositionVo>()); });
    view->start();
    // With one player a cycle takes 81 frames, so re-sends fall on frames 80, 161 and 242. The 246
    // frames run here cover three of them, and the fourth would come at 323.
    for (int i = 0; i < 3 * 82; ++i)
        frameClock.advanceTime(0.025);
    ASSERT_EQ(payloads.size(), 3u);
    ASSERT_NE(payloads[0], nullptr);
    EXPECT_EQ(payloads[1], payloads[0]);
    EXPECT_EQ(payloads[2], payloads[0]);
    EXPECT_EQ(payloads[2]->userId, 1);
    EXPECT_EQ(payloads[2]->actionId, view->notifyActionId);
}

} // namespace
} // namespace mrv::testing_room
