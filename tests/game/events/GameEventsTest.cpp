/*
 * Runs the game's event commands against hand-written server frames and checks the room, the
 * bodies and the event feed they leave behind. Room users hold health, deaths and flags, bodies
 * hold position and posture, and a death has to show in both. Byte order is the contract: the
 * helpers write fields in the sequence in which the commands read them, so a field changed on one
 * side needs the same change on the other. Several tests send a frame that is cut short or holds a
 * bad value, to pin how much of it still takes effect.
 */
#include "core/mvc/context/AbstractContext.hpp"
#include "game/commands/game/events/AttackEventCommands.hpp"
#include "game/commands/game/events/FlagAndPropEventCommands.hpp"
#include "game/commands/game/events/GameEventRows.hpp"
#include "game/commands/game/events/MovementEventCommands.hpp"
#include "game/commands/game/events/RosterEventCommands.hpp"
#include "game/enums/Team.hpp"
#include "game/events/EventsFixture.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/world/WorldFixture.hpp"

namespace mrv::testing_events {
namespace {

// Adds nothing; it gives the factory a concrete context type to build.
class EventsContext final : public AbstractContext {};

/// A deathmatch of the player (1, locally controlled) and two remote users (4 and 5) with fighter bodies, and
/// a mapper that runs the kills.
struct GameEvents : EventsFixture {
    std::shared_ptr<EventsContext> context;
    std::shared_ptr<MapConsoleModel> feed;
    // One line per feed item in order of arrival: its type name, a space and its JSON data. Tests
    // count kills by it.
    std::vector<std::string> feedLines;

    void SetUp() override {
        EventsFixture::SetUp();
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(frameClock));
        feed = build<MapConsoleModel>();
        factory->mapObject<IMapConsoleModel>(feed);
        // The listener turns the item into text at once, since lastMessageModel() gives the latest
        // item and moves on with the next. An item without data leaves nothing after the space.
        feed->addMessageListener(MapConsoleModelMessage::ITEM_ADDED, [this](IMessage&) {
            const auto& item = feed->lastMessageModel();
            feedLines.push_back(std::string(item.type()->name()) + " " + (item.data() ? item.data()->dump() : ""));
        });
        context = factory->get<EventsContext>();
        // The room's users must match the bodies that follow: team 1 is blue and team 2 red here.
        // The x positions 100, 200 and 300 differ, so that a wrong or missing move shows.
        fillRoom({userRecord(1, 1), userRecord(4, 2), userRecord(5, 2)}, 2);
        fighter<PlayerBodyModel>(1, Team::BLUE, 100, 0);
        fighter<UserBodyModel>(4, Team::RED, 200, 0);
        fighter<UserBodyModel>(5, Team::RED, 300, 0);
    }

    template <typename Model>
    std::shared_ptr<Model> fighter(std::int32_t userId, const Team& team, double x, double y) {
        auto body =
            factory
                ->getInstance(classKey<Model>(), {Value::of(std::make_shared<const BodyDataVo>(test::fighterRecord()))})
                .template get<Model>();
        body->setUserId(userId);
        // Ahead of setPositionXY(), whose coordinates the reset would otherwise undo.
        body->resetPositionToInitial();
        // Decided at compile time, since each model type has its own add method and the branch not
        // taken is not compiled for the other type.
        if constexpr (std::is_same_v<Model, PlayerBodyModel>)
            world->addPlayerBodyObject(body);
        else
            world->addUserBodyObject(body);
        body->setTeam(&team);
        body->setPositionXY(x, y);
        world->addBodyObjectToSpace(*body);
        // Starts the body alive explicitly, so that a death seen later comes from the command
        // under test.
        body->dying().setIsDead(false);
        return body;
    }

    // The lookup's result is dereferenced, so the user must have a body in the world; the test in
    // which a user leaves asks the world itself instead.
    UserBodyModel& body(int id) { return *world->userBodyObjectByUserId(id); }
    // Reads the room user's side of health and death, which is kept apart from the body's own
    // dying state.
    const ConditionModel& condition(int id) { return worldRoom->getUserByIdImmutable(id)->conditionModelImmutable(); }

