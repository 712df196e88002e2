// Damage, armour, kills and multi-kills, pick-ups, weapons and interactive objects on the in-process server.

#include "game/server/ServerFixture.hpp"

#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/server/commands/UserHandlers.hpp"

#include <set>

namespace mrv::testing_server {

namespace {

// Attack type byte in the explosive requests. A grenade's damage is 100 less the distance, cut to
// a whole number: 30.7 gives 69.
constexpr int kHandGrenade = 1;
// Attack type whose damage comes from the weapon in hand instead: with the TT's 18, a distance of
// 10 leaves 8.
constexpr int kRocket = 3;

// Adds a ready arena and two byte helpers to the fixture. The player is user 1 and the first bot
// user 2. Tests set health and armour straight on the room user's condition model, send a request,
// then compare the answer and the model with values worked out by hand.
class ServerCombatTest : public ServerFixture {
protected:
    /// A practice deathmatch with the player and one living bot, both respawned.
    int arenaWithBot() {
        // The room must exist before anybody can respawn, and the bot before its own respawn.
        // Afterwards the player has 120 health and 40 armour, the bot 100 health and none.
        enterRoom(-1, SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}});
        request(SocketAction::RESPAWN, respawnBody(1));
        const int bot = createBot();
        request(SocketAction::RESPAWN, respawnBody(bot));
        return bot;
    }
    // Builds an explosion with a single victim. Attack id 9, weapon 60 and the point 5, 6 are
    // fixed, so `distance` and `attackType` are what a test varies. The answer keeps type, id,
    // weapon, point and count in this order, which is what hitResult() counts on.
    Bytes blast(int thrower, int victim, float distance, int attackType = kHandGrenade) const {
        return Bytes()
            .f64(0)
            .i32(thrower)
            .movement()
            .i8(attackType)
            .i32(9)
            .i32(60)
            .f32(5)
            .f32(6)
            .i8(1)
            .i32(victim)
            .f32(distance);
    }
    /// The hit result of a one-victim ATTACK_FINISH answer: health, armour, deaths, critical.
    std::vector<std::uint8_t> hitResult(const Answer& a) const {
        // N, action, user, 23-byte head, type, attack id, weapon, x, y, count, then the victim id.
        const std::size_t at = 4 + 4 + 4 + 23 + 1 + 4 + 4 + 4 + 4 + 1 + 4;
        // The head adds up to 57 bytes, so this copies bytes 57 to 69: three int32 values and one
        // flag byte. The offset fits the first victim only, and the answer must have at least 70
        // bytes.
        return {a.bytes.begin() + std::ptrdiff_t(at), a.bytes.begin() + std::ptrdiff_t(at + 13)};
    }
};

TEST_F(ServerCombatTest, HitsShareTheirDamageWithTheArmourAsWorkedOut) {
    start();
    const int bot = arenaWithBot();
    // The figures fit a split of 40% to armour and 60% to health: 40 damage takes 16 armour and 24
    // health, and 37 takes 14 and 22 because fractions are dropped. Armour too small for its share
    // is used up and health pays the rest: 40 against 10 armour costs 10 and 30, 69 against 20
    // costs 20 and 49. Even 1 damage costs a point of health, while 0 costs nothing.
    struct Case {
        int damage, armorBefore, healthBefore, armorAfter, healthAfter;
    };
    // A grenade at distance 100 - d deals exactly d.
    const Case cases[] = {
        {40, 50, 100, 34, 76}, {40, 10, 100, 0, 70}, {37, 100, 100, 86, 78}, {25, 0, 100, 0, 75},
        {2, 0, 100, 0, 99},    {1, 0, 100, 0, 99},   {0, 30, 60, 30, 60},    {69, 20, 30, 0, -19},
    };
    for (const Case& c : cases) {
        ConditionModel& victim = roomUser(bot)->conditionModel();
        // Every case starts from a living victim, since a dead one would take no further damage.
        victim.setIsDead(false);
        victim.setArmor(c.armorBefore);
        victim.setHealth(c.healthBefore);
        auto a = request(SocketAction::ATTACK_FINISH, blast(1, bot, float(100 - c.damage)));
        ASSERT_EQ(a.size(), 1u) << c.damage;
        auto result = hitResult(a[0]);
        Bytes expected;
        expected.i32(c.healthAfter).i32(c.armorAfter);
        // Only the first 8 bytes, health and armour, are compared here; the death count is checked
        // once after the loop.
        EXPECT_EQ(std::vector<std::uint8_t>(result.begin(), result.begin() + 8), expected.v) << "damage " << c.damage;
    }
    // Only the last case, 30 health less 49, reaches zero or below, so eight hits make one death.
    // The health is reported as -19 and is not raised to 0.
    EXPECT_EQ(roomUser(bot)->statsModelImmutable().deaths(), 1);
}

