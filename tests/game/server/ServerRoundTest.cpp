// Whole rounds on the in-process server, driven by requests alone: a practice deathmatch to its time limit, a
// team deathmatch to its score limit and each kind of mission to its end. Expected frames are written out from
// the answer layouts.

#include "game/server/ServerFixture.hpp"

#include "game/models/room/user/StatsModel.hpp"
#include "game/server/socket/RoomExtensions.hpp"

namespace mrv::testing_server {

namespace {

constexpr int kHandGrenade = 1; // the attack type id of the test enumerations

class ServerRoundTest : public ServerFixture {
protected:
    /// ATTACK_FINISH of a hand grenade exploding at distance `distance` from each victim.
    Bytes blast(int thrower, std::initializer_list<int> victims, float distance = 0) const {
        Bytes b;
        b.f64(0.5).i32(thrower).movement().i8(kHandGrenade).i32(1).i32(1).f32(5).f32(6).i8(int(victims.size()));
        for (int v : victims)
            b.i32(v).f32(distance);
        return b;
    }
    int countAction(const std::vector<Answer>& list, int actionId) const {
        return int(std::count_if(list.begin(), list.end(), [&](const Answer& a) { return a.actionId == actionId; }));
    }
};

TEST_F(ServerRoundTest, APracticeDeathmatchIsPlayedToItsTimeLimit) {
    start();
    enterRoom(-1, SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}});
    auto team = requestJson(SocketAction::SELECT_TEAM, Json{{"playerId", 1}});
    EXPECT_EQ(team[0].data["team"], 0);

    auto respawn = request(SocketAction::RESPAWN, respawnBody(1));
    ASSERT_EQ(respawn.size(), 1u);
    EXPECT_EQ(respawn[0].bytes, Bytes().i32(11).i32(1).i8(1).framed().v);
    EXPECT_FALSE(roomUser(1)->conditionModelImmutable().isDead());

    const int bot = createBot();
    ASSERT_EQ(bot, 2);
    EXPECT_EQ(answers.back().actionId, 117);
    EXPECT_FALSE(answers.back().data.contains("result"));
    EXPECT_EQ(answers.back().data["user"]["id"], 2);
    EXPECT_EQ(request(SocketAction::RESPAWN, respawnBody(bot))[0].bytes, Bytes().i32(11).i32(2).i8(2).framed().v);

    // The TT does 18 into the torso of a bot without armour: 100, 82, ... the sixth shot kills it.
    auto first = request(SocketAction::BULLET_SHOT, shotBody(1, bot, 2));
    ASSERT_EQ(first.size(), 1u);
    Bytes expected;
    expected.i32(20).i32(1).movement().f32(1).f32(2).i32(20).i8(1).f32(3).f32(4).f32(0.75f);
    expected.i32(2).i8(2).i32(82).i32(0).i32(0).i8(0);
    EXPECT_EQ(first[0].bytes, expected.framed().v);
    for (int i = 0; i < 4; ++i)
        request(SocketAction::BULLET_SHOT, shotBody(1, bot, 2));
    auto kill = request(SocketAction::BULLET_SHOT, shotBody(1, bot, 2));
    ASSERT_EQ(kill.size(), 1u);
    Bytes killed;
    killed.i32(20).i32(1).movement().f32(1).f32(2).i32(20).i8(1).f32(3).f32(4).f32(0.75f);
    killed.i32(2).i8(2).i32(-8).i32(0).i32(1).i8(0);
    killed.i8(1).i8(1).i32(1).i32(150).i32(70).i32(0).i32(0).i32(0).i32(0).i32(0);
    EXPECT_EQ(kill[0].bytes, killed.framed().v);
    EXPECT_TRUE(roomUser(bot)->conditionModelImmutable().isDead());

    // A shot queued behind the kill finds the bot dead: its values unchanged, no second death.
    auto late = request(SocketAction::BULLET_SHOT, shotBody(1, bot, 2));
    Bytes unchanged;
    unchanged.i32(20).i32(1).movement().f32(1).f32(2).i32(20).i8(1).f32(3).f32(4).f32(0.75f);
    unchanged.i32(2).i8(2).i32(-8).i32(0).i32(1).i8(0);
    EXPECT_EQ(late[0].bytes, unchanged.framed().v);
    EXPECT_EQ(roomUser(1)->statsModelImmutable().frags(), 1);

    // The rules bring the bot back 5 s later through the queue.
    const std::size_t mark = answers.size();
    runMs(5100);
    auto back = since(mark);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].bytes, Bytes().i32(11).i32(2).i8(3).framed().v);
    EXPECT_FALSE(roomUser(bot)->conditionModelImmutable().isDead());

    // 120 s after the start the round ends with every user's record; an offline arena round names no winner.
    const std::size_t beforeEnd = answers.size();
    runMs(120000);
    auto end = since(beforeEnd);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].actionId, 31);
    EXPECT_FALSE(end[0].data.contains("result"));
    EXPECT_FALSE(end[0].data.contains("winner"));
    ASSERT_EQ(end[0].data["users"].size(), 2u);
    EXPECT_EQ(end[0].data["users"][0]["id"], 1);
    EXPECT_EQ(end[0].data["users"][0]["frags"], 1);
    EXPECT_EQ(roundState(), &RoundState::FINISHED);
    EXPECT_TRUE(request(SocketAction::BULLET_SHOT, shotBody(1, bot, 2)).empty());

    // Nothing starts the next round but the client.
    runMs(10000);
    EXPECT_EQ(answers.size(), beforeEnd + 1);
    auto again = request(SocketAction::GAME_START);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(roundState(), &RoundState::STARTED);
}

