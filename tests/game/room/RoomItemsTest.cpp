/*
 * Tests the things that lie on a room's map: item points, interactive objects and flags, with
 * their respawn countdowns. Models are built from a room record and a map specification, and time
 * passes only when a test advances the frame clock through runMs. A Recorder keeps message names
 * in order, so comparing the whole list also proves that no other watched message was sent. The
 * last test reads and builds the plain records without any model.
 */
#include "core/common/EnumError.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/room/RoomFixture.hpp"

namespace mrv::testing_room {
namespace {

struct RoomItemsTest : RoomFixture {
    // The first text is the item's current state in the room, the second its fixed description on
    // the map. Both name the same point.
    std::shared_ptr<RoomItemModel> item(const char* record, const char* spec) {
        return build<RoomItemModel>(std::make_shared<const RoomItemVo>(parse(record)),
                                    std::make_shared<const ItemSpecVo>(parse(spec)));
    }
};

TEST_F(RoomItemsTest, CountdownStartsOnRequestAndHoldsTheFullTime) {
    auto medkit = item(R"({"pointId": 4, "respawnTimeLeft": 5000, "type": 2})",
                       R"({"pointId": 4, "types": [2], "respawnTime": 5000})");
    Recorder rec;
    rec.listen(*medkit, {&RoomItemModelMessage::RESPAWN_TIME_CHANGED, &RoomItemModelMessage::RESPAWN_TIMEOUT_COMPLETE,
                         &RoomItemModelMessage::ITEM_TYPE_CHANGED});
    // Longer than the 5000 ms respawn time, so a countdown that started by itself would have ended
    // here.
    runMs(6000);
    EXPECT_EQ(medkit->respawnTimeLeft(), 5000) << "no countdown until it is started";
    medkit->startRespawnTimer();
    runMs(4000);
    // After 4000 ms the model still reports the full 5000: the time left does not fall frame by
    // frame but goes to 0 at the end.
    EXPECT_EQ(medkit->json(), parse(R"({"pointId": 4, "respawnTimeLeft": 5000.0, "type": 2})"));
    // Brings the total to 51 frames of 100 ms, or 5100 ms. The extra frame keeps rounding in the
    // summed 0.1 s steps from deciding the result.
    runMs(1100);
    EXPECT_EQ(medkit->respawnTimeLeft(), 0);
    // The drop to 0 is announced by the timeout message alone, without RESPAWN_TIME_CHANGED.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"RESPAWN_TIMEOUT_COMPLETE"}));
    EXPECT_TRUE(rec.data[0].isNone());

    // Two calls with the same value give one RESPAWN_TIME_CHANGED, as the list below shows.
    medkit->setRespawnTimeLeft(5000).setRespawnTimeLeft(5000);
    medkit->setItemType(&MapItemType::MEDKIT);
    EXPECT_EQ(rec.seen,
              (std::vector<std::string>{"RESPAWN_TIMEOUT_COMPLETE", "RESPAWN_TIME_CHANGED", "ITEM_TYPE_CHANGED"}));
}

TEST_F(RoomItemsTest, ResetStartsFromTheInitialDelay) {
    auto now = item(R"({"pointId": 1, "type": 2})", R"({"pointId": 1, "types": [2], "respawnTime": 5000})");
    now->setRespawnTimeLeft(5000).startRespawnTimer();
    // This item has no initial delay, so reset sets the time to 0 and also stops the countdown
    // just started.
    now->reset();
    EXPECT_EQ(now->respawnTimeLeft(), 0);
    Recorder rec;
    // Listening begins after the reset, so the recorder sees only what the following 6000 ms
    // bring.
    rec.listen(*now, {&RoomItemModelMessage::RESPAWN_TIMEOUT_COMPLETE});
    runMs(6000);
    EXPECT_TRUE(rec.seen.empty()) << "the dropped countdown never ends";

    auto later = item(R"({"pointId": 2, "type": 9})",
                      R"({"pointId": 2, "types": [9], "respawnTime": 8000, "initialDelay": 3000})");
    // With an initial delay, reset sets the time to 3000 and starts the countdown itself;
    // startRespawnTimer is not called here.
    later->reset();
    EXPECT_EQ(later->respawnTimeLeft(), 3000);
    runMs(3100);
    EXPECT_EQ(later->respawnTimeLeft(), 0);
}

TEST_F(RoomItemsTest, ObjectCompletionNamesItsPointAndFlagsAnnounceEveryCarrier) {
    auto barrel =
        build<RoomInteractiveObjectModel>(std::make_shared<const RoomInteractiveObjectVo>(parse(R"({"pointId": 30})")));
    barrel->setInterObjectSpec(
        std::make_shared<const InteractiveObjectSpecVo>(parse(R"({"pointId": 30, "id": "barrel"})")));
    EXPECT_EQ(barrel->interObjectSpec()->id(), "barrel");
    EXPECT_EQ(barrel->spec(), barrel->interObjectSpec());
    Recorder rec;
    rec.listen(*barrel, {&RoomInteractiveObjectModelMessage::RESPAWN_TIMEOUT_COMPLETE,
                         &RoomItemModelMessage::RESPAWN_TIME_CHANGED});
    // Setting the time on an object does not send the item's RESPAWN_TIME_CHANGED, although the
    // recorder listens for it.
    barrel->setRespawnTimeLeft(1000).startRespawnTimer();
    runMs(1100);
    ASSERT_EQ(rec.seen, (std::vector<std::string>{"RESPAWN_TIMEOUT_COMPLETE"}));
    // An object's timeout message carries its point id, where an item's carries no data.
    EXPECT_EQ(rec.data[0].asJson(), parse(R"({"pointId": 30})"));
    EXPECT_EQ(barrel->json(), parse(R"({"pointId": 30, "respawnTimeLeft": 0.0})"));

    auto flag = build<RoomFlagModel>(std::make_shared<const FlagItemVo>(20), ItemSpecVo::flag(20), Team::BLUE);
    EXPECT_EQ(flag->pointId(), 20);
    EXPECT_EQ(flag->itemType(), nullptr);
    int updates = 0;
    flag->addMessageListener(RoomFlagModelMessage::COLLECTED_BY_UPDATED, [&](IMessage&) { ++updates; });
    auto carrier = user(userRecord(3, 2));
    // Every call is announced, even for the same carrier again or for null, so three calls give
    // three updates.
    flag->setCollectedBy(carrier).setCollectedBy(carrier).setCollectedBy(nullptr);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(flag->collectedByImmutable(), nullptr);
}

TEST_F(RoomItemsTest, RecordsAndBuilders) {
    // An unknown type id throws, while a missing type reads as null.
    EXPECT_THROW(RoomItemVo(parse(R"({"pointId": 1, "type": 42})")), EnumError);
    EXPECT_EQ(RoomItemVo(parse(R"({"pointId": 1})")).type(), nullptr);
    // Fields that are not set keep their defaults, here a respawn time of 0.
    RoomItemVoBuilder b;
    b.pointId = 7;
    b.type = &MapItemType::AMMO;
    auto built = b.build();
    EXPECT_EQ(built->pointId(), 7);
    EXPECT_EQ(built->type(), &MapItemType::AMMO);
    EXPECT_EQ(built->respawnTimeLeft(), 0);
    RoomInteractiveObjectVoBuilder ob;
    ob.pointId = 9;
    EXPECT_EQ(ob.build()->pointId(), 9);
}

} // namespace
} // namespace mrv::testing_room
