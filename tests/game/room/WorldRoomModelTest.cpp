/*
 * Checks the whole room model: how a record fills it, how users join, leave and are ranked, and
 * how scores, flags, items, respawn points and mission counters behave. `setData` clears the room,
 * adds users in record order and matches items and objects against the map, dropping what the map
 * does not have. Messages of child models reach listeners on the room, so one `Recorder` there
 * shows the order of a whole operation. `reset` starts a new round with the same users, while
 * `clear` throws the content out and keeps the room's id and scores. Expected point, bot and item
 * numbers come from the maps the fixture provides.
 */
#include "game/enums/ItemEnums.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/room/RoomFixture.hpp"

namespace mrv::testing_room {
namespace {

using Msg = WorldRoomModelMessage;

struct WorldRoomTest : RoomFixture {
    /// A room record of map 1 with the given users and game type.
    Json record(std::vector<Json> users, int gameType = 1, Json items = Json::array()) {
        // "started" puts the round straight into STARTED, and the scores 2 and 1 make sub-round
        // number 3. Tests override single keys afterwards.
        Json r = {{"id", 77},         {"mapId", 1},       {"name", "room"},       {"maxUserCount", 8},
                  {"botCount", 1},    {"maxBotCount", 3}, {"gameType", gameType}, {"timeLimit", 300},
                  {"scoreLimit", 20}, {"started", true},  {"teamScore1", 2},      {"teamScore2", 1}};
        r["roomUsers"] = users;
        r["roomItems"] = std::move(items);
        // Point 30 is on map 1 and point 99 is not, so each filled room also tests that unknown
        // objects are dropped.
        r["interactiveObjects"] = parse(R"([{"pointId": 30, "respawnTimeLeft": 0}, {"pointId": 99}])");
        return r;
    }

    // Keeps the order of the list, so a comparison checks order as well as membership.
    std::vector<int> ids(const RoomUserListImmutable& list) {
        std::vector<int> out;
        for (const auto& u : list)
            out.push_back(u->identityModelImmutable().id());
        return out;
    }
};

TEST_F(WorldRoomTest, SetDataBuildsUsersPlayersAndContent) {
    auto r = room();
    Recorder rec;
    rec.listen(
        *r, {&Msg::CLEARED, &Msg::USER_ADDED, &Msg::PLAYER_ADDED, &Msg::POPULATED, &RoundModelMessage::STATE_CHANGED});
    r->setData(WorldRoomVo(record({userRecord(3), userRecord(1), userRecord(5)}, 1,
                                  parse(R"([{"pointId": 10, "type": 2}, {"pointId": 11, "type": 9},
                                            {"pointId": 12, "type": 2}, {"pointId": 10, "type": 77}])"))),
               1);
    // CLEARED comes first even for a fresh room, and POPULATED last, when the content is complete.
    // The second argument of `setData` names the player: user 1 is added as PLAYER_ADDED and does
    // not send USER_ADDED as well.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"CLEARED", "USER_ADDED", "PLAYER_ADDED", "USER_ADDED",
                                                  "STATE_CHANGED", "POPULATED"}));
    EXPECT_TRUE(r->populated());
    EXPECT_EQ(r->userCount(), 3);
    EXPECT_EQ(ids(r->userListImmutable()), (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(ids(r->playerListImmutable()), (std::vector<int>{1}));
    // The index is the position in joining order, counted from 0. An unknown id gives -1, and an
    // index past the end gives null.
    EXPECT_EQ(r->getUserIndexById(5), 2);
    EXPECT_EQ(r->getUserIndexById(9), -1);
    EXPECT_EQ(r->getUserByIndexImmutable(3), nullptr);
    EXPECT_EQ(r->subRoundNumber(), 3);
    EXPECT_EQ(r->roundModelImmutable().currentState(), &RoundState::STARTED);
    EXPECT_EQ(r->roundModelImmutable().timeLimit(), 300);
    // Point 12 has no spec on the map and the last record names no item kind: both are left out.
    EXPECT_EQ(r->itemMapImmutable().size(), 2u);
    // Both dropped records leave the rest intact: point 10 keeps its first item although a later
    // record with an unknown type names the same point.
    EXPECT_NE(r->getItemByPointIdImmutable(11), nullptr);
    EXPECT_NE(r->getInterObjectByPointIdImmutable(30), nullptr);
    EXPECT_EQ(r->getInterObjectByPointIdImmutable(99), nullptr);
    EXPECT_EQ(r->mapSpec()->id(), 1);
    EXPECT_EQ(r->botCount(), 1);

    // A second fill disposes the first one's content.
    auto old = r->getUserById(3);
    r->setData(WorldRoomVo(record({userRecord(8)})), 1);
    EXPECT_TRUE(old->isDisposed());
    EXPECT_EQ(r->userCount(), 1);
    // The player's id is still 1, but the new record holds only user 8, so no user becomes a
    // player.
    EXPECT_TRUE(r->playerListImmutable().empty());
}

TEST_F(WorldRoomTest, PlayersAndUsersComeAndGo) {
    auto r = room();
    Recorder rec;
    rec.listen(*r, {&Msg::USER_ADDED, &Msg::USER_REMOVED, &Msg::PLAYER_ADDED, &Msg::PLAYER_REMOVED});
    auto me = user(userRecord(1));
    auto other = user(userRecord(2));
    // A player is announced by PLAYER_ADDED alone. Listeners that follow everyone need both kinds
    // of message.
    r->addPlayer(me).addUser(other);
    // Removing also disposes the user; the local pointer keeps the object around for the checks
    // below.
    r->removePlayer(*me);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"PLAYER_ADDED", "USER_ADDED", "PLAYER_REMOVED"}));
    ASSERT_NE(r->latestUserRemoved(), nullptr);
    EXPECT_EQ(r->latestUserRemoved()->identityModelImmutable().id(), 1) << "readable after its disposal";
    EXPECT_TRUE(me->isDisposed());
    EXPECT_EQ(r->getPlayerByIdImmutable(1), nullptr);

    r->removeUser(*me);
    // `other` joined as a user and not as a player, so this call leaves it in the room.
    r->removePlayer(*other);
    EXPECT_EQ(rec.seen.size(), 3u) << "removing what the room does not hold changes nothing";
    r->removeUser(*other);
    EXPECT_EQ(rec.seen.back(), "USER_REMOVED");
    EXPECT_EQ(r->userCount(), 0);
}