TEST_F(ServerRoundTest, ATeamDeathmatchEndsOnTheKillThatReachesTheScoreLimit) {
    start();
    enterRoom(-1, SocketAction::CREATE_TDM, Json{{"mapId", 1}, {"timeLimit", 0}, {"scoreLimit", 2}}, true);
    EXPECT_EQ(requestJson(SocketAction::SELECT_TEAM, Json{{"playerId", 1}})[0].data["team"], 1);
    const int bot = createBot();
    EXPECT_EQ(requestJson(SocketAction::SELECT_TEAM, Json{{"playerId", bot}})[0].data["team"], 2);
    request(SocketAction::RESPAWN, respawnBody(1));
    request(SocketAction::RESPAWN, respawnBody(bot));

    auto one = request(SocketAction::ATTACK_FINISH, blast(1, {bot}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(server->room()->teamScore_1(), 1);
    request(SocketAction::RESPAWN, respawnBody(bot));

    auto two = request(SocketAction::ATTACK_FINISH, blast(1, {bot}));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].actionId, 31);
    EXPECT_FALSE(two[0].data.contains("winner"));
    EXPECT_EQ(two[1].actionId, 23);
    // The summary behind the hit result carries both team scores.
    const auto& bytes = two[1].bytes;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 8, bytes.end()), Bytes().i32(2).i32(0).v);
    EXPECT_EQ(roundState(), &RoundState::FINISHED);
}

TEST_F(ServerRoundTest, AKillAllMissionCompletesOnItsLastBotWithStarsForTheLivesKept) {
    start();
    enterRoom(3, SocketAction::CREATE_MISSION, Json{{"mapId", 101}, {"timeLimit", 0}, {"scoreLimit", 0}}, true);
    EXPECT_NE(dynamic_cast<const MissionRoomExtension*>(server->roomExtension()), nullptr);
    // The rules respawn the player through the queue.
    auto respawn = handle();
    ASSERT_EQ(respawn.size(), 1u);
    EXPECT_EQ(respawn[0].bytes, Bytes().i32(11).i32(1).i8(1).framed().v);

    const int a = createBot(), b = createBot();
    EXPECT_EQ(requestJson(SocketAction::SELECT_TEAM, Json{{"playerId", a}})[0].data["team"], 2);
    request(SocketAction::RESPAWN, respawnBody(a));
    request(SocketAction::RESPAWN, respawnBody(b));

    // A bot hits the player: 25 halved to 12 in a mission, 4 of it on the armour.
    auto hit = request(SocketAction::UNARMED_ATTACK_FINISH, Bytes().f64(0).i32(a).movement().i8(1).i32(1));
    Bytes punched;
    punched.i32(47).i32(a).movement().i8(1).i32(1).i32(113).i32(36).i32(0).i8(0);
    EXPECT_EQ(hit[0].bytes, punched.framed().v);

    // "mission_complete" needs its stars: without them it finishes nothing.
    const std::size_t asked = answers.size();
    EXPECT_ANY_THROW(server->executeCommand(ClassRegistry::instance().byAlias("mission_complete"),
                                            Json{{"progress", 1}, {"time", 3}}));
    EXPECT_EQ(answers.size(), asked);
    EXPECT_EQ(roundState(), &RoundState::STARTED);

    request(SocketAction::ATTACK_FINISH, blast(1, {a}));
    EXPECT_EQ(server->room()->totalBots(), 1);
    // Half the bot interval later the dead bot leaves.
    const std::size_t mark = answers.size();
    runMs(1100);
    auto left = since(mark);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].bytes, (std::vector<std::uint8_t>{0, 0, 0, 8, 0, 0, 0, 118, 0, 0, 0, std::uint8_t(a)}));
    EXPECT_EQ(server->room()->getUserById(a), nullptr);

    auto last = request(SocketAction::ATTACK_FINISH, blast(1, {b}));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].actionId, 31);
    EXPECT_EQ(last[0].data["mission"]["progress"], 1.0);
    EXPECT_EQ(last[0].data["mission"]["stars"], 3);
    EXPECT_EQ(last[0].data["mission"]["time"], 1);
    EXPECT_EQ(last[1].actionId, 23);
    EXPECT_EQ(roundState(), &RoundState::FINISHED);

    // Replaying the mission removes the remaining bots and keeps counting their ids.
    const std::size_t replay = answers.size();
    request(SocketAction::GAME_START);
    auto restart = since(replay);
    ASSERT_EQ(restart.size(), 2u);
    EXPECT_EQ(restart[0].actionId, 30);
    EXPECT_EQ(restart[1].actionId, 118);
    EXPECT_EQ(countAction(answers, 31), 1);
    handle();
    EXPECT_EQ(createBot(), 4);
}

