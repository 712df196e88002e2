/*
 * Checks the parts of a room user (identity, skin, condition, stats and transform) first alone and
 * then joined in one user. The pattern is to build a model from a record, attach a `Recorder`,
 * call setters and compare the messages, their order and the differences they carry. Most setters
 * tested here stay silent when the value is unchanged. Timed behaviour runs on the fixture's clock
 * and frames, and random skins on its seeded source. The last tests write a user as JSON and read
 * it back, which ties the field names of writer and reader together.
 */
#include "game/enums/ItemEnums.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/Skin.hpp"
#include "game/room/RoomFixture.hpp"

#include <cmath>

namespace mrv::testing_room {
namespace {

using Cond = ConditionModelMessage;

struct RoomUserTest : RoomFixture {
    // Without an argument the model starts from an empty object, so its values are the defaults of
    // an absent key.
    std::shared_ptr<ConditionModel> condition(Json record = Json::object()) {
        return build<ConditionModel>(std::make_shared<const ConditionVo>(std::move(record)));
    }
};

TEST_F(RoomUserTest, IdentityTeamMessagesAndRecord) {
    auto identity = build<IdentityModel>(std::make_shared<const IdentityVo>(parse(R"({"id": 7, "nickname": "x"})")));
    EXPECT_EQ(identity->team(), &Team::NOT_SPECIFIED);
    Recorder rec;
    rec.listen(*identity, {&IdentityModelMessage::TEAM_CHANGED, &IdentityModelMessage::TEAM_SPECIFIED});
    // Choosing the team already held still sends TEAM_SPECIFIED, so a listener learns that the
    // choice was made. TEAM_CHANGED needs a real difference and comes before it.
    identity->setTeam(&Team::NOT_SPECIFIED);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"TEAM_SPECIFIED"}));
    identity->setTeam(&Team::RED);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"TEAM_SPECIFIED", "TEAM_CHANGED", "TEAM_SPECIFIED"}));

    // The record is written from the model's present state: RED was set after building and still
    // has to be in it.
    auto back = IdentityVo(identity->json());
    EXPECT_EQ(back.id(), 7);
    EXPECT_EQ(back.nick(), "x");
    EXPECT_EQ(back.team(), &Team::RED);

    // A team id of no team leaves the user on no side, and the record still writes.
    auto stray = build<IdentityModel>(std::make_shared<const IdentityVo>(parse(R"({"id": 8, "team": 9})")));
    // An absent team gives NOT_SPECIFIED, but an unknown number gives a null pointer, so code that
    // reads `team()` has to expect both. The writer turns null into 0.
    EXPECT_EQ(stray->team(), nullptr);
    EXPECT_EQ(stray->json()["team"], 0);
    EXPECT_TRUE(stray->json()["nickname"].is_null());
}

TEST_F(RoomUserTest, SkinDefaultsEmptySlotsAndRandomRolls) {
    // A default-built skin record dresses all five slots. One read from JSON leaves a slot empty
    // when its key is absent, as the legs below show.
    SkinVo defaults;
    EXPECT_EQ((std::vector<int>{defaults.hatSkinId(), defaults.headSkinId(), defaults.torsoSkinId(),
                                defaults.legsSkinId(), defaults.bootsSkinId()}),
              (std::vector<int>{1, 1001, 2001, 3001, 4001}));

    auto skin = build<SkinModel>(std::make_shared<const SkinVo>(parse(R"({"hatSkinId": 2, "torsoSkinId": 2002})")));
    EXPECT_EQ(skin->hat()->id(), 2);
    EXPECT_EQ(skin->legs(), nullptr);
    EXPECT_EQ(skin->json()["legsSkinId"], 0) << "an empty slot writes 0";

    std::vector<int> hats;
    // Seeded right before the first roll, so that the second pass can start from the same point in
    // the sequence.
    random.seed(5);
    for (int i = 0; i < 40; ++i) {
        skin->randomizeSkin();
        // The hat is dereferenced on the following lines, so a null one has to end the test here.
        ASSERT_NE(skin->hat(), nullptr);
        EXPECT_FALSE(skin->hat()->isPremium());
        EXPECT_NE(skin->legs(), nullptr);
        hats.push_back(skin->hat()->id());
    }
    // The written id has to follow the roll and not the record the model was built from, which
    // said 2.
    EXPECT_EQ(skin->json()["hatSkinId"], skin->hat()->id());

    // The rolls come from the injected source: the same seed dresses the same.
    random.seed(5);
    // This pass starts from the skin the first one ended with. The hats match only if a roll does
    // not depend on what is worn and takes the same draws from the source each time.
    for (int hat : hats) {
        skin->randomizeSkin();
        ASSERT_EQ(skin->hat()->id(), hat);
    }
}

