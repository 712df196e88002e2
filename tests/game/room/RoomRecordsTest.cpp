/*
 * Checks how room records are read from JSON and how lobby, list and round models take them over.
 * A record fills absent keys with defaults and throws on a game type it does not know. The room
 * list catches that case by dropping the room, then announces the fill. Round times come from the
 * fixture's `clock`, which moves just when a test advances it.
 */
#include "core/common/EnumError.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/room/RoomFixture.hpp"

namespace mrv::testing_room {
namespace {

using RoomRecordsTest = RoomFixture;

TEST_F(RoomRecordsTest, ShortAndFullRecords) {
    LobbyRoomVo plain(parse(R"({"id": 3, "mapId": 1, "name": "r", "gameType": 2, "timeLimit": 60})"));
    EXPECT_FALSE(plain.isContest());
    EXPECT_FALSE(plain.locked());
    // Absent keys read as false or 0, an absent sub-round as null, so a caller has to test
    // `subRoundVo()` before using it.
    EXPECT_EQ(plain.bankGold(), 0);
    EXPECT_EQ(plain.subRoundVo(), nullptr);
    EXPECT_EQ(plain.roundVo()->timeLimit(), 60);
    EXPECT_EQ(plain.gameType(), GameType::TEAM_DEATHMATCH);
    // A missing game type is not an error but means MISSION. A number that stands for no type
    // throws while the record is being built.
    EXPECT_EQ(LobbyRoomVo(parse("{}")).gameType(), GameType::MISSION);
    EXPECT_THROW(LobbyRoomVo(parse(R"({"gameType": 12})")), EnumError);

    // The number is the sum of both scores, 2 + 1 = 3, and needs both keys: a lone `teamScore1` of
    // 2 gives 0, not 2.
    struct Case {
        const char* record;
        int subRoundNumber;
    } cases[] = {{R"({"teamScore1": 2, "teamScore2": 1})", 3}, {R"({"teamScore1": 2})", 0}, {"{}", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WorldRoomVo(parse(c.record)).subRoundNumber(), c.subRoundNumber) << c.record;

    WorldRoomVo full(parse(R"({"subRound": {"started": true, "timeLimit": 30}, "subRoundStarted": true,
        "roomUsers": [{"id": 1}, {"id": 2}], "roomItems": [{"pointId": 1, "type": 3}, {"pointId": 2, "type": 40}],
        "interactiveObjects": [{"pointId": 5}]})"));
    // ASSERT stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(full.subRoundVo(), nullptr);
    EXPECT_TRUE(full.subRoundVo()->started());
    EXPECT_TRUE(full.subRoundStarted());
    EXPECT_EQ(full.userList().size(), 2u);
    EXPECT_EQ(full.itemList().size(), 1u) << "an item of an unknown kind is left out";
    EXPECT_EQ(full.interactiveObjectsList().size(), 1u);

    MissionCompleteVo mission;
    mission.setData(parse(R"({"stars": 0, "time": 42, "progress": 1})"));
    EXPECT_EQ(mission.stars(), 0);
    EXPECT_EQ(mission.timeSec(), 42);
}

TEST_F(RoomRecordsTest, LobbyRoomEntries) {
    auto entry = build<LobbyRoomModel>();
    entry->setData(std::make_shared<const LobbyRoomVo>(parse(
        R"({"id": 9, "mapId": 4, "name": "c", "gameType": 1, "userCount": 2, "maxUserCount": 4, "contest": true,
            "locked": true, "stakeSilver": 10, "stakeGold": 2, "bankSilver": 40, "bankGold": 8, "botCount": 1})")));
    EXPECT_TRUE(entry->isGoldContest());
    // The snapshot is a reduced record: id and user limit come over, while contest, lock, stakes,
    // bank and bots fall back to defaults. Copied values would add up to 2 + 8 + 1 = 11.
    auto snap = entry->snapshot();
    EXPECT_EQ(snap->id(), 9);
    EXPECT_EQ(snap->maxUserCount(), 4);
    EXPECT_FALSE(snap->isContest());
    EXPECT_FALSE(snap->locked());
    EXPECT_EQ(snap->stakeGold() + snap->bankGold() + snap->botCount(), 0);

    // The model keeps its own id, so the shared const record it was filled from still says 9.
    entry->setId(11);
    EXPECT_EQ(entry->id(), 11);
    EXPECT_EQ(entry->data()->id(), 9);

    struct Case {
        bool contest;
        int bankGold;
        bool gold;
    } cases[] = {{true, 0, false}, {false, 5, false}, {true, 1, true}};
    for (const Case& c : cases) {
        Json record = {{"contest", c.contest}, {"bankGold", c.bankGold}};
        entry->setData(std::make_shared<const LobbyRoomVo>(record));
        EXPECT_EQ(entry->isGoldContest(), c.gold) << record.dump();
    }
}

TEST_F(RoomRecordsTest, RoomListIsReplacedWhole) {
    auto list = build<LobbyRoomListModel>();
    int populated = 0;
    list->addMessageListener(LobbyRoomListModelMessage::POPULATED, [&](IMessage&) { ++populated; });
    // Taken before the first fill: each `setData` has to refill this same container, or the
    // reference would not show the new rooms.
    const auto& held = list->listImmutable();

    list->setData(LobbyRoomListVo(parse(R"({"result": "OK", "rooms": [
        {"id": 2, "gameType": 1}, {"id": 1, "gameType": 99}, {"id": 2, "gameType": 1}, {"id": 5, "gameType": 3}]})")));
    ASSERT_EQ(held.size(), 3u) << "the room of an unknown game type is left out, the rest stay";
    EXPECT_EQ(held[0]->id(), 2);
    EXPECT_EQ(held[1]->id(), 2);
    EXPECT_EQ(held[2]->gameType(), GameType::CAPTURE_THE_FLAG);
    // Held past the next fill, so that the dropped entry can still be asked whether it was
    // disposed.
    auto first = list->list()[0];

    list->setData(LobbyRoomListVo(parse(R"({"result": "OK", "rooms": []})")));
    EXPECT_TRUE(held.empty());
    EXPECT_TRUE(first->isDisposed());
    // A record without "rooms" still counts as a fill, which makes the third POPULATED.
    list->setData(LobbyRoomListVo(parse(R"({"result": "OK"})")));
    EXPECT_EQ(populated, 3);
}

TEST_F(RoomRecordsTest, RoundModelStatesAndClock) {
    auto round = build<RoundModel>();
    int changes = 0;
    round->addMessageListener(RoundModelMessage::STATE_CHANGED, [&](IMessage&) { ++changes; });
    round->setData(RoundVo(parse(R"({"timeLimit": 100, "timePassed": 10})")), true);
    EXPECT_EQ(round->currentState(), &RoundState::WARM_UP);
    round->setData(RoundVo(parse(R"({"started": true, "timeLimit": 100, "timePassed": 10})")));
    EXPECT_EQ(round->currentState(), &RoundState::STARTED);
    EXPECT_EQ(round->prevState(), &RoundState::WARM_UP);
    // Setting the present state again is silent, so the two changes are the ones made by the two
    // `setData` calls.
    round->setCurrentState(&RoundState::STARTED);
    EXPECT_EQ(changes, 2);
    // Of the 5.5 s, 5 whole seconds count: 100 - 10 - 5 = 85. The 10 s passed before the record
    // came are not part of the duration.
    clock.advanceMs(5500);
    EXPECT_EQ(round->secondsLeft(), 85);
    EXPECT_EQ(round->durationSec(), 5);
    round->reset();
    EXPECT_EQ(round->timePassed(), 0);
}

} // namespace
} // namespace mrv::testing_room
