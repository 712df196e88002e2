/*
 * Feeds server answers to the round and roster commands and checks what each leaves in the models.
 * A test loads one message, binary through frame() or JSON through answer(), under the action id
 * passed first, and run<>() then executes a command against it. Results are read back from
 * worldRoom, from the user list, from the player's own profile or from values the command
 * published in the factory. State carries over between the steps of a test, so later expectations
 * often rest on what an earlier answer wrote.
 */
#include "game/commands/game/events/RosterEventCommands.hpp"
#include "game/commands/game/events/RoundEventCommands.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/events/EventsFixture.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"

namespace mrv::testing_events {
namespace {

using RoundEvents = EventsFixture;

TEST_F(RoundEvents, CountdownKeepsWholeSecondsAndAShortFrameChangesNothing) {
    // Milliseconds become whole seconds by dropping the remainder: 4999 gives 4, not 5, and 999
    // gives 0. The 12000 row has to stay last, because the short frame below is checked against
    // the 12 it leaves behind.
    for (auto [ms, seconds] : {std::pair{4999, 4}, {999, 0}, {12000, 12}}) {
        frame(37, [ms = ms](ByteBuffer& b) { b.writeInt32(ms); });
        run<HandleGamePrepareStartCommand>();
        EXPECT_EQ(worldRoom->roundModelImmutable().nextRoundStartDelaySec(), seconds) << ms;
    }
    // Two bytes arrive where the command expects a four-byte integer, so no delay can be read and
    // the stored 12 must survive.
    frame(37, [](ByteBuffer& b) { b.writeInt16(3); });
    run<HandleGamePrepareStartCommand>();
    EXPECT_EQ(worldRoom->roundModelImmutable().nextRoundStartDelaySec(), 12);
}

TEST_F(RoundEvents, RoomDataFillsTheRoomOnceAndAFailureChangesNothing) {
    // The mode is selected before any answer arrives; the room reports this same mode once it has
    // been filled.
    app->setSelectedMod(&Mod::ARENA_SP);
    answer(7, R"({"result": "ERROR", "reason": "full"})");
    run<HandleRoomDataResponseCommand>();
    EXPECT_FALSE(worldRoom->populated());

    answer(7, R"({"result": "OK", "room": {"id": 9, "mapId": 1, "gameType": 1,
                  "roomUsers": [{"id": 1, "nickname": "me"}, {"id": 4, "nickname": "them"}]}})");
    run<HandleRoomDataResponseCommand>();
    EXPECT_TRUE(worldRoom->populated());
    EXPECT_EQ(worldRoom->selectedMod(), &Mod::ARENA_SP);
    EXPECT_EQ(worldRoom->userCount(), 2);
    EXPECT_TRUE(worldRoom->getPlayerByIdImmutable(1));

    // This answer is well formed and differs from the first in both id and user list. If it were
    // applied, the id would become 10 and the user count 0, so the 9 and the 2 below show that
    // nothing of it was used.
    answer(7, R"({"result": "OK", "room": {"id": 10, "mapId": 1, "gameType": 1, "roomUsers": []}})");
    run<HandleRoomDataResponseCommand>();
    EXPECT_EQ(worldRoom->id(), 9) << "a second answer does not build over the live room";
    EXPECT_EQ(worldRoom->userCount(), 2);
}

TEST_F(RoundEvents, TeamRoundFinishSetsTheWinnerTeamAndEveryUsersRewards) {
    fillRoom({userRecord(1, 2), userRecord(4, 1)}, 2);
    // There is no "result" key here, and the answer still counts as a finish. Id 77 is not in the
    // room and "junk" is not an object; neither may stop user 1 from receiving the 40 exp.
    answer(31, R"({"winner": 2, "users": [{"id": 1, "exp": 40, "silverForWin": 30},
                                          {"id": 77, "exp": 1}, "junk"]})");
    run<HandleGameFinishResponseCommand>();
    EXPECT_EQ(worldRoom->roundModelImmutable().winnerTeam(), &Team::RED);
    EXPECT_EQ(worldRoom->roundModelImmutable().currentState(), &RoundState::FINISHED);
    EXPECT_EQ(worldRoom->getUserByIdImmutable(1)->conditionModelImmutable().exp(), 40);

    answer(31, R"({"result": "ERROR"})");
    // The first answer left the round FINISHED. Without going back to STARTED, an ignored failure
    // would look the same as one that finished the round.
    worldRoom->roundModel().setCurrentState(&RoundState::STARTED);
    run<HandleGameFinishResponseCommand>();
    EXPECT_EQ(worldRoom->roundModelImmutable().currentState(), &RoundState::STARTED) << "a failure is ignored";

    // Winner 0 maps to a real team object, NOT_SPECIFIED, and not to null. The check also replaces
    // the RED left by the first answer.
    answer(31, R"({"result": "OK", "winner": 0, "users": []})");
    run<HandleGameFinishResponseCommand>();
    EXPECT_EQ(worldRoom->roundModelImmutable().winnerTeam(), &Team::NOT_SPECIFIED);
    EXPECT_EQ(worldRoom->roundModelImmutable().currentState(), &RoundState::FINISHED) << "OK counts as a finish";
}

