/*
 * Sends aim, fire and pick-up input for one fighter and checks the outcome both in the models and
 * in the bytes of the socket requests. A shot travels from the input message through the commands
 * to a request whose id says hit or miss. The tests lean on the target having just spawned,
 * because spawn protection decides whether a pellet can hit it. Request bodies are checked by
 * length and offset, so a change of layout shows up here first.
 */
#include "game/control/ControlFixture.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"

namespace mrv::testing_control {
namespace {

using M = ManipulatorViewMessage;

// A shooter of the blue team facing a red fighter 200 units to its right, both on one floor.
class Shooting : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        ground(Json::array({test::slab("floor", 0, 400, 2000, 420)}));
        shooter = player(1, Team::BLUE, 200, 390);
        target = player(2, Team::RED, 400, 390);
        step(0.5);
        shooter->armed().setCurrentWeapon(&Weapon::TT());
        // A minimum of 100 pins the accuracy at full, so the pellet flies exactly along the aim
        // and hits do not depend on chance.
        shooter->playerArmed().setMinAccuracyValue(100);
        giveMuzzle(*shooter);
        // Aims right along the floor at the target; 0.00001 is the form in which an angle of 0
        // travels.
        input(M::DRAG, 1, 0.00001);
        // Drops whatever the set-up sent, so each test counts only its own requests.
        sent();
    }
    int magazine() const {
        return users->getImmutable(1)->currentProfileImmutable()->selectedWeaponModelImmutable()->ammoInMagazine();
    }
    // Reads four bytes, highest first: 0, 0, 0, 7 gives 7. The caller must leave at least four
    // bytes from at onwards.
    static std::int32_t int32(const std::vector<std::uint8_t>& b, std::size_t at) {
        return std::int32_t(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
    }

    std::shared_ptr<PlayerBodyModel> shooter, target;
};

TEST_F(Shooting, SpawnProtectionLetsThePelletThroughThenAHitIsReportedWithStampAndFirePoint) {
    ASSERT_EQ(shooter->playerArmedImmutable().accuracy(), 100) << "no spread";
    const int before = magazine();
    input(M::IS_PRESSING, 1);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, SocketAction::BULLET_SHOT_MISS.id()) << "the target was just respawned";
    // 40 bytes: user id 4, movement block 23, one single byte, and 12 for a pellet that hit no
    // one.
    ASSERT_EQ(requests[0].second.size(), 32u - 4 + 12) << "no stamp, no fire point, one pellet";
    EXPECT_EQ(magazine(), before - 1);

    // Lets the protection run out, so the same shot at the same target now counts as a hit.
    clock.advanceMs(3001);
    step(1.0);
    input(M::IS_PRESSING, 1);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, SocketAction::BULLET_SHOT.id());
    const auto& body = requests[0].second;
    // 61 bytes: the 40 of a miss, plus 8 for the stamp, 8 for the fire point and 5 for the hit,
    // which are the victim's id and a body part.
    ASSERT_EQ(body.size(), 48u - 4 + 17);
    EXPECT_EQ(int32(body, 8), 1) << "the shooter after the stamp";
    // The offset comes to 56, so the victim's id fills bytes 56 to 59 and the body part is byte
    // 60, the last one.
    EXPECT_EQ(int32(body, 8 + 4 + 23 + 8 + 1 + 12), 2) << "the red fighter was hit";
    EXPECT_NE(body.back(), 0) << "a body part";
}

// The pellets are written into the records of the model factory's shot pool, handed out in turn, each starting over
// as a pellet that hit no one.
TEST_F(Shooting, PelletsAreWrittenIntoTheShotPoolsRecordsInTurn) {
    factory->registerPool(classKey<ShotVo>(), 2, true);
    // Takes both records once and marks them as old hits, which brings the pool's turn back to the
    // first record before the shot.
    for (int i = 0; i < 2; ++i) {
        auto stale = factory->get<ShotVo>();
        stale->hitUserId = 9;
        stale->hitBodyPart = 3;
    }
    input(M::IS_PRESSING, 1);
    ASSERT_EQ(sent().at(0).first, SocketAction::BULLET_SHOT_MISS.id());
    // The shot used the first record, so this call gets the second, still marked 9, and the next
    // one comes round to the first again.
    auto untouched = factory->get<ShotVo>();
    auto written = factory->get<ShotVo>();
    EXPECT_EQ(untouched->hitUserId, 9) << "one pellet takes one record";
    EXPECT_EQ(written->hitUserId, -1) << "the first record of the pool, refilled as a miss";
    EXPECT_EQ(written->hitBodyPart, 0);
    EXPECT_GT(written->hitPointX, 1000) << "where the pellet went, past the protected target";
}

TEST_F(Shooting, APowerUpLiftsTheSpawnProtection) {
    worldRoom->getPlayerById(2)->conditionModel().setActiveItemType(MapItemType::POWER_UP_SPEED, 10000);
    // Makes sure the protection is still running, so that the hit below is owed to the power-up
    // alone.
    ASSERT_TRUE(target->dyingImmutable().recentlyRespawned());
    input(M::IS_PRESSING, 1);
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, SocketAction::BULLET_SHOT.id()) << "a fighter with a power-up can be hit at once";
}

TEST_F(Shooting, OfflineAMissSendsNothingButSpendsABulletAndStartsTheCoolDown) {
    app->setSelectedMod(&Mod::ARENA_SP);
    // No time passes between the two presses below, so the second one falls within these 0.3
    // seconds.
    shooter->attackable().setWeaponCoolDownTime(0.3);
    // Almost straight up, leaning slightly right, so the pellet cannot meet the target standing on
    // the floor.
    input(M::DRAG, 1, 3 * std::acos(-1.0) / 2 + 0.1);
    const int before = magazine();
    input(M::IS_PRESSING, 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(magazine(), before - 1);
    EXPECT_TRUE(shooter->attackableImmutable().isWeaponCoolingDown());
    input(M::IS_PRESSING, 1);
    EXPECT_EQ(magazine(), before - 1) << "the cool-down holds the next shot";
}

TEST_F(Shooting, TouchingAnItemTwiceBeforeTheAnswerSendsOneRequestAndAMissingItemNone) {
    worldRoom->setMapId(1);
    worldRoom->createRoomItems({std::make_shared<const RoomItemVo>(Json{{"pointId", 10}, {"type", 2}})});
    ASSERT_TRUE(worldRoom->getItemByPointId(10));
    context->execute<PlayerCollectMapItemCommand>(Json{{"userId", 1}, {"pointId", 10}});
    context->execute<PlayerCollectMapItemCommand>(Json{{"userId", 1}, {"pointId", 10}});
    // No item lies at point 99, so this adds no request.
    context->execute<PlayerCollectMapItemCommand>(Json{{"userId", 1}, {"pointId", 99}});
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, SocketAction::MAP_ITEM_PICKED.id());
    EXPECT_EQ(requests[0].second.size(), 8u + 4 + 1);
    EXPECT_EQ(requests[0].second.back(), 10) << "stamp, user id, then the point byte";
    // The first touch sets this time by itself, before any answer has come, and the second touch
    // finds the item already taken.
    EXPECT_EQ(worldRoom->getItemByPointId(10)->respawnTimeLeft(), 5000) << "marked taken until the answer";
}

} // namespace
} // namespace mrv::testing_control