TEST_F(WorldRoomTest, ScoreOrderAndPlaces) {
    auto r = room();
    struct U {
        int id, team, frags, deaths;
    };
    for (U u : {U{1, 0, 7, 0}, U{2, 0, 5, 0}, U{3, 0, 5, 0}, U{4, 0, 5, 0}, U{5, 0, 2, 0}})
        r->addPlayer(user(userRecord(u.id, u.team, u.frags, u.deaths)));
    // A place is 1 plus the number of users strictly ahead. Three users with 5 frags have one
    // ahead and share place 2, the next has four ahead and gets 5. An id that is not in the room
    // gives 0.
    EXPECT_EQ((std::vector<int>{r->getPlayerPlace(1), r->getPlayerPlace(2), r->getPlayerPlace(3), r->getPlayerPlace(4),
                                r->getPlayerPlace(5), r->getPlayerPlace(9)}),
              (std::vector<int>{1, 2, 2, 2, 5, 0}));
    EXPECT_EQ(ids(r->sortUserListImmutable()), (std::vector<int>{1, 2, 3, 4, 5}));

    // Team sides first, then frags, then deaths; equal users keep their joining order.
    auto teams = room();
    for (U u : {U{1, 2, 9, 0}, U{2, 1, 0, 5}, U{3, 1, 4, 3}, U{4, 1, 4, 2}})
        teams->addUser(user(userRecord(u.id, u.team, u.frags, u.deaths)));
    // User 1 has the most frags but is RED, and BLUE goes first. Users 4 and 3 tie on 4 frags, so
    // fewer deaths decide (2 before 3), and user 2 follows with 0.
    EXPECT_EQ(ids(teams->sortUserListImmutable()), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(ids(teams->userListImmutable()), (std::vector<int>{1, 2, 3, 4})) << "the joining order stays";

    // Users without a team mixed with both sides: no strict weak order, yet the result is a full, stable list.
    auto mixed = room();
    for (U u : {U{1, 2, 1, 0}, U{2, 0, 5, 0}, U{3, 1, 0, 0}, U{4, 0, 5, 0}, U{5, 2, 8, 0}, U{6, 0, 0, 0}})
        mixed->addPlayer(user(userRecord(u.id, u.team, u.frags, u.deaths)));
    auto sorted = ids(mixed->sortUserListImmutable());
    std::vector<int> all = sorted;
    std::sort(all.begin(), all.end());
    // Sorting with an order that is not strict weak is undefined for `std::sort`, so this checks
    // that no user was lost or doubled. The sort here is over plain ids.
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sorted, ids(mixed->sortUserListImmutable())) << "the same list on every call";
    auto pos = [&](int id) { return std::find(sorted.begin(), sorted.end(), id) - sorted.begin(); };
    EXPECT_LT(pos(2), pos(4)) << "equal users keep their joining order";
    EXPECT_GE(mixed->getPlayerPlace(6), 1);

    // A cycle: BLUE comes before RED, and the user without a team sits between them by frags. Each of the three
    // has exactly one user strictly before it, so all three share place 2.
    auto cycle = room();
    for (U u : {U{1, 1, 0, 0}, U{2, 0, 5, 0}, U{3, 2, 10, 0}})
        cycle->addPlayer(user(userRecord(u.id, u.team, u.frags, u.deaths)));
    // By side 1 is ahead of 3, by frags 3 is ahead of 2 (10 to 5) and 2 ahead of 1 (5 to 0).
    // Counting the users ahead still gives an answer, 1 + 1 = 2, where a position in a sorted list
    // would depend on the start.
    EXPECT_EQ((std::vector<int>{cycle->getPlayerPlace(1), cycle->getPlayerPlace(2), cycle->getPlayerPlace(3)}),
              (std::vector<int>{2, 2, 2}));
}