TEST_F(ServerCombatTest, AVictimKilledByAnEarlierRequestIsNotKilledAgain) {
    start();
    const int bot = arenaWithBot();
    ConditionModel& victim = roomUser(bot)->conditionModel();
    // With no armour the whole 50 damage of the first grenade goes to health, far more than the 10
    // left.
    victim.setArmor(0);
    victim.setHealth(10);
    // Two grenades queued together: the first kills, the second reaches a corpse.
    request(SocketAction::ATTACK_FINISH, blast(1, bot, 50));
    ASSERT_TRUE(victim.isDead());
    auto second = request(SocketAction::ATTACK_FINISH, blast(1, bot, 50));
    ASSERT_EQ(second.size(), 1u);
    Bytes expected;
    // Health is read from the model after both requests, so this checks that the answer matches
    // the corpse; the literal 1 checks that the death count did not rise again.
    expected.i32(victim.health()).i32(0).i32(1).i8(0);
    EXPECT_EQ(hitResult(second[0]), expected.v) << "the corpse as it lies, one death";
    // 70 bytes is the 57-byte head plus one 13-byte result. A kill summary would add 34 more.
    EXPECT_EQ(second[0].bytes.size(), 4u + 4 + 4 + 23 + 1 + 4 + 4 + 4 + 4 + 1 + 4 + 13) << "and no kill summary";
    EXPECT_EQ(roomUser(bot)->statsModelImmutable().deaths(), 1);
    EXPECT_EQ(roomUser(1)->statsModelImmutable().frags(), 1);
}

TEST_F(ServerCombatTest, BaseDamageFollowsTheBodyPartTheAttackAndTheDistance) {
    start();
    const int bot = arenaWithBot();
    // Returns the damage dealt, not the health left. 1000 health keeps the bot alive through every
    // hit, and zero armour sends the full amount to health, so the difference is the base damage
    // itself.
    auto healthAfter = [&](const SocketAction& action, const Bytes& body) {
        roomUser(bot)->conditionModel().setIsDead(false);
        roomUser(bot)->conditionModel().setArmor(0);
        roomUser(bot)->conditionModel().setHealth(1000);
        request(action, body);
        return 1000 - roomUser(bot)->conditionModelImmutable().health();
    };
    // The TT does 18: head 22 (18 x 1.25 cut), torso 18, legs 13 (18 x 0.75 cut).
    EXPECT_EQ(healthAfter(SocketAction::BULLET_SHOT, shotBody(1, bot, 3)), 22);
    // Body part codes are 3 for the head, 2 for the torso and 1 for the legs.
    EXPECT_EQ(healthAfter(SocketAction::BULLET_SHOT, shotBody(1, bot, 2)), 18);
    EXPECT_EQ(healthAfter(SocketAction::BULLET_SHOT, shotBody(1, bot, 1)), 13);
    // The distance is a float: 100 - 30.7 is 69.3, cut to 69. At distance 100 the next line gets
    // exactly 0.
    EXPECT_EQ(healthAfter(SocketAction::ATTACK_FINISH, blast(1, bot, 30.7f)), 69);
    EXPECT_EQ(healthAfter(SocketAction::ATTACK_FINISH, blast(1, bot, 100)), 0);
    // A rocket uses the held weapon's damage whatever the request names.
    EXPECT_EQ(healthAfter(SocketAction::ATTACK_FINISH, blast(1, bot, 10, kRocket)), 8);
    // A bare-handed hit names only its victim, with neither weapon nor distance, and costs a flat
    // 25 here.
    EXPECT_EQ(healthAfter(SocketAction::UNARMED_ATTACK_FINISH, Bytes().f64(0).i32(1).movement().i8(1).i32(bot)), 25);
    // The barrel at distance 40 costs 160, where a grenade at the same distance would cost 60.
    EXPECT_EQ(healthAfter(SocketAction::EXPLODE_INTERACTIVE_OBJECT,
                          Bytes().f64(0).i32(1).movement().utf("barrel").f32(0).f32(0).i8(1).i32(bot).f32(40)),
              160);
    // A pellet that hit nobody writes the empty result.
    auto miss = request(SocketAction::BULLET_SHOT, shotBody(1, -1, 0));
    ASSERT_EQ(miss.size(), 1u);
    // The empty bullet result is 18 bytes: victim -1, a body part byte, three int32 values and the
    // critical flag.
    EXPECT_EQ(std::vector<std::uint8_t>(miss[0].bytes.end() - 18, miss[0].bytes.end()),
              Bytes().i32(-1).i8(0).i32(0).i32(0).i32(0).i8(0).v);
}