TEST_F(RoomUserTest, ConditionSettersReportTheDifference) {
    auto c = condition(parse(R"({"health": 100, "silver": 400, "level": 4, "exp": 50})"));
    Recorder rec;
    rec.listen(*c, {&Cond::HEALTH_CHANGED, &Cond::SILVER_CHANGED, &Cond::EXP_CHANGED, &Cond::LEVEL_CHANGED});
    // The first call repeats the value and is silent. The others report new minus old: 70 - 100 =
    // -30 and -5 - 70 = -75. Health is not clamped at 0.
    c->setHealth(100).setHealth(70).setHealth(-5);
    EXPECT_EQ(c->health(), -5);
    // The flag decides whether a gain counts for the round. Both calls add 100 and send a message,
    // but only the second raises `silverDuringRound`.
    c->setSilver(500, false);
    EXPECT_EQ(c->silverDuringRound(), 0);
    c->setSilver(600, true);
    EXPECT_EQ(c->silverDuringRound(), 100);
    c->setLevel(5, 10);
    EXPECT_EQ(c->prevLevel(), 4);
    EXPECT_EQ(c->exp(), 10);
    // The previous level stays at 4 after a second rise; it does not move on to 5. The last call
    // repeats level 6 and is ignored as a whole, so its 99 experience is not stored either.
    c->setLevel(6, 3).setLevel(6, 99);
    EXPECT_EQ(c->prevLevel(), 4);
    EXPECT_EQ(c->exp(), 3);
    EXPECT_EQ(c->expDuringRound(), 0) << "a level change stores the experience without counting it";

    // EXP_CHANGED is listened to but absent: experience set along with a level goes unannounced.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"HEALTH_CHANGED", "HEALTH_CHANGED", "SILVER_CHANGED",
                                                  "SILVER_CHANGED", "LEVEL_CHANGED", "LEVEL_CHANGED"}));
    EXPECT_EQ(rec.data[0].asNumber(), -30);
    EXPECT_EQ(rec.data[1].asNumber(), -75);
    EXPECT_EQ(rec.data[2].asNumber(), 100);
    // The level message also carries the difference, 5 - 4 = 1, not the new level.
    EXPECT_EQ(rec.data[4].asNumber(), 1);
}

TEST_F(RoomUserTest, MultiKillIsHeldOnlyWhileAnnounced) {
    auto c = condition();
    const MultiKill* during = nullptr;
    int sent = 0;
    // The value has to be read inside the callback, because the setter empties it again before it
    // returns.
    c->addMessageListener(Cond::MULTI_KILL_CHANGED, [&](IMessage&) {
        ++sent;
        during = c->multiKill();
    });
    // A single kill and null are no multi-kill, so neither is announced.
    c->setMultiKill(&MultiKill::SINGLE).setMultiKill(nullptr);
    EXPECT_EQ(sent, 0);
    c->setMultiKill(&MultiKill::DOUBLE);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(during, &MultiKill::DOUBLE);
    EXPECT_EQ(c->multiKill(), nullptr);
}