TEST_F(RoundEvents, DeathmatchFinishWithoutWinnerNamesNobody) {
    fillRoom({userRecord(1), userRecord(4)}, 1);
    // The "winner" key is absent altogether. The round must still finish, with a null winner, so
    // readers of winner() have to expect null after a deathmatch.
    answer(31, R"({"users": [{"id": 1}, {"id": 4}]})");
    run<HandleGameFinishResponseCommand>();
    EXPECT_EQ(worldRoom->roundModelImmutable().winner(), nullptr);
    EXPECT_EQ(worldRoom->roundModelImmutable().currentState(), &RoundState::FINISHED);
}

// Swaps the fixture's room for a single-player one on map 101 and maps it in the factory, so that
// the commands work on the same room the test reads. The map id doubles as the id under which
// mission() looks up the player's progress.
struct MissionFinish : EventsFixture {
    void SetUp() override {
        EventsFixture::SetUp();
        worldRoom = room(Mod::SINGLE);
        factory->mapObject<IWorldRoomModel>(worldRoom);
        Json record{{"id", 5}, {"mapId", 101}, {"gameType", 0}, {"started", true}};
        record["roomUsers"] = Json::array({userRecord(1)});
        worldRoom->setData(WorldRoomVo(record), 1);
    }
    // Dereferences the lookup directly, so the stored profile must contain mission 101.
    const ProfileMissionModel& mission() { return *me->currentProfileImmutable()->getMissionByIdImmutable(101); }
    // Takes the mission object as raw JSON text and splices it into a finish answer. The round is
    // put back to STARTED first, so that a FINISHED state afterwards is the work of this answer
    // and not of an earlier call.
    void finishWith(const char* mission) {
        worldRoom->roundModel().setCurrentState(&RoundState::STARTED);
        std::string json = std::string(R"({"users": [], "mission": )") + mission + "}";
        answer(31, json.c_str());
        run<HandleGameFinishResponseCommand>();
    }
};

TEST_F(MissionFinish, OnlyAHigherTierIsGrantedAndBadStarsStillFinishTheRound) {
    ASSERT_EQ(&mission().rewardReceived(), &MissionRewardType::MEDIUM);
    // One star ranks below the MEDIUM reward already held, so the reward stays, yet the time of
    // the run is still recorded.
    finishWith(R"({"stars": 1, "time": 50})");
    EXPECT_EQ(&mission().rewardReceived(), &MissionRewardType::MEDIUM);
    EXPECT_EQ(worldRoom->missionCompleteData()->timeSec(), 50);

    finishWith(R"({"stars": 3, "time": 40})");
    EXPECT_EQ(&mission().rewardReceived(), &MissionRewardType::HIGH);
    EXPECT_TRUE(me->currentProfileImmutable()->getWeaponByIdImmutable(50)->isRented())
        << "the high tier's weapon goes into the inventory";

    // Two stars after three: the HIGH granted just above must not drop back. This step relies on
    // the one before it.
    finishWith(R"({"stars": 2, "time": 30})");
    EXPECT_EQ(&mission().rewardReceived(), &MissionRewardType::HIGH);

    // Nine stars match no reward tier. The bad value costs the reward step only; the round itself
    // must still end.
    finishWith(R"({"stars": 9, "time": 30})");
    EXPECT_EQ(worldRoom->roundModelImmutable().currentState(), &RoundState::FINISHED);
    EXPECT_EQ(&mission().rewardReceived(), &MissionRewardType::HIGH);

    worldRoom->roundModel().setCurrentState(&RoundState::STARTED);
    answer(31, R"({"users": []})");
    run<HandleGameFinishResponseCommand>();
    EXPECT_EQ(worldRoom->roundModelImmutable().currentState(), &RoundState::FINISHED) << "no mission object";
}