TEST_F(ServerCombatTest, OneRequestKillingTwoReportsBothInOneSummaryAndMultiKillsFollowTheWindow) {
    start();
    enterRoom(-1, SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}});
    const int a = createBot(), b = createBot();
    // Brings back all three users, because a blast has to find both bots alive to score two kills.
    auto revive = [&] {
        for (int id : {1, a, b})
            request(SocketAction::RESPAWN, respawnBody(id));
    };
    revive();
    Bytes two;
    // Both bots stand at distance 0. That is 100 damage against 100 health, which leaves exactly
    // 0, and 0 already counts as dead.
    two.f64(0).i32(1).movement().i8(kHandGrenade).i32(1).i32(1).f32(0).f32(0).i8(2).i32(a).f32(0).i32(b).f32(0);
    auto both = request(SocketAction::ATTACK_FINISH, two);
    ASSERT_EQ(both.size(), 1u);
    // spree 2, DOUBLE, frags 2, exp 150, silver 70, three zeros, team scores 0 0.
    EXPECT_EQ(std::vector<std::uint8_t>(both[0].bytes.end() - 34, both[0].bytes.end()),
              Bytes().i8(2).i8(2).i32(2).i32(150).i32(70).i32(0).i32(0).i32(0).i32(0).i32(0).v);

    // Kills 3.9 s apart chain; one 4.2 s after the last starts again. Respawning resets the spree.
    request(SocketAction::RESPAWN, respawnBody(1));
    // A live reference into the room user, so each read below sees the state after the latest
    // request.
    const StatsModel& stats = roomUser(1)->statsModelImmutable();
    // Each request also steps a 25 ms frame, and two of them lie between one kill and the next. A
    // gap of 3900 therefore puts the kills 3950 ms apart, and 4200 puts them 4250 ms apart.
    const int gaps[] = {0, 3900, 3900, 4200};
    const int expected[] = {1, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        clock.advanceMs(gaps[i]);
        request(SocketAction::RESPAWN, respawnBody(a));
        request(SocketAction::ATTACK_FINISH, blast(1, a, 0));
        EXPECT_EQ(stats.multiKill(), expected[i]) << i;
    }
    // Eight more quick kills on top of 1 would make 9, but the count stops at 6.
    for (int i = 0; i < 8; ++i) {
        request(SocketAction::RESPAWN, respawnBody(a));
        request(SocketAction::ATTACK_FINISH, blast(1, a, 0));
    }
    EXPECT_EQ(stats.multiKill(), 6);
    // Killing oneself costs the multi-kill, not the frags.
    const int frags = stats.frags();
    // One grenade is not enough for the player: 100 damage takes all 40 armour and 60 of the 120
    // health. The second finds no armour, and 60 less 100 kills.
    request(SocketAction::ATTACK_FINISH, blast(1, 1, 0));
    request(SocketAction::ATTACK_FINISH, blast(1, 1, 0));
    EXPECT_EQ(stats.multiKill(), 0);
    EXPECT_EQ(stats.frags(), frags);
}

