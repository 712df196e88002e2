/*
 * Pins the exact bytes and texts of request bodies. Many binary bodies begin with a shared
 * movement block of 23 bytes, followed by their own fields; lists are led by a one-byte count, and
 * numbers go high byte first. JSON bodies are built as objects, turned into text with the keys in
 * a fixed order, and written behind a two-byte length. A body that does not fit its count or
 * length throws RequestBodyError, and the required fields tested here throw std::logic_error when
 * unset.
 */
#include "game/enums/AttackType.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

/// Bytes from hexadecimal text; spaces are ignored.
std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    // Dropping the spaces first lets the expected texts group digits by field: "0001 64" gives 00,
    // 01, 64. An odd last digit would be ignored.
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// Facing left, arm 0.5, at (100, -2), moving (1, 0.25), climbing, not crouching.
constexpr std::string_view kMovement = "00 3F000000 42C80000 C0000000 3F800000 3E800000 01 00";

// Works on types that share these field names. The values match kMovement, so the two have to
// change together; 0.5, for instance, is 3F000000 as a four-byte float.
template <typename T>
void fillMovement(T& vo) {
    vo.direction = 0;
    vo.armRotation = 0.5;
    vo.x = 100;
    vo.y = -2;
    vo.vx = 1;
    vo.vy = 0.25;
    vo.isClimbing = true;
    vo.isCrouching = false;
}

TEST(BinaryRequestBodies, MovementShotsAndHitLists) {
    MovementVo movement;
    fillMovement(movement);
    EXPECT_EQ(movement.bytes().toVector(), hex(kMovement));
    movement.direction = 1;
    EXPECT_EQ(movement.bytes().toVector()[0], 1) << "facing right writes 1";
    EXPECT_EQ(movement.bytes().length(), 23u);

    BulletShotVo shot;
    fillMovement(shot);
    shot.firePointX = 10;
    shot.firePointY = 3;
    // In hitBytes() the fire point comes before the count, and each shot takes 17 bytes: three
    // floats, a four-byte integer, in which -1 is FFFFFFFF, and one byte. missBytes() leaves out
    // the fire point and the last two fields, so a shot takes 12.
    shot.shotVoList = {std::make_shared<ShotVo>(ShotVo{1, 2, 0.5, 7, 3}),
                       std::make_shared<ShotVo>(ShotVo{100, 0, -2, -1, 0})};
    EXPECT_TRUE(shot.hitsAnyUser());
    EXPECT_EQ(shot.hitBytes().toVector(),
              hex(std::string(kMovement) + "41200000 40400000 02" + "3F800000 40000000 3F000000 00000007 03" +
                  "42C80000 00000000 C0000000 FFFFFFFF 00"));
    EXPECT_EQ(shot.missBytes().toVector(),
              hex(std::string(kMovement) + "02" + "3F800000 40000000 3F000000" + "42C80000 00000000 C0000000"));
    // There are two layouts, so the general bytes() refuses and the caller has to pick one.
    EXPECT_THROW(shot.bytes(), std::logic_error);

    MeleeAttackFinishVo melee;
    fillMovement(melee);
    EXPECT_EQ(melee.bytes().toVector(), hex(std::string(kMovement) + "00")) << "a swing that reaches nobody";
    // 258 is 1 * 256 + 2, so it fills the last two of its four bytes: 00000102.
    melee.meleeHitVoList = {{2}, {258}};
    EXPECT_EQ(melee.bytes().toVector(), hex(std::string(kMovement) + "02 00000002 00000102"));

    UnarmedAttackFinishVo unarmed;
    fillMovement(unarmed);
    unarmed.hitVoList = {{5}};
    EXPECT_EQ(unarmed.bytes().toVector(), hex(std::string(kMovement) + "01 00000005"));
}