TEST_F(RoomUserTest, PowerUpRunsOnTheFrameClockAndEndsOnDeathOrReset) {
    auto c = condition();
    Recorder rec;
    rec.listen(*c, {&Cond::ACTIVE_POWER_UP_ITEM_TIME_STARTED, &Cond::ACTIVE_POWER_UP_ITEM_TIME_FINISHED,
                    &Cond::IS_DEAD_CHANGED});
    // Durations come in milliseconds and are read as whole seconds rounded down: 15500 gives 15.
    c->setActiveItemType(MapItemType::POWER_UP_SPEED, 15500);
    EXPECT_EQ(c->activeItemTimeLeft(), 15);
    // The same power-up picked up while it runs is ignored: no message, no longer time. A
    // different one replaces it, and the replaced one sends no FINISHED.
    c->setActiveItemType(MapItemType::POWER_UP_SPEED, 99000);
    c->setActiveItemType(MapItemType::POWER_UP_DAMAGE, 20000);
    EXPECT_EQ(rec.seen,
              (std::vector<std::string>{"ACTIVE_POWER_UP_ITEM_TIME_STARTED", "ACTIVE_POWER_UP_ITEM_TIME_STARTED"}));
    EXPECT_EQ(rec.data[1].asNumber(), 20);
    // 19.9 s of 20 s have run, so it is still active. The 200 ms that follow take it past the end.
    runMs(19900);
    EXPECT_TRUE(c->hasActivePowerUpItem(&MapItemType::POWER_UP_DAMAGE));
    EXPECT_FALSE(c->hasActivePowerUpItem(&MapItemType::POWER_UP_SPEED));
    runMs(200);
    EXPECT_FALSE(c->hasActivePowerUpItem());
    EXPECT_EQ(rec.count("ACTIVE_POWER_UP_ITEM_TIME_FINISHED"), 1);
    EXPECT_EQ(c->activeItemTimeLeft(), 20) << "the time does not count down";

    rec.seen.clear();
    // The power-up is already over here, yet dying sends FINISHED all the same, and before
    // IS_DEAD_CHANGED. Listeners have to accept a finish without a matching start. Coming back to
    // life sends IS_DEAD_CHANGED alone.
    c->setIsDead(true).setIsDead(false);
    EXPECT_EQ(rec.seen,
              (std::vector<std::string>{"ACTIVE_POWER_UP_ITEM_TIME_FINISHED", "IS_DEAD_CHANGED", "IS_DEAD_CHANGED"}));

    // A negative or NaN duration from a server is no error: the power-up is over at the next frame.
    for (double bad : {-500.0, std::nan("")}) {
        c->setActiveItemType(MapItemType::POWER_UP_DEFENCE, bad);
        EXPECT_EQ(c->activeItemTimeLeft(), 0);
        // The power-up has to be gone before the loop comes round again, because the same type set
        // while active would be ignored.
        runMs(100);
        EXPECT_FALSE(c->hasActivePowerUpItem());
    }
}

TEST_F(RoomUserTest, RecordRestoresAPowerUpOnlyWithAllFourTimes) {
    struct Case {
        const char* record;
        const MapItemType* expected;
    } cases[] = {
        {R"({"extraDamageTimeLeft": 5000, "extraDefenceTimeLeft": 0, "invisibilityTimeLeft": 0,
             "extraSpeedTimeLeft": 0})",
         &MapItemType::POWER_UP_DAMAGE},
        {R"({"extraDamageTimeLeft": 0, "extraDefenceTimeLeft": 0, "invisibilityTimeLeft": 0,
             "extraSpeedTimeLeft": 4000})",
         &MapItemType::POWER_UP_SPEED},
        {R"({"extraDamageTimeLeft": 5000})", nullptr},
        {R"({"extraDamageTimeLeft": 5000, "extraDefenceTimeLeft": 100, "invisibilityTimeLeft": 0,
             "extraSpeedTimeLeft": 0})",
         nullptr},
    };
    // A power-up is restored when all four keys are there and exactly one time is above 0. The
    // third case has one key, the fourth two running times (5000 and 100), and both give none
    // rather than a guess.
    for (const Case& c : cases) {
        auto model = condition(parse(c.record));
        EXPECT_EQ(model->activeItemType(), c.expected) << c.record;
    }
    EXPECT_EQ(condition(parse(cases[0].record))->activeItemTimeLeft(), 5);
}