// User 9 never joined. Shots, blasts, respawns and pick-ups from that id produce no answer at all,
// while a weapon change and an object removal still do.
TEST_F(ServerCombatTest, RequestsOfUsersOutsideTheRoomAreNotAnsweredButObjectsAlwaysAre) {
    start();
    const int bot = arenaWithBot();
    EXPECT_TRUE(request(SocketAction::BULLET_SHOT, shotBody(9, bot, 2)).empty());
    EXPECT_EQ(roomUser(bot)->conditionModelImmutable().health(), 100);
    EXPECT_TRUE(request(SocketAction::ATTACK_FINISH, blast(9, bot, 0)).empty());
    EXPECT_TRUE(request(SocketAction::RESPAWN, respawnBody(9)).empty());
    EXPECT_TRUE(request(SocketAction::MAP_ITEM_PICKED, Bytes().f64(0).i32(9).i8(10)).empty());
    auto change = request(SocketAction::CHANGE_WEAPON, Bytes().i32(9).i32(40));
    // The answer keeps the sender's id but gives weapon 0 in place of the requested 40, as there
    // is no room user to hold it.
    EXPECT_EQ(change[0].bytes, Bytes().i32(25).i32(9).i32(0).framed().v);
    EXPECT_EQ(request(SocketAction::REMOVE_INTERACTIVE_OBJECT, Bytes().f64(0).i32(9).movement().utf("barrel")).size(),
              1u);
    // A blast aimed at a bot that has left writes the empty result.
    server->room()->removeUser(*roomUser(bot));
    auto gone = request(SocketAction::ATTACK_FINISH, blast(1, bot, 0));
    ASSERT_EQ(gone.size(), 1u);
    // One byte shorter than the empty bullet result, because a blast has no body part.
    EXPECT_EQ(std::vector<std::uint8_t>(gone[0].bytes.end() - 17, gone[0].bytes.end()),
              Bytes().i32(-1).i32(0).i32(0).i32(0).i8(0).v);
}

TEST_F(ServerCombatTest, AShotWithAHitThatCannotBeJudgedChangesNothing) {
    start();
    const int bot = arenaWithBot();
    // With 1 health, damage from the good pellet would show at once as a death.
    roomUser(bot)->conditionModel().setHealth(1);
    // The first pellet would kill the bot, the second names no body part: the whole shot fails before any damage.
    for (int part : {0, 7}) {
        // Names the body part in any failure message, since both passes run the same checks.
        SCOPED_TRACE(part);
        Bytes broken;
        broken.f64(0).i32(1).movement().f32(1).f32(2).i8(2);
        broken.f32(3).f32(4).f32(0).i32(bot).i8(2);
        // Codes 0 and 7 lie on either side of the valid 1 to 3. Order matters: the good pellet
        // comes first, so damage applied pellet by pellet would already have killed the bot.
        broken.f32(3).f32(4).f32(0).i32(bot).i8(part);
        EXPECT_TRUE(request(SocketAction::BULLET_SHOT, broken).empty());
        EXPECT_EQ(roomUser(bot)->conditionModelImmutable().health(), 1);
        EXPECT_EQ(roomUser(bot)->statsModelImmutable().deaths(), 0);
        EXPECT_FALSE(roomUser(bot)->conditionModelImmutable().isDead());
    }

    // A rocket of a weapon the catalogue does not know fails the same way, before the first victim is hurt.
    auto* account = server->userList()->get(1);
    ASSERT_NE(account, nullptr);
    // Both the account's selected weapon and the room user's current one are changed, so the
    // rocket cannot take its damage from either.
    account->currentProfile()->setSelectedWeaponById(-5);
    roomUser(1)->conditionModel().setCurrentWeaponId(4242);
    Bytes rocket = blast(1, bot, 0, kRocket);
    EXPECT_TRUE(request(SocketAction::ATTACK_FINISH, rocket).empty());
    EXPECT_EQ(roomUser(bot)->conditionModelImmutable().health(), 1);

    // The next shot hits nobody: no kill summary and no frag.
    auto next = request(SocketAction::BULLET_SHOT, shotBody(1, -1, 0));
    ASSERT_EQ(next.size(), 1u);
    Bytes expected;
    // The answer drops the request's leading time stamp and adds the shooter's current weapon,
    // here 4242. Hitting nobody needs no damage, so the unknown weapon does not stop this shot.
    expected.i32(20).i32(1).movement().f32(1).f32(2).i32(4242).i8(1).f32(3).f32(4).f32(0.75f);
    expected.i32(-1).i8(0).i32(0).i32(0).i32(0).i8(0);
    EXPECT_EQ(next[0].bytes, expected.framed().v);
    // Nothing from the failed shot or rocket may be left over and credited to this one.
    EXPECT_EQ(roomUser(1)->statsModelImmutable().frags(), 0);
}