TEST(BinaryRequestBodies, InteractiveObjects) {
    ExplodeInteractiveObjectVo explode;
    fillMovement(explode);
    // Text goes out as a two-byte length and its bytes: 0003, then 626F78 for "box".
    explode.objectId = "box";
    explode.explosionX = 2;
    explode.explosionY = 0.5;
    explode.explosionVoList = {std::make_shared<ExplosionHitVo>(ExplosionHitVo{3, 10})};
    EXPECT_EQ(explode.bytes().toVector(),
              hex(std::string(kMovement) + "0003 626F78 40000000 3F000000 01 00000003 41200000"));

    EnableOrDisableInteractiveObjectVo toggle;
    fillMovement(toggle);
    toggle.objectId = "d";
    toggle.enable = true;
    EXPECT_EQ(toggle.bytes().toVector(), hex(std::string(kMovement) + "0001 64 0000 01")) << "no shape: 0, 0";

    // This body has no movement block: five floats and two flag bytes, 22 bytes in all. x is the
    // first float and va the fifth.
    UpdateInteractiveObjectPhysicsVo physics;
    physics.x = 1;
    physics.va = -2;
    physics.permanentAngularVelocity = true;
    EXPECT_EQ(physics.bytes().toVector(), hex("3F800000 00000000 00000000 00000000 C0000000 00 01"));
    physics.reset();
    EXPECT_EQ(physics.bytes().toVector(), hex("00000000 00000000 00000000 00000000 00000000 00 00"));
}

TEST(BinaryRequestBodies, AttacksCarryTheirAttackType) {
    // Loads the ids that the bodies below write, so it comes before HAND_GRENADE() and ROCKET()
    // are used.
    AttackType::populate(Json::parse(R"({"MELEE":{"id":1,"name":"melee"},"ROCKET":{"id":2,"name":"rocket"},
        "UNARMED":{"id":3,"name":"unarmed"},"LAUNCHER_GRENADE":{"id":4,"name":"lg"},"HW_GRENADE":{"id":5,"name":"hw"},
        "SNOW_BLASTER_GRENADE":{"id":6,"name":"sb"},"HAND_GRENADE":{"id":7,"name":"hand"}})"));
    AttackStartVo start;
    fillMovement(start);
    // Without an attack type there is no id to write, so bytes() throws instead of writing a
    // default.
    EXPECT_THROW(start.bytes(), std::logic_error);
    start.attackType = &AttackType::HAND_GRENADE();
    start.attackPointX = 1;
    start.attackPointY = 2;
    start.attackAngle = -2;
    start.weaponId = 300;
    EXPECT_EQ(start.bytes().toVector(), hex(std::string(kMovement) + "3F800000 40000000 C0000000 07 0000012C"));

    AttackFinishVo finish;
    fillMovement(finish);
    EXPECT_THROW(finish.bytes(), std::logic_error);
    const WeaponCategory category("launcher", 0, 1, nullptr, 0, -1, 1, nullptr);
    // The finish body takes its type id from the weapon: ROCKET gives 02, ahead of attack 9 and
    // weapon id 12 (0000000C).
    const Weapon launcher("bazooka", 12, category, &AttackType::ROCKET(), nullptr);
    finish.weapon = &launcher;
    finish.attackId = 9;
    finish.attackPointX = 0.5;
    finish.attackPointY = 0.25;
    EXPECT_EQ(finish.bytes().toVector(), hex(std::string(kMovement) + "02 00000009 0000000C 3F000000 3E800000 00"));
}

TEST(BinaryRequestBodies, RefusesWhatCannotBeFramed) {
    BulletShotVo shot;
    // 127 entries are the most this list may have: 23 + 1 + 127 * 12 makes 1548 bytes, and one
    // more entry throws.
    shot.shotVoList.assign(127, std::make_shared<ShotVo>());
    EXPECT_EQ(shot.missBytes().length(), 23u + 1 + 127 * 12);
    shot.shotVoList.push_back(std::make_shared<ShotVo>());
    EXPECT_THROW(shot.missBytes(), RequestBodyError);
    EXPECT_THROW(shot.hitBytes(), RequestBodyError);

    RemoveInteractiveObjectVo remove;
    // One more than a two-byte length can hold, which ends at 65535.
    remove.objectId.assign(65536, 'a');
    EXPECT_THROW(remove.bytes(), RequestBodyError);
}