TEST_F(RoundEvents, SubRoundFinishAdvancesTheStartNumberOnlyForAWinner) {
    fillRoom({userRecord(1, 1), userRecord(4, 2)}, 4);
    // Taken as a base so that the checks don't depend on the number the room starts with. A draw
    // leaves it alone, and a winner raises it by one.
    const int start = worldRoom->startSubRoundNumber();
    answer(96, R"({"winTeam": 0, "teamScore1": 1, "teamScore2": 1, "lastRound": false})");
    run<HandleSubRoundFinishResponseCommand>();
    EXPECT_EQ(worldRoom->startSubRoundNumber(), start);
    EXPECT_EQ(worldRoom->subRoundModelImmutable().currentState(), &RoundState::FINISHED);

    answer(96, R"({"winTeam": 1, "teamScore1": 2, "teamScore2": 1, "lastRound": true})");
    run<HandleSubRoundFinishResponseCommand>();
    EXPECT_EQ(worldRoom->startSubRoundNumber(), start + 1);
    EXPECT_EQ(worldRoom->teamScore_1(), 2);
    EXPECT_TRUE(worldRoom->lastSubRound());
    EXPECT_EQ(worldRoom->subRoundModelImmutable().winnerTeam(), &Team::BLUE);

    // The start frame has no body, so the new sub-round number comes from the room: it is the
    // start number that the finish with a winner advanced.
    frame(95, [](ByteBuffer&) {});
    run<HandleSubRoundStartResponseCommand>();
    EXPECT_EQ(worldRoom->subRoundNumber(), start + 1);
    EXPECT_EQ(worldRoom->subRoundModelImmutable().currentState(), &RoundState::STARTED);
}

TEST_F(RoundEvents, LevelUpOfAnotherClientsUserChangesTheRoomUserOnlyAndPublishesTheId) {
    fillRoom({userRecord(1), userRecord(4)}, 1);
    const int level = me->currentProfileImmutable()->level();
    frame(39, [](ByteBuffer& b) {
        // The order of the integers is the wire order: user id 4, level 7, gold 3, silver 900,
        // then a fifth value that is not checked here. Gold comes before silver, which is easy to
        // swap when editing.
        for (int v : {4, 7, 3, 900, 1234})
            b.writeInt32(v);
    });
    run<HandleLevelUpResponseCommand>();
    const ConditionModel& condition = worldRoom->getUserByIdImmutable(4)->conditionModelImmutable();
    EXPECT_EQ(condition.level(), 7);
    EXPECT_EQ(condition.silver(), 900);
    EXPECT_EQ(condition.gold(), 3);
    // User 4 belongs to another client, so the player's own profile must keep the level noted
    // before the frame.
    EXPECT_EQ(me->currentProfileImmutable()->level(), level);
    EXPECT_EQ(factory->getInstance(typeKey<IntKind>(), {}, "userId").asNumber(), 4);
}

TEST_F(RoundEvents, TeamAnswerSetsTheTeamAndPublishesTheUserButABadTeamIsIgnored) {
    fillRoom({userRecord(1), userRecord(4)}, 2);
    answer(51, R"({"result": "OK", "userId": 4, "team": 2})");
    run<HandleSelectTeamResponseCommand>();
    EXPECT_EQ(worldRoom->getUserByIdImmutable(4)->identityModelImmutable().team(), &Team::RED);
    EXPECT_EQ(factory->getInstance(typeKey<IntKind>(), {}, "userId").asNumber(), 4);

    // Team 5 does not exist. The published "userId" still being 4 shows that the command stopped
    // before publishing user 1, and the user keeps a non-null team.
    answer(51, R"({"result": "OK", "userId": 1, "team": 5})");
    run<HandleSelectTeamResponseCommand>();
    EXPECT_EQ(factory->getInstance(typeKey<IntKind>(), {}, "userId").asNumber(), 4);
    EXPECT_NE(worldRoom->getUserByIdImmutable(1)->identityModelImmutable().team(), nullptr);
}

TEST_F(RoundEvents, CreatedBotJoinsTheUserListWithACompletedProfile) {
    answer(116, R"({"result": "ERROR", "reason": "no"})");
    run<HandleCreateBotResponseCommand>();
    EXPECT_FALSE(users->contains(-3));
    // The bot's id is negative, and its record lists just weapon 20. Weapon 50 can be found
    // afterwards because the profile is completed from the catalogue before the user is stored.
    answer(116, R"({"result": "OK", "user": {"id": -3, "nickname": "bot",
                    "currentProfile": {"id": 2, "weaponId": 20, "weapons": [{"weaponId": 20}]}}})");
    run<HandleCreateBotResponseCommand>();
    ASSERT_TRUE(users->contains(-3));
    const ProfileModel* profile = users->getImmutable(-3)->currentProfileImmutable();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->hasEquippedWeapon(20)) << "the listed weapon is equipped";
    EXPECT_TRUE(profile->getWeaponByIdImmutable(50)) << "the catalogue fills in what it lacks";
}

} // namespace
} // namespace mrv::testing_events