TEST_F(ServerCombatTest, PickUpsChangeGrenadesHealthAndWeapons) {
    start();
    arenaWithBot();
    ConditionModel& me = roomUser(1)->conditionModel();
    auto pick = [&](int point) { return request(SocketAction::MAP_ITEM_PICKED, Bytes().f64(0).i32(1).i8(point)); };
    // One below the limit of 9: the first pick-up reaches it and the second changes nothing.
    me.setTotalGrenades(8);
    auto grenade = pick(10);
    Bytes g;
    // After action and user come the point, two type bytes, then grenades, health, weapon and
    // ammo. A pick-up that gives no weapon writes -1 for the last two.
    g.i32(24).i32(1).i8(10).i8(1).i8(1).i32(9).i32(120).i32(-1).i32(-1).i32(0).i32(0).i32(0).i32(0);
    EXPECT_EQ(grenade[0].bytes, g.framed().v);
    pick(10);
    EXPECT_EQ(me.totalGrenades(), 9);

    // Each pack adds 30. The second is taken one frame later, so the point's respawnTime of 5000
    // does not hold it back.
    me.setHealth(50);
    pick(11);
    EXPECT_EQ(me.health(), 80);
    pick(11);
    EXPECT_EQ(me.health(), 110);

    auto weapon = pick(12);
    Bytes w;
    // Weapon 60 and ammo 4 come from the map's entry for point 12; grenades 9 and health 110 are
    // what the steps above left.
    w.i32(24).i32(1).i8(12).i8(3).i8(3).i32(9).i32(110).i32(60).i32(4).i32(0).i32(0).i32(0).i32(0);
    EXPECT_EQ(weapon[0].bytes, w.framed().v);
    auto ammo = pick(13);
    // The same 47 bytes as the other kinds, so the layout does not depend on what was picked up.
    EXPECT_EQ(ammo[0].bytes.size(), 4u + 4 + 4 + 3 + 8 * 4);
    // The map has no point 55, and an unknown point gets no answer.
    EXPECT_TRUE(pick(55).empty());

    // A respawn takes the grenades away and restores health and armour.
    me.setArmor(3);
    request(SocketAction::RESPAWN, respawnBody(1));
    EXPECT_EQ(me.totalGrenades(), 0);
    EXPECT_EQ(me.armor(), 40);
    EXPECT_EQ(me.health(), 120);
}