TEST_F(ServerRoundTest, ABlastThatTakesTheLastLifeAndTheBossFinishesTheRoundOnce) {
    start();
    enterRoom(3, SocketAction::CREATE_MISSION, Json{{"mapId", 104}, {"timeLimit", 0}, {"scoreLimit", 0}}, true);
    handle();
    const int boss = createBot();
    request(SocketAction::RESPAWN, respawnBody(boss));
    roomUser(1)->conditionModel().setHealth(1);
    auto both = request(SocketAction::ATTACK_FINISH, blast(boss, {1, boss}));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].actionId, 31);
    EXPECT_EQ(both[0].data["mission"]["stars"], 0);
    EXPECT_EQ(both[0].data["mission"]["progress"], 0.0);
    EXPECT_EQ(both[1].actionId, 23);
    runMs(6000);
    EXPECT_EQ(countAction(answers, 31), 1);
}

TEST_F(ServerRoundTest, ADestroyMissionCompletesOnItsLastObject) {
    start();
    enterRoom(3, SocketAction::CREATE_MISSION, Json{{"mapId", 102}, {"timeLimit", 0}, {"scoreLimit", 0}}, true);
    handle();
    auto removeBody = [](const std::string& id) { return Bytes().f64(0).i32(1).movement().utf(id); };
    auto first = request(SocketAction::REMOVE_INTERACTIVE_OBJECT, removeBody("crate"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].bytes, Bytes().i32(120).i32(1).movement().utf("crate").framed().v);
    auto last = request(SocketAction::EXPLODE_INTERACTIVE_OBJECT,
                        Bytes().f64(0).i32(1).movement().utf("tank").f32(7).f32(8).i8(1).i32(1).f32(40));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].data["mission"]["stars"], 3);
    // The object is counted before the blast hurts anyone: the finish reports the player unhurt.
    ASSERT_EQ(last[0].data["users"].size(), 1u);
    EXPECT_EQ(last[0].data["users"][0]["health"], 120);
    // 200 less 40 is 160, halved for the mission's player: 80, of which the armour takes 32.
    EXPECT_EQ(last[1].bytes, Bytes()
                                 .i32(121)
                                 .i32(1)
                                 .movement()
                                 .utf("tank")
                                 .f32(7)
                                 .f32(8)
                                 .i8(1)
                                 .i32(1)
                                 .i32(72)
                                 .i32(8)
                                 .i32(0)
                                 .i8(0)
                                 .framed()
                                 .v);
    EXPECT_EQ(server->room()->totalObjects(), 0);
}

TEST_F(ServerRoundTest, ASurviveMissionCompletesAfterItsTimeOrFailsWithTheProgressReached) {
    start();
    enterRoom(3, SocketAction::CREATE_MISSION, Json{{"mapId", 103}, {"timeLimit", 0}, {"scoreLimit", 0}}, true);
    handle();
    // The seconds are counted on the app's one-second tick, not from the round start: the round began 125 ms
    // into the app's time, so its first second is counted 875 ms later.
    const auto* rules = dynamic_cast<const MissionRoomExtension*>(server->roomExtension());
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(timer->contains(rules));
    frame(35);
    EXPECT_DOUBLE_EQ(rules->progress(), 0.1);
    runMs(3100);
    // Killed twice: the first death costs a life and respawns the player 5 s later, the second ends it.
    roomUser(1)->conditionModel().setHealth(1);
    const int bot = createBot();
    request(SocketAction::RESPAWN, respawnBody(bot));
    request(SocketAction::UNARMED_ATTACK_FINISH, Bytes().f64(0).i32(bot).movement().i8(1).i32(1));
    EXPECT_EQ(server->room()->playerLives(), 1);
    const std::size_t mark = answers.size();
    runMs(5100);
    ASSERT_EQ(since(mark).size(), 1u);
    EXPECT_EQ(since(mark)[0].actionId, 11);
    roomUser(1)->conditionModel().setHealth(1);
    auto fatal = request(SocketAction::UNARMED_ATTACK_FINISH, Bytes().f64(0).i32(bot).movement().i8(1).i32(1));
    ASSERT_EQ(fatal.size(), 2u);
    EXPECT_EQ(fatal[0].data["mission"]["stars"], 0);
    EXPECT_DOUBLE_EQ(fatal[0].data["mission"]["progress"].get<double>(), 0.9);
    EXPECT_FALSE(timer->contains(rules)) << "the failed mission counts no more";

    // Replayed and survived to the end.
    request(SocketAction::GAME_START);
    const std::size_t replay = answers.size();
    runMs(10100);
    auto end = since(replay);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back().actionId, 31);
    EXPECT_EQ(end.back().data["mission"]["progress"], 1.0);
    EXPECT_EQ(end.back().data["mission"]["stars"], 3);
}

} // namespace

} // namespace mrv::testing_server