    /// The 23-byte transform: facing right, aim 0, at (x, y), at rest, neither climbing nor crouching.
    static void block(ByteBuffer& b, double x = 0, double y = 0, int direction = 1) {
        // 1 byte of direction, 5 floats of 4 bytes and 2 flag bytes make the 23. Direction 0 turns
        // the body left.
        b.writeInt8(static_cast<std::int8_t>(direction));
        for (double v : {0.0, x, y, 0.0, 0.0})
            b.writeFloat32(v);
        b.writeInt8(0);
        b.writeInt8(0);
    }
    /// A short hit result: user, health, armour, deaths, critical.
    static void hit(ByteBuffer& b, int user, int health, int deaths = 0) {
        // 17 bytes: 4 ints and a flag. Health is the value left after the hit, not the damage, so
        // 0 kills.
        for (int v : {user, health, 0, deaths})
            b.writeInt32(v);
        b.writeInt8(0);
    }
    /// The kill summary with these frags and team scores.
    static void summary(ByteBuffer& b, int frags, int score1, int score2, int multiKill = 1) {
        // 34 bytes, written once per frame after the hits. score1 is the value that teamScore_1()
        // shows afterwards.
        b.writeInt8(1);
        b.writeInt8(static_cast<std::int8_t>(multiKill));
        for (int v : {frags, 50, 70, 0, 0, 0, score1, score2})
            b.writeInt32(v);
    }
};

TEST_F(GameEvents, MovementEchoesFollowTheActionOnlyForRemoteFighters) {
    struct Row {
        std::int32_t action;
        bool crouchingBefore, crouchingAfter;
    };
    // Actions 14 and 13 end a crouch, 18 starts one and 12 leaves it as it was. The block says
    // "not crouching" in all four rows, so the posture follows the action and not that flag.
    const Row rows[] = {{14, true, false}, {18, false, true}, {12, true, true}, {13, true, false}};
    for (const Row& row : rows) {
        // Sets the posture outright, so that a row does not depend on how the previous one ended.
        if (row.crouchingBefore)
            body(4).crouching().start();
        else
            body(4).crouching().stop();
        frame(row.action, [](ByteBuffer& b) {
            b.writeInt32(4);
            block(b, 250, 40, 0);
        });
        run<HandleMovementCommand>();
        EXPECT_EQ(body(4).crouchingImmutable().isCrouching(), row.crouchingAfter) << row.action;
        EXPECT_DOUBLE_EQ(body(4).positionX(), 250) << row.action;
        EXPECT_TRUE(body(4).rotatableImmutable().isRotatedLeft()) << row.action;
    }
    // User 1 has the locally controlled body: taking over (900, 900) from an echo would pull the
    // fighter away from where the player has it.
    frame(15, [](ByteBuffer& b) {
        b.writeInt32(1);
        block(b, 900, 900);
    });
    run<HandleMovementCommand>();
    EXPECT_DOUBLE_EQ(body(1).positionX(), 100) << "the local player's echo changes nothing";

    // Stops after the user id, with no transform to read. The 250 is left from the loop, so
    // nothing of the short frame was applied.
    frame(15, [](ByteBuffer& b) { b.writeInt32(4); });
    run<HandleMovementCommand>(); // a frame that ends early is logged and dropped
    EXPECT_DOUBLE_EQ(body(4).positionX(), 250);
}

TEST_F(GameEvents, ExplosionKillsEachVictimOnceReadsOneSummaryAndEmptiesTheQueue) {
    // The byte before the hits is their count, 3: user 4 falls to 0, user 5 keeps 60, and -1
    // stands for nobody. One summary follows for the whole explosion, with 9 frags and the scores
    // 3 and 1.
    frame(23, [](ByteBuffer& b) {
        b.writeInt32(1);
        block(b, 100, 0);
        b.writeInt8(1);
        b.writeInt32(777); // no projectile has this attack id
        b.writeInt32(1);
        b.writeFloat32(250);
        b.writeFloat32(0);
        b.writeInt8(3);
        hit(b, 4, 0, 2);
        hit(b, 5, 60);
        hit(b, -1, 0);
        summary(b, 9, 3, 1, 2);
    });
    run<HandleExplosiveAttackFinishResponseCommand>();
    EXPECT_TRUE(condition(4).isDead());
    EXPECT_TRUE(body(4).dyingImmutable().isDead());
    // The death count is taken over as sent, 2, and not counted up by one from the stored value.
    EXPECT_EQ(worldRoom->getUserByIdImmutable(4)->statsModelImmutable().deaths(), 2);
    EXPECT_FALSE(condition(5).isDead());
    EXPECT_EQ(condition(5).health(), 60);
    EXPECT_EQ(worldRoom->teamScore_1(), 3);
    // Frags go to the killer, user 1, as the total that the summary gives.
    EXPECT_EQ(worldRoom->getUserByIdImmutable(1)->statsModelImmutable().frags(), 9);
    // Three hits but one kill, so one line.
    ASSERT_EQ(feedLines.size(), 1u) << "the killer is this account's user";
    EXPECT_NE(feedLines[0].find("\"victimNick\":\"u4\""), std::string::npos) << feedLines[0];
    EXPECT_NE(feedLines[0].find("\"isSuicide\":false"), std::string::npos);
    EXPECT_NE(feedLines[0].find("\"attackType\":\"hand_grenade\""), std::string::npos) << "the grenade's kind";

    // The next answer of the same handler starts from an empty queue: a victim already dead is skipped.
    frame(23, [](ByteBuffer& b) {
        // User 4 is hit again at -5 while already dead, and no summary is written. A handler that
        // took this for a new kill would look for a summary and run off the end of the frame.
        b.writeInt32(1);
        block(b);
        b.writeInt8(1);
        b.writeInt32(778);
        b.writeInt32(1);
        b.writeFloat32(0);
        b.writeFloat32(0);
        b.writeInt8(1);
        hit(b, 4, -5);
    });
    run<HandleExplosiveAttackFinishResponseCommand>();
    EXPECT_EQ(worldRoom->teamScore_1(), 3) << "no kill, so no summary is read";
}

TEST_F(GameEvents, AShotAnswerThatEndsEarlyOrNamesABadBodyPartDropsTheRest) {
    // Builds a frame writer for a shot of two pellets at user 4, which leave 50 and then 0 health.
    // The inner lambda copies its captures, since it is called after this one has returned.
    const auto shot = [](int bodyPart, bool complete) {
        return [=](ByteBuffer& b) {
            b.writeInt32(1);
            block(b, 100, 0);
            b.writeFloat32(0);
            b.writeFloat32(0);
            b.writeInt32(20);
            b.writeInt8(2);
            for (int pellet = 0; pellet < 2; ++pellet) {
                for (double v : {200.0, 0.0, 0.0})
                    b.writeFloat32(v);
                b.writeInt32(4);
                b.writeInt8(static_cast<std::int8_t>(bodyPart));
                for (int v : {pellet == 0 ? 50 : 0, 0, 1})
                    b.writeInt32(v);
                b.writeInt8(0);
            }
            // Left out when the frame is to end early: the hits are whole and the summary is
            // absent.
            if (complete) summary(b, 1, 1, 0);
        };
    };
    // No body part has id 9. Health is still 100 and not 50, so even the first pellet was not
    // applied.
    frame(20, shot(9, true));
    run<HandleBulletShotResponseCommand>();
    EXPECT_EQ(condition(4).health(), 100) << "an unknown body part drops the frame before its hit";

    // The death stands without the summary, while the score stays 0 because it would have come
    // from there.
    frame(20, shot(3, false));
    run<HandleBulletShotResponseCommand>();
    EXPECT_TRUE(condition(4).isDead()) << "the kills run before the summary is read";
    EXPECT_EQ(worldRoom->teamScore_1(), 0) << "the missing summary is not invented";

    // A new room record brings the room user back to life; the body keeps its own dead state and
    // is reset by hand.
    fillRoom({userRecord(1, 1), userRecord(4, 2), userRecord(5, 2)}, 2);
    body(4).dying().setIsDead(false);
    frame(20, shot(3, true));
    run<HandleBulletShotResponseCommand>();
    EXPECT_TRUE(condition(4).isDead());
    EXPECT_EQ(worldRoom->teamScore_1(), 1);

    // A pellet that hit nobody (user -1) carries body part 0: the hit after it still counts.
    fillRoom({userRecord(1, 1), userRecord(4, 2), userRecord(5, 2)}, 2);
    body(4).dying().setIsDead(false);
    frame(20, [](ByteBuffer& b) {
        b.writeInt32(1);
        block(b, 100, 0);
        b.writeFloat32(0);
        b.writeFloat32(0);
        b.writeInt32(20);
        b.writeInt8(2);
        for (int pellet = 0; pellet < 2; ++pellet) {
            for (double v : {200.0, 0.0, 0.0})
                b.writeFloat32(v);
            // Pellet 0 hits nobody, and pellet 1 hits user 4 in body part 2, leaving 60. Dropping
            // the frame at part 0 would leave health at 100.
            b.writeInt32(pellet == 0 ? -1 : 4);
            b.writeInt8(static_cast<std::int8_t>(pellet == 0 ? 0 : 2));
            for (int v : {pellet == 0 ? 0 : 60, 0, 0})
                b.writeInt32(v);
            b.writeInt8(0);
        }
    });
    run<HandleBulletShotResponseCommand>();
    EXPECT_EQ(condition(4).health(), 60) << "a missed pellet's body part 0 is no bad frame";
}

TEST_F(GameEvents, AShotgunPelletThatHitNobodyKeepsTheOtherPelletsAndTheirKill) {
    // The server writes body part 0 for a pellet that hit nobody; the pellets after it still count.
    frame(20, [](ByteBuffer& b) {
        b.writeInt32(1);
        block(b, 100, 0);
        b.writeFloat32(0);
        b.writeFloat32(0);
        b.writeInt32(30);
        b.writeInt8(3);
        // User 4 goes from 100 to 40 with the second pellet and to 0 with the third. Dropping the
        // frame at the first one would lose both hits and the summary.
        const int pellets[3][3] = {{-1, 0, 0}, {4, 2, 40}, {4, 3, 0}}; // user, body part, health
        for (const auto& pellet : pellets) {
            for (double v : {200.0, 0.0, 0.0})
                b.writeFloat32(v);
            b.writeInt32(pellet[0]);
            b.writeInt8(static_cast<std::int8_t>(pellet[1]));
            for (int v : {pellet[2], 0, pellet[0] == -1 ? 0 : 1})
                b.writeInt32(v);
            b.writeInt8(0);
        }
        summary(b, 1, 1, 0);
    });
    run<HandleBulletShotResponseCommand>();
    EXPECT_TRUE(condition(4).isDead()) << "the third pellet kills";
    EXPECT_EQ(worldRoom->teamScore_1(), 1) << "and its summary is read";
}

TEST_F(GameEvents, HealthUpdateDeathIsASuicideWithoutPush) {
    // The second int is the user whose health changes, the third the new health and the fifth the
    // death count. User 1 ends at 0 health with 3 deaths, and no kill summary follows.
    frame(57, [](ByteBuffer& b) {
        for (int v : {4, 1, 0, 0, 3})
            b.writeInt32(v);
        b.writeInt8(0);
    });
    run<HandleHealthUpdateResponseCommand>();
    EXPECT_TRUE(condition(1).isDead());
    EXPECT_EQ(worldRoom->getUserByIdImmutable(1)->statsModelImmutable().deaths(), 3);
    ASSERT_EQ(feedLines.size(), 1u);
    EXPECT_NE(feedLines[0].find("\"isSuicide\":true"), std::string::npos) << feedLines[0];
}

TEST_F(GameEvents, RespawnRestoresTheUserAndSkipsAnUnknownPoint) {
    // Starts the room user dead and at 10 health, so that restoring either one is visible.
    worldRoom->getUserById(4)->conditionModel().setHealth(10);
    worldRoom->getUserById(4)->conditionModel().setIsDead(true);
    // A respawn frame is a user id and a one-byte point number. An unknown point costs the move
    // but not the revival.
    frame(11, [](ByteBuffer& b) {
        b.writeInt32(4);
        b.writeInt8(42);
    });
    run<HandleRespawnCommand>();
    EXPECT_FALSE(condition(4).isDead());
    EXPECT_EQ(condition(4).health(), condition(4).maxHealth());
    EXPECT_FALSE(body(4).dyingImmutable().isDead());
    EXPECT_DOUBLE_EQ(body(4).positionX(), 200) << "no point user_42: the fighter stays where it was";
}

TEST_F(GameEvents, LeavingTakesBodyAndRoomUserAndABotLeaveAlwaysCounts) {
    // A leave frame holds just the user id. The body goes from the world and the user from the
    // room, and the feed still names the user by nick.
    frame(10, [](ByteBuffer& b) { b.writeInt32(5); });
    run<HandleOtherUserLeftCommand>();
    EXPECT_FALSE(world->userBodyObjectByUserId(5));
    EXPECT_FALSE(worldRoom->getUserByIdImmutable(5));
    ASSERT_FALSE(feedLines.empty());
    EXPECT_EQ(feedLines.back(), R"(USER_LEFT {"nick":"u5"})");

    // A bot the room does not hold still counts; the count stops at 0.
    worldRoom->setBotCount(1);
    // The first run takes the count from 1 to 0; the second finds 0 and must not go to -1.
    for (int expected : {0, 0}) {
        frame(118, [](ByteBuffer& b) { b.writeInt32(999); });
        run<HandleBotLeftCommand>();
        EXPECT_EQ(worldRoom->botCount(), expected);
    }
}

TEST_F(GameEvents, ChatNeedsASenderWithABody) {
    // Chat comes as JSON and not as frame bytes, hence answer().
    answer(29, R"({"chatMessage": {"user": {"id": 4}, "message": "hi"}})");
    run<HandleChatCommand>();
    EXPECT_EQ(body(4).chattingImmutable().message(), "hi");
    // This message names no user, so there is no body to say it; the earlier "hi" shows that it
    // was dropped.
    answer(29, R"({"chatMessage": {"message": "lost"}})");
    run<HandleChatCommand>();
    EXPECT_EQ(body(4).chattingImmutable().message(), "hi");
}

TEST_F(GameEvents, FlagEchoesTrackTheCarrier) {
    // Game type 3 is one with flags. The ASSERT comes first because the flag model is dereferenced
    // below.
    fillRoom({userRecord(1, 1), userRecord(4, 2)}, 3);
    ASSERT_TRUE(worldRoom->hasFlags());
    // User 4 is on the red side, so the enemy flag it takes is the blue one. The carrier is kept
    // twice, in the user's condition and in the flag model, and the two have to agree.
    frame(73, [](ByteBuffer& b) {
        b.writeInt32(4);
        block(b);
    });
    run<HandleEnemyFlagPickedResponseCommand>();
    EXPECT_TRUE(condition(4).hasFlag());
    EXPECT_EQ(worldRoom->flagBlueModelImmutable()->collectedByImmutable(), worldRoom->getUserByIdImmutable(4));

    // Losing the flag has to clear both places; a carrier left in one would keep the flag tied to
    // user 4.
    frame(70, [](ByteBuffer& b) {
        b.writeInt32(4);
        b.writeInt32(2);
        b.writeFloat32(0);
        b.writeFloat32(0);
    });
    run<HandleEnemyFlagLostResponseCommand>();
    EXPECT_FALSE(condition(4).hasFlag());
    EXPECT_FALSE(worldRoom->flagBlueModelImmutable()->collectedByImmutable());
}

TEST_F(GameEvents, TheRowsRouteAnswersByActionId) {
    // Unlike run(), which names a command, this lets the mapped rows pick one by the action id of
    // the current frame.
    mapGameEventRowsAfterReady(*context);
    // Hands the response message straight to the context, so the effects can be checked as soon as
    // this returns.
    const auto deliver = [this] {
        Message m(SocketCommunicatorModelMessage::RESPONSE, {}, false, context.get());
        context->tryToExecuteCommand(m);
    };
    // The same bytes as in the frame for action 57 below, so the id alone explains why health
    // stays at 100.
    frame(77, [](ByteBuffer& b) {
        for (int v : {4, 5, 40, 0, 0})
            b.writeInt32(v);
        b.writeInt8(0);
    });
    deliver();
    EXPECT_EQ(condition(5).health(), 100) << "an action no row routes runs nothing";

    frame(57, [](ByteBuffer& b) {
        for (int v : {4, 5, 40, 0, 0})
            b.writeInt32(v);
        b.writeInt8(0);
    });
    deliver();
    EXPECT_EQ(condition(5).health(), 40) << "the health row ran";
}

} // namespace
} // namespace mrv::testing_events