TEST_F(ServerCombatTest, WeaponRequestsAreEchoedWithTheRoomUsersWeapon) {
    start();
    arenaWithBot();
    auto change = request(SocketAction::CHANGE_WEAPON, Bytes().i32(1).i32(40));
    EXPECT_EQ(change[0].bytes, Bytes().i32(25).i32(1).i32(40).framed().v);
    // A weapon the profile has not equipped is still taken as the current one.
    request(SocketAction::CHANGE_WEAPON, Bytes().i32(1).i32(60));
    EXPECT_EQ(roomUser(1)->conditionModelImmutable().currentWeaponId(), 60);

    auto reload = request(SocketAction::RELOAD, Bytes().i32(1));
    // Written out as raw bytes to check the framing without the helper: length 8, action 27, user
    // 1. The length does not count its own four bytes.
    EXPECT_EQ(reload[0].bytes, (std::vector<std::uint8_t>{0, 0, 0, 8, 0, 0, 0, 27, 0, 0, 0, 1}));
    auto unequip = request(SocketAction::INGAME_WEAPON_UNEQUIP, Bytes().i32(1).i32(40));
    EXPECT_EQ(unequip[0].bytes, Bytes().i32(123).i32(1).i32(40).framed().v);

    // The point travels as one byte: -56 is sent as 200 and must come back as the same byte.
    auto at = request(SocketAction::RESPAWN_ON_SPECIFIC_POINT, Bytes().i32(1).i8(-56));
    EXPECT_EQ(at[0].bytes, Bytes().i32(11).i32(1).i8(-56).framed().v);

    // Explosive starts number the attacks for everybody and cost a hand grenade at the start.
    roomUser(1)->conditionModel().setTotalGrenades(3);
    auto start1 = request(SocketAction::ATTACK_START,
                          Bytes().f64(0).i32(1).movement().f32(1).f32(2).f32(0.5f).i8(kHandGrenade).i32(1));
    EXPECT_EQ(start1[0].bytes,
              Bytes().i32(22).i32(1).movement().f32(1).f32(2).f32(0.5f).i8(kHandGrenade).i32(1).i32(1).framed().v);
    auto start2 = request(SocketAction::ATTACK_START,
                          Bytes().f64(0).i32(2).movement().f32(1).f32(2).f32(0.5f).i8(kRocket).i32(60));
    // The bot's attack gets number 2, so the counter belongs to the room and not to the thrower.
    EXPECT_EQ(std::vector<std::uint8_t>(start2[0].bytes.end() - 8, start2[0].bytes.end()), Bytes().i32(2).i32(60).v);
    // 3 less the player's own grenade; the bot's rocket takes none from the player.
    EXPECT_EQ(roomUser(1)->conditionModelImmutable().totalGrenades(), 2);

    // Values other than the movement defaults show that the block is passed on and not filled in
    // anew.
    auto unarmed = request(SocketAction::UNARMED_ATTACK_START, Bytes().f64(0).i32(2).movement(-1, 1.5f, 3, 4));
    EXPECT_EQ(unarmed[0].bytes, Bytes().i32(46).i32(2).movement(-1, 1.5f, 3, 4).framed().v);

    auto toggle = request(SocketAction::ENABLE_OR_DISABLE_INTERACTIVE_OBJECT,
                          Bytes().f64(0).i32(1).movement().utf("door").utf("").i8(2));
    // The state byte goes in as 2 and comes back as 0, so it is not copied through unchanged.
    EXPECT_EQ(toggle[0].bytes, Bytes().i32(124).i32(1).movement().utf("door").utf("").i8(0).framed().v);
    auto physics = request(SocketAction::UPDATE_INTERACTIVE_OBJECT_PHYSICS,
                           Bytes().utf("crate").f32(1).f32(2).f32(3).f32(4).f32(5).i8(1).i8(0));
    // This request carries no time stamp or user id, and the answer has no user id either.
    EXPECT_EQ(physics[0].bytes,
              Bytes().i32(999).utf("crate").f32(1).f32(2).f32(3).f32(4).f32(5).i8(1).i8(0).framed().v);
}

TEST_F(ServerCombatTest, BotsAreRefusedBeyondTheRoomsLimitsWithoutAnyAnswer) {
    start();
    enterRoom(-1, SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}, {"maxBotCount", 2}});
    EXPECT_EQ(createBot(), 2);
    EXPECT_EQ(createBot(), 3);
    EXPECT_TRUE(requestJson(SocketAction::CREATE_BOT).empty());
    EXPECT_EQ(server->room()->userCount(), 3);
    // The refused bot is in neither count: one player and two bots remain.
    EXPECT_EQ(server->room()->botCount(), 2);
    // The next accepted bot still gets the next id.
    server->room()->setMaxBotCount(3);
    // The refusal used up no id, so the sequence goes 2, 3, 4.
    EXPECT_EQ(createBot(), 4);
    // The map holds 4 users at most.
    server->room()->setMaxBotCount(9);
    // The bot limit of 9 leaves room, but the player and three bots already fill the map.
    EXPECT_TRUE(requestJson(SocketAction::CREATE_BOT).empty());
}

TEST_F(ServerCombatTest, BotNicknamesDoNotRepeatWithinACycle) {
    start();
    // Mission map 101 sets no user limit, so all 37 bots fit where the arena stops at four users.
    enterRoom(3, SocketAction::CREATE_MISSION, Json{{"mapId", 101}}, true);
    // Steps one frame with nothing queued, so that answers due then are not counted with the first
    // bot's.
    handle();
    std::set<std::string> names;
    for (int i = 0; i < 36; ++i) {
        auto a = requestJson(SocketAction::CREATE_BOT);
        ASSERT_EQ(a.size(), 2u);
        names.insert(a[1].data["user"]["nickname"].get<std::string>());
    }
    EXPECT_EQ(names.size(), 36u);
    // Ties the loop to the list: 36 bots use each nickname once.
    EXPECT_EQ(CreateBotModelCommand::nicknames().size(), 36u);
    // The 37th bot, past the end of the list, is still created.
    EXPECT_EQ(requestJson(SocketAction::CREATE_BOT).size(), 2u);
}

} // namespace

} // namespace mrv::testing_server