TEST_F(WorldRoomTest, CountsEnemiesAndTeamScores) {
    auto r = room();
    auto a = user(userRecord(1, 1));
    r->addUser(a).addUser(user(userRecord(2, 1))).addUser(user(userRecord(3, 0)));
    // Neither a user of the same side nor one without a team is an enemy.
    EXPECT_FALSE(r->hasEnemiesFor(*a));
    auto red = user(userRecord(4, 2));
    // Dead users still count as enemies: the check asks who is in the room, while the alive counts
    // below leave this one out.
    red->conditionModel().setIsDead(true);
    r->addUser(red);
    EXPECT_TRUE(r->hasEnemiesFor(*a));
    EXPECT_EQ(r->aliveUserCount(), 3);
    EXPECT_EQ(r->getTeamUserCount(Team::BLUE), 2);
    EXPECT_EQ(r->getTeamAliveUserCount(Team::RED), 0);
    // The index counts from 0 among the living users of the side, so 1 is the second BLUE user.
    EXPECT_EQ(r->getAliveUserModelImmutable(Team::BLUE, 1)->identityModelImmutable().id(), 2);
    EXPECT_EQ(r->getAliveUserModelImmutable(Team::RED, 1), nullptr);

    Recorder rec;
    rec.listen(*r, {&Msg::TEAM_SCORE_CHANGED});
    // Only the step from 0 to 3 is a change; the two calls that set 0 again are silent.
    r->setTeamScore_1(0).setTeamScore_1(3).setTeamScore_2(0);
    EXPECT_EQ(rec.count("TEAM_SCORE_CHANGED"), 1);

    r->addPendingBotAI("a").addPendingBotAI("b").addPendingBotAI("c");
    std::vector<std::optional<std::string>> shifted;
    for (int i = 0; i < 4; ++i)
        shifted.push_back(r->shiftPendingBotAI());
    // Pending bots leave in the order they came, and an empty queue gives `nullopt` rather than an
    // empty string.
    EXPECT_EQ(shifted, (std::vector<std::optional<std::string>>{"a", "b", "c", std::nullopt}));
}