TEST_F(RoomUserTest, ConditionResetAndGameFinish) {
    auto c = condition(parse(R"({"health": 40, "dead": true, "hasFlag": true, "silver": 10, "level": 2})"));
    // Set before the recorder listens, so that what it holds later comes from `reset` and the
    // finish data.
    c->setTotalGrenades(3).setExp(30);
    Recorder rec;
    rec.listen(*c, {&Cond::HAS_FLAG_CHANGED, &Cond::TOTAL_GRENADES_CHANGED, &Cond::ACTIVE_POWER_UP_ITEM_TIME_FINISHED,
                    &Cond::GAME_FINISH_DATA_POPULATED, &Cond::SILVER_CHANGED});
    c->reset();
    // The flag and the 3 grenades are dropped without their messages, while FINISHED is sent
    // although no power-up was running.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ACTIVE_POWER_UP_ITEM_TIME_FINISHED"}));
    EXPECT_FALSE(c->hasFlag());
    EXPECT_EQ(c->totalGrenades(), 0);
    // A reset does not revive: health and the dead flag are left for other calls to change.
    EXPECT_EQ(c->health(), 40);
    EXPECT_TRUE(c->isDead());
    // The present experience becomes the base of the new round, so the round's gain is 30 - 30 =
    // 0.
    EXPECT_EQ(c->roundStartExp(), 30);
    EXPECT_EQ(c->expDuringRound(), 0);

    GameFinishConditionVo finish;
    finish.setData(parse(R"({"exp": 90, "level": 3, "silverForWin": 50, "silverForRoundComplete": 20,
                             "contestGold": 3})"));
    c->setGameFinishData(finish);
    // Both rewards are added to what the user had: 10 + 50 + 20 = 80. The whole finish is
    // announced by one message, so SILVER_CHANGED stays out.
    EXPECT_EQ(c->silver(), 80);
    EXPECT_EQ(c->gold(), 3);
    EXPECT_EQ(c->level(), 3);
    EXPECT_EQ(rec.seen.back(), "GAME_FINISH_DATA_POPULATED");
    EXPECT_EQ(rec.count("SILVER_CHANGED"), 0);
}

TEST_F(RoomUserTest, StatsAndTransform) {
    auto stats = build<StatsModel>(std::make_shared<const StatsVo>(parse(R"({"frags": 2, "deaths": 1})")));
    Recorder rec;
    rec.listen(*stats, {&StatsModelMessage::FRAGS_CHANGED, &StatsModelMessage::KILLING_SPREE_CHANGED});
    stats->setFrags(2).setFrags(3).setKillingSpree(3);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"FRAGS_CHANGED", "KILLING_SPREE_CHANGED"}));
    clock.advanceMs(1234);
    // A multi-kill of 0 does not stamp the time. A real one takes the clock's value in
    // milliseconds.
    stats->setMultiKill(0);
    EXPECT_EQ(stats->lastMultiKillUpdateTime(), 0);
    stats->setMultiKill(2);
    EXPECT_EQ(stats->lastMultiKillUpdateTime(), 1234);
    stats->reset();
    EXPECT_EQ(stats->json(), parse(R"({"frags": 0, "deaths": 0, "wins": 0, "score": 0})"));
    // The reset covers the four counters that are written to the record. The killing spree
    // survives it, and the fall of frags from 3 to 0 sends no FRAGS_CHANGED.
    EXPECT_EQ(stats->killingSpree(), 3);
    EXPECT_EQ(rec.seen.size(), 2u);

    // Missing or unusable numbers take the defaults rather than NaN.
    TransformVo partial(parse(R"({"x": 12.5, "direction": 0, "crouching": true})"));
    EXPECT_EQ(partial.x(), 12.5);
    EXPECT_EQ(partial.y(), 0);
    EXPECT_EQ(partial.direction(), 0);
    EXPECT_TRUE(partial.isCrouching());
    // JSON text has no NaN, so the value is put into the object directly instead of going through
    // `parse`.
    Json nan = Json::object();
    nan["armRotation"] = std::nan("");
    EXPECT_EQ(TransformVo(nan).aimAngle(), 0);
    EXPECT_EQ(TransformVo(Json::object()).direction(), 0) << "a transform without \"direction\" faces left";
    EXPECT_EQ(TransformVo().direction(), 1) << "no transform at all faces right";
}