TEST(JsonRequestBodies, TextsAsTheServerReadsThem) {
    ByteArrayEx body;
    ChatVo chat;
    chat.userId = 3;
    // The accented letter takes two bytes in UTF-8, and the length counts bytes, not characters.
    chat.message = "hé";
    writeJsonRequestText(body, chat.json());
    // {"playerId":3,"message":"hé"} is 30 bytes of UTF-8.
    EXPECT_EQ(body.toVector(), hex("001E 7B22706C617965724964223A332C226D657373616765223A2268C3A9227D"));

    LoginVo login;
    // Login texts left unset are written as null, not left out; ARENA_SP goes out as -1.
    login.mod = &Mod::ARENA_SP;
    login.networkId = 1;
    login.accountId = "a";
    EXPECT_EQ(
        requestJsonText(login.json()),
        R"({"accountId":"a","password":null,"networkId":1,"nickname":null,"mod":-1,"systemData":null,"hash":null})");

    struct Case {
        const char* what;
        Json object;
        const char* text;
    };
    SelectTeamVo team;
    team.userId = 4;
    RoomListVo rooms;
    rooms.mod = &Mod::CAREER;
    // A reward that is unset leaves its key out; the second record has one and writes it.
    VideoRewardVo video;
    video.hash = "h";
    VideoRewardVo paid;
    paid.hash = "h";
    paid.reward = 20;
    GetMissionRewardVo missions;
    JoinOrCreateRoomVo join;
    join.mapIdList = {3, 1};
    join.maxBotCount = 5;
    RentVo rent;
    rent.id = 8;
    rent.rentOption = &RentOption::FOREVER;
    rent.rentPrice = 150;
    UpgradeWeaponVo upgrade;
    upgrade.weaponId = 2;
    upgrade.skillId = &WeaponSkill::CAPACITY;
    RegisterPlayerVo reg;
    reg.accountId = "x";
    reg.nickname = "n";
    JoinRoomVo room;
    room.roomId = 77;
    const Case cases[] = {
        {"side without a side", team.json(), R"({"team":0,"playerId":4})"},
        {"room list", rooms.json(), R"({"mod":2,"contest":true})"},
        {"free video", video.json(), R"({"hash":"h"})"},
        {"paid video", paid.json(), R"({"hash":"h","reward":20})"},
        {"no rewarded missions", missions.json(), R"({"hash":null,"missions":[]})"},
        {"join or create", join.json(), R"({"mapIdList":[3,1],"maxBotCount":5})"},
        {"rent", rent.json(), R"({"id":8,"rentOption":4,"rentPrice":150})"},
        {"upgrade", upgrade.json(), R"({"weaponId":2,"skillId":5})"},
        {"registration", reg.json(), R"({"user":{"accountId":"x","nickname":"n"}})"},
        {"join", room.json(), R"({"roomId":77})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestJsonText(c.object), c.text) << c.what;

    // Pins the digest for one pair of inputs, so a change in how it is built shows here.
    EXPECT_EQ(rewardHash(12, "acc"), "cdd3c017957de964cc5bad1d4a66bc033e41ac14");
    EXPECT_THROW(RoomListVo().json(), std::logic_error) << "an unset mode cannot be written";
}

TEST(JsonRequestBodies, AFreshCreateRecordCarriesNoEarlierContest) {
    CreateRoomVo contest;
    contest.gameType = &GameType::DEATHMATCH;
    contest.isContest = true;
    contest.stakeSilver = 100;
    contest.stakeGold = 2;
    EXPECT_EQ(requestJsonText(contest.json()),
              R"({"mapId":0,"name":null,"gameType":1,"timeLimit":0,"scoreLimit":0,"maxUserCount":0,"maxBotCount":0,)"
              R"("minLevel":0,"maxLevel":0,"spectate":false,"contest":true,"stakeSilver":100,"stakeGold":2})");
    // In a new record isContest starts as false, and both stake keys are then left out of the
    // text.
    CreateRoomVo mission;
    mission.gameType = &GameType::MISSION;
    mission.mapId = 4;
    mission.name = "-";
    EXPECT_EQ(requestJsonText(mission.json()),
              R"({"mapId":4,"name":"-","gameType":0,"timeLimit":0,"scoreLimit":0,"maxUserCount":0,"maxBotCount":0,)"
              R"("minLevel":0,"maxLevel":0,"spectate":false,"contest":false})");

    ByteArrayEx body;
    // 65600 characters exceed the 65535 bytes that the length can express, and the refused text
    // leaves body empty.
    Json big = {{"message", std::string(65600, 'x')}};
    EXPECT_THROW(writeJsonRequestText(body, big), RequestBodyError);
    EXPECT_TRUE(body.empty());
}

} // namespace
} // namespace mrv