TEST_F(WorldRoomTest, CaptureTheFlagCarriersAndEliminationItems) {
    auto r = room();
    // The record marks the carrier on the user, not on the flag. The room has to link the two: a
    // RED carrier holds the BLUE flag.
    Json carrier = userRecord(2, 2);
    carrier["hasFlag"] = true;
    r->setData(WorldRoomVo(record({userRecord(1, 1), carrier}, 3)), 1);
    ASSERT_TRUE(r->hasFlags());
    EXPECT_EQ(r->flagBlueModelImmutable()->collectedByImmutable(), r->getUserByIdImmutable(2));
    EXPECT_EQ(r->flagRedModelImmutable()->collectedByImmutable(), nullptr);
    // The lookup answers with the other side's flag, the one this team can carry, not the one it
    // owns.
    EXPECT_EQ(r->getFlagByTeam(&Team::RED), r->flagBlueModel());
    EXPECT_EQ(r->getFlagByTeam(&Team::BLUE), r->flagRedModel());
    EXPECT_EQ(r->getFlagByPointIdImmutable(21), r->flagRedModelImmutable());
    // Held over the clearing, so the disposal of the flag can still be checked.
    auto blue = r->flagBlueModel();
    r->clear();
    EXPECT_TRUE(blue->isDisposed());
    EXPECT_EQ(r->getFlagByTeam(&Team::RED), nullptr);

    // A map without flag bases gives a flag room without flags, and a carrier without a flag.
    Json bare = record({carrier}, 3);
    // Map 2 is the one without flag bases. The user's own flag mark is not corrected when there is
    // nothing to link it to.
    bare["mapId"] = 2;
    r->setData(WorldRoomVo(bare), 1);
    EXPECT_FALSE(r->hasFlags());
    EXPECT_EQ(r->getUserByIdImmutable(2)->conditionModelImmutable().hasFlag(), true);

    Json items = parse(R"([{"pointId": 10, "type": 2}, {"pointId": 11, "type": 2}])");
    r->setData(WorldRoomVo(record({}, 4, items)), 1);
    // Both records carry type 2, so what decides is the kind of point on the map: point 10 is
    // dropped here and kept in the team deathmatch room below.
    EXPECT_EQ(r->itemMapImmutable().size(), 1u) << "no power-up points in elimination";
    r->setData(WorldRoomVo(record({}, 2, items)), 1);
    EXPECT_EQ(r->itemMapImmutable().size(), 2u);
}

TEST_F(WorldRoomTest, UnknownMapLeavesARoomWithoutContent) {
    auto r = room();
    Json unknown = record({userRecord(1)}, 2, parse(R"([{"pointId": 10, "type": 2}])"));
    unknown["mapId"] = 555;
    r->setData(WorldRoomVo(unknown), 1);
    // An unknown map does not stop the fill: the room counts as populated, only without anything
    // that needs a map.
    EXPECT_TRUE(r->populated());
    EXPECT_EQ(r->mapSpec(), nullptr);
    EXPECT_TRUE(r->itemMapImmutable().empty());
    // Point 0 stands for no point, so callers have to check for it before they place a user.
    EXPECT_EQ(r->getNextRespawnPointId(&Team::BLUE), 0);
    EXPECT_EQ(r->getRandomRespawnPointId(&Team::BLUE), 0);
    // The written id comes from the map found, so the 555 that was asked for is not kept.
    EXPECT_EQ(r->json()["mapId"], 0);
    // Reset, progress and bot lookup all have to manage with a null map spec.
    r->reset();
    EXPECT_EQ(r->missionProgress(), 0);
    EXPECT_EQ(r->getNextBotSpec(), nullptr);
}

TEST_F(WorldRoomTest, RespawnPointsInTurn) {
    auto r = room();
    r->setMapId(1);
    std::vector<int> blue;
    for (int i = 0; i < 4; ++i)
        blue.push_back(r->getNextRespawnPointId(&Team::BLUE));
    // BLUE has the points 2, 3 and 4, and the fourth call wraps round to 2.
    EXPECT_EQ(blue, (std::vector<int>{2, 3, 4, 2}));
    // Each side has its own turn: RED begins at its first point although BLUE has already gone
    // round once.
    EXPECT_EQ(r->getNextRespawnPointId(&Team::RED), 5);
    EXPECT_EQ(r->getNextRespawnPointId(&Team::NOT_SPECIFIED), 1);
    EXPECT_EQ(r->getNextRespawnPointId(nullptr), 0);
    r->reset();
    // Without the reset BLUE would be at point 3 now; the reset puts its turn back to the start.
    EXPECT_EQ(r->getNextRespawnPointId(&Team::BLUE), 2);
    // Twenty draws make it likely that a point of another side would show up if the choice were
    // not limited to RED's 5 and 6.
    for (int i = 0; i < 20; ++i) {
        const int p = r->getRandomRespawnPointId(&Team::RED);
        EXPECT_TRUE(p == 5 || p == 6) << p;
    }
    r->setMapId(2);
    EXPECT_EQ(r->getNextRespawnPointId(&Team::BLUE), 0) << "a map without points gives point 0";
}