TEST_F(RoomUserTest, UserRecordRoundTripsAndMessagesBubbleThroughTheUser) {
    // The arguments are id, team, frags and deaths: user 5 on RED with 4 frags and 1 death.
    Json record = userRecord(5, 2, 4, 1);
    record["silver"] = 70;
    record["level"] = 3;
    record["dead"] = true;
    record["transform"] = parse(R"({"x": 3, "y": -2, "vx": 1, "vy": 0.5, "direction": 0, "armRotation": 0.25,
                                    "climbing": true})");
    auto u = user(record);
    auto again = user(u->json());
    EXPECT_EQ(again->json(), u->json());
    // Equal JSON alone would not notice a field lost both in writing and in reading, so some
    // values are checked one by one.
    EXPECT_EQ(again->identityModelImmutable().nick(), "u5");
    EXPECT_EQ(again->transformModelImmutable().armRotation(), 0.25);
    EXPECT_TRUE(again->transformModelImmutable().isClimbing());
    EXPECT_EQ(again->statsModelImmutable().frags(), 4);

    auto bare = user(userRecord(6));
    EXPECT_EQ(bare->transformModelImmutable().direction(), 1);
    EXPECT_EQ(bare->transformModelImmutable().x(), 0);

    auto r = room();
    r->addUser(u);
    Recorder onUser, onRoom;
    onUser.listen(*u, {&StatsModelMessage::DEATHS_CHANGED});
    onRoom.listen(*r, {&StatsModelMessage::DEATHS_CHANGED});
    // The change is made on the stats model and travels up from there. User and room each see it
    // once, with the stats model still as its target.
    u->statsModel().setDeaths(2);
    ASSERT_EQ(onUser.targets.size(), 1u);
    ASSERT_EQ(onRoom.targets.size(), 1u);
    EXPECT_EQ(onRoom.targets[0], &u->statsModelImmutable());
    // The cast is unchecked and relies on the target being the stats model, as the line before
    // states. A listener on the room finds the user through this parent.
    EXPECT_EQ(static_cast<const AbstractHierarchyObject*>(onRoom.targets[0])->parent(), u.get());

    // Both flags are set, but a reset takes back just the delayed respawn. Silver and team stay as
    // well, while the stats go to 0.
    u->setDelayedRespawn(true).setIsFirstContestRespawn(true);
    u->reset();
    EXPECT_FALSE(u->delayedRespawn());
    EXPECT_TRUE(u->isFirstContestRespawn());
    EXPECT_EQ(u->statsModelImmutable().frags(), 0);
    EXPECT_EQ(u->conditionModelImmutable().silver(), 70);
    EXPECT_EQ(u->identityModelImmutable().team(), &Team::RED);
}

TEST_F(RoomUserTest, BuiltUsersWriteTheRecordThatReadsBack) {
    // The offline server's road: builders instead of JSON, then the record it answers with.
    IdentityVoBuilder identity;
    identity.id = 1;
    identity.nick = "me";
    SkinVoBuilder skin;
    // The one slot that is set; the others keep the builder's defaults, so the hat is written as 1
    // below.
    skin.torsoSkinId = 2002;
    ConditionVoBuilder condition;
    condition.isDead = true;
    condition.health = condition.maxHealth = 120;
    condition.currentWeaponId = 20;
    RoomUserVoBuilder record;
    record.identityData = identity.build();
    record.skinData = skin.build();
    record.conditionData = condition.build();
    // Stats and transform get default records, so the user is built with all five parts present.
    record.statsData = std::make_shared<const StatsVo>();
    record.transformData = std::make_shared<const TransformVo>();
    auto built = build<RoomUserModel>(record.build());

    Json out = built->json();
    EXPECT_EQ(out["id"], 1);
    EXPECT_EQ(out["team"], 0);
    EXPECT_EQ(out["hatSkinId"], 1);
    EXPECT_EQ(out["torsoSkinId"], 2002);
    EXPECT_EQ(out["dead"], true);
    // Written names differ from the builder's: `currentWeaponId` becomes "weaponId" and `isDead`
    // becomes "dead". Identity, skin and condition share the top level, the transform is nested.
    EXPECT_EQ(out["weaponId"], 20);
    EXPECT_EQ(out["transform"]["direction"], 1);
    auto read = user(out);
    EXPECT_EQ(read->json(), out);
    EXPECT_TRUE(read->conditionModelImmutable().isDead());
    EXPECT_EQ(read->conditionModelImmutable().maxHealth(), 120);
}

} // namespace
} // namespace mrv::testing_room