TEST_F(WorldRoomTest, MissionCountersProgressAndBots) {
    auto r = room(Mod::SINGLE);
    r->setMapId(101).setGameType(&GameType::MISSION);
    // The counters are taken from the map at this call, so map and game type have to be set first.
    r->reset();
    EXPECT_EQ(r->totalBots(), 5);
    EXPECT_EQ(r->playerLives(), 3);
    std::vector<std::string> next;
    for (int i = 0; i < 6; ++i)
        next.push_back(r->getNextBotSpec()->id());
    // Two grunts and three brutes make the 5 bots. The sixth call starts the list again instead of
    // giving null.
    EXPECT_EQ(next, (std::vector<std::string>{"grunt", "grunt", "brute", "brute", "brute", "grunt"}));

    Recorder rec;
    rec.listen(*r, {&Msg::TOTAL_BOT_COUNT_DECREASED, &Msg::PLAYER_LIVES_DECREASED});
    r->decreaseTotalBots().decreaseTotalBots();
    // Progress is the part already done: 2 of 5 bots.
    EXPECT_DOUBLE_EQ(r->missionProgress(), 0.4);
    // Three bots are left, so the last two calls do nothing: the count stops at 0 and 2 + 3 = 5
    // messages were sent.
    for (int i = 0; i < 5; ++i)
        r->decreaseTotalBots();
    EXPECT_EQ(r->totalBots(), 0);
    EXPECT_EQ(rec.count("TOTAL_BOT_COUNT_DECREASED"), 5);
    r->decreasePlayerLives();
    EXPECT_EQ(rec.count("PLAYER_LIVES_DECREASED"), 1);

    r->setMapId(102).reset();
    for (int i = 0; i < 3; ++i)
        r->decreaseTotalObjects();
    EXPECT_DOUBLE_EQ(r->missionProgress(), 0.75);
    // Progress belongs to missions. With another game type it reads 0, although the counters still
    // hold their values.
    r->setGameType(&GameType::DEATHMATCH);
    EXPECT_EQ(r->missionProgress(), 0);
    r->setGameType(&GameType::MISSION);

    // Zero totals and a boss fight without a boss give 0, never NaN.
    r->setMapId(105).reset();
    EXPECT_EQ(r->missionProgress(), 0);
    r->setMapId(104).reset();
    EXPECT_EQ(r->missionProgress(), 0);
    r->addUser(user(userRecord(1)));
    auto boss = user(userRecord(2));
    boss->conditionModel().setHealth(25);
    r->addUser(boss);
    // The progress of a boss fight is the health taken from the boss: 75 of 100. It follows user 2
    // and not user 1, who joined first.
    EXPECT_DOUBLE_EQ(r->missionProgress(), 0.75);
    boss->conditionModel().setHealth(-13);
    EXPECT_DOUBLE_EQ(r->missionProgress(), 1.0) << "a killing hit below 0 is done, not 113% done";
}

TEST_F(WorldRoomTest, SurviveTimeCountsWholeSecondsUpToTheTotal) {
    auto r = room(Mod::SINGLE);
    r->setMapId(103).setGameType(&GameType::MISSION);
    // Only 600 ms follow the reset, yet one second is counted: together with these 500 ms the
    // clock stands at 1.1 s.
    clock.advanceMs(500);
    r->reset();
    EXPECT_EQ(r->totalTime(), 60);
    clock.advanceMs(600);
    EXPECT_EQ(r->timePassed(), 1);
    // Asking again at the same moment must not count another second.
    EXPECT_EQ(r->timePassed(), 1);
    // In this mission the bot depends on the time passed, not only on the number of calls: early
    // at 1 s, late 25 s further on.
    EXPECT_EQ(r->getNextBotSpec()->id(), "early");
    clock.advanceMs(25000);
    EXPECT_EQ(r->getNextBotSpec()->id(), "late");
    clock.advanceMs(100000);
    // The time stops at the total of 60, so progress ends at 60 / 60 and cannot pass 1.
    EXPECT_EQ(r->timePassed(), 60);
    EXPECT_DOUBLE_EQ(r->missionProgress(), 1.0);

    r->setMapId(101).reset();
    clock.advanceMs(5000);
    EXPECT_EQ(r->timePassed(), 0) << "maps without a total time do not count";
}

TEST_F(WorldRoomTest, ResetAndClearKeepWhatTheyShould) {
    auto r = room();
    r->setData(WorldRoomVo(record({userRecord(1, 0, 3, 1), userRecord(2)}, 1,
                                  parse(R"([{"pointId": 11, "respawnTimeLeft": 0, "type": 9}])"))),
               1);
    Recorder rec;
    rec.listen(*r, {&Msg::ITEMS_RESETED, &Msg::CLEARED, &RoundModelMessage::RESETED});
    r->reset();
    EXPECT_EQ(r->userCount(), 2);
    EXPECT_EQ(r->getUserByIdImmutable(1)->statsModelImmutable().frags(), 0);
    EXPECT_EQ(r->teamScore_1(), 0);
    // The record said 0 left, but a reset puts the item back to the full wait of its point, 3000
    // ms.
    EXPECT_EQ(r->getItemByPointIdImmutable(11)->respawnTimeLeft(), 3000);
    // Items are reset before the round, and no CLEARED is sent because the users and items stay.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"ITEMS_RESETED", "RESETED"}));

    r->setTeamScore_1(4);
    r->clear();
    EXPECT_EQ(r->id(), 77);
    // Scores outlive a clearing, so code that starts a new match in the same room has to reset
    // them itself.
    EXPECT_EQ(r->teamScore_1(), 4);
    EXPECT_FALSE(r->populated());
    EXPECT_EQ(r->userCount(), 0);
    EXPECT_EQ(r->numModels(), 2) << "only the round models stay";
    // After clearing the round has no state at all, which differs from WARM_UP, so readers have to
    // expect null.
    EXPECT_EQ(r->roundModelImmutable().currentState(), nullptr);
    EXPECT_EQ(r->roundModelImmutable().prevState(), nullptr);
    r->clear();
    EXPECT_EQ(rec.count("CLEARED"), 2) << "also an empty room announces its clearing";
}

TEST_F(WorldRoomTest, WritesTheRoomRecord) {
    auto r = room();
    // This room is built by setters alone, without `setData`, the way a record is made rather than
    // received.
    r->setMapId(1).setId(5).setName("practice").setGameType(&GameType::TEAM_DEATHMATCH).setMaxUserCount(6);
    r->roundModel().setTimeLimit(120).setScoreLimit(15);
    r->addUser(user(userRecord(1))).addUser(user(userRecord(2, 1)));
    RoomInteractiveObjectVoBuilder object;
    object.pointId = 30;
    r->createRoomInteractiveObjects({object.build()});
    Json out = r->json();
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.items())
        keys.push_back(key);
    // The keys are compared in order, and the order is not alphabetical, so the JSON type has to
    // keep the order of insertion. There is no contest or sub-round key, which is why the record
    // read back has neither.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "mapId", "name", "userCount", "maxUserCount", "botCount", "maxBotCount",
                                        "gameType", "timeLimit", "scoreLimit", "timePassed", "teamScore1", "teamScore2",
                                        "started", "roomUsers", "roomItems", "interactiveObjects"}));
    EXPECT_EQ(out["userCount"], 2);
    // A room without items writes an empty array, not null and not a missing key.
    EXPECT_EQ(out["roomItems"], Json::array());
    EXPECT_EQ(out["interactiveObjects"].size(), 1u);
    // "started" is true in the STARTED state only: no state and WARM_UP both write false.
    EXPECT_EQ(out["started"], false);
    r->roundModel().setCurrentState(&RoundState::WARM_UP);
    EXPECT_EQ(r->json()["started"], false);
    r->roundModel().setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(r->json()["started"], true);

    // Read back, the record is no contest, has no sub-round and keeps the users in order.
    WorldRoomVo back(r->json());
    EXPECT_FALSE(back.isContest());
    EXPECT_EQ(back.subRoundVo(), nullptr);
    EXPECT_EQ(back.gameType(), GameType::TEAM_DEATHMATCH);
    // The limit is written at the top level of the room and read back into the round's record.
    EXPECT_EQ(back.roundVo()->timeLimit(), 120);
    EXPECT_EQ(back.userList().size(), 2u);
}

TEST_F(WorldRoomTest, SubRoundsAndDisposal) {
    auto r = room();
    Json rec = record({userRecord(1), userRecord(2)}, 4, parse(R"([{"pointId": 10, "type": 2}])"));
    // The sub-round has its own state and time limit: 40 here, beside the 300 of the round.
    rec["subRound"] = parse(R"({"started": true, "timeLimit": 40})");
    r->setData(WorldRoomVo(rec), 1);
    EXPECT_EQ(r->subRoundModelImmutable().currentState(), &RoundState::STARTED);
    EXPECT_EQ(r->subRoundModelImmutable().timeLimit(), 40);

    Recorder seen;
    seen.listen(*r, {&Msg::ITEMS_RESETED, &Msg::SUB_ROUND_NUMBER_CHANGED, &SubRoundModelMessage::RESETED,
                     &RoundModelMessage::RESETED, &Msg::CLEARED});
    r->getUserById(2)->statsModel().setFrags(4);
    r->resetSubRound();
    // These three chained setters send one SUB_ROUND_NUMBER_CHANGED in all.
    r->setSubRoundNumber(r->startSubRoundNumber()).setStartSubRoundNumber(5).setSubRoundNumber(5);
    EXPECT_EQ(seen.seen, (std::vector<std::string>{"ITEMS_RESETED", "RESETED", "SUB_ROUND_NUMBER_CHANGED"}));
    // The round's reset is recorded under the name "RESETED" too, so only the target tells which
    // model sent it.
    EXPECT_EQ(seen.targets[1], &r->subRoundModelImmutable()) << "the sub-round's own reset, not the round's";
    EXPECT_EQ(r->getUserByIdImmutable(2)->statsModelImmutable().frags(), 0);

    // Shared ownership keeps the round alive after the room has let go of it, or the last check
    // would read a destroyed object.
    auto round = r->roundModelImmutable().shared_from_this();
    auto u = r->getUserById(1);
    r->disposeWithAllChildren();
    EXPECT_EQ(seen.count("CLEARED"), 1) << "disposal clears the room first";
    EXPECT_TRUE(u->isDisposed());
    EXPECT_TRUE(static_cast<const RoundModel&>(*round).isDisposed());
}

TEST_F(WorldRoomTest, ArenaRoomsRollTheirOwnLooks) {
    Json dressed = userRecord(2);
    dressed["torsoSkinId"] = 2002;
    auto single = room(Mod::CAREER);
    single->setData(WorldRoomVo(record({dressed})), 1);
    EXPECT_EQ(single->getUserByIdImmutable(2)->skinModelImmutable().torso()->id(), 2002);

    int changed = 0;
    // One roll may land on 2002 again by chance, so twenty rooms are made and a single different
    // torso is enough.
    for (int i = 0; i < 20; ++i) {
        auto arena = room(Mod::ARENA_SP);
        Json bare = record({dressed});
        arena->setData(WorldRoomVo(bare), 1);
        const SkinModel& skin = arena->getUserByIdImmutable(2)->skinModelImmutable();
        ASSERT_NE(skin.hat(), nullptr);
        EXPECT_FALSE(skin.hat()->isPremium());
        changed += skin.torso()->id() != 2002;
    }
    EXPECT_GT(changed, 0) << "the torso is drawn among its slot's skins";
}

TEST_F(WorldRoomTest, ConditionEndsItsPowerUpWhenTakenOffItsUserAndSaysNothingWhenDisposed) {
    auto r = room();
    auto u = user(userRecord(1));
    r->addUser(u);
    ConditionModel& c = u->conditionModel();
    c.setActiveItemType(MapItemType::POWER_UP_DEFENCE, 5000);
    Recorder onRoom;
    onRoom.listen(*r, {&ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_FINISHED});
    // Removal disposes the user and its models while the power-up is still running.
    r->removeUser(*u);
    EXPECT_TRUE(onRoom.seen.empty()) << "disposal sends nothing";
    // 6 s go past the 5 s of the power-up, so its end would fall within this run.
    runMs(6000);
    EXPECT_TRUE(onRoom.seen.empty());

    auto other = user(userRecord(2));
    ConditionModel& oc = other->conditionModel();
    oc.setActiveItemType(MapItemType::POWER_UP_DEFENCE, 5000);
    int finished = 0;
    // Listens on the condition itself, since the model is about to be taken off the user its
    // messages pass through.
    oc.addMessageListener(ConditionModelMessage::ACTIVE_POWER_UP_ITEM_TIME_FINISHED, [&](IMessage&) { ++finished; });
    // Taking the model off without disposing it does end the power-up, and says so once. This is
    // the difference from the removal above.
    other->removeModel(oc);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(oc.hasActivePowerUpItem());
}

} // namespace
} // namespace mrv::testing_room
