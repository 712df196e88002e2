/*
 * Pins the table of socket actions in three ways: totals over the rows, sixteen rows spelled out
 * by hand, and the request chosen for a game type. The totals notice that a row was added, lost or
 * altered, and the spelled-out rows help to show which. Response types and the UNKNOWN fallback
 * are compared by address, so the table has to hand out the shared objects themselves, not equal
 * copies.
 */
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/enums/GameType.hpp"

#include <gtest/gtest.h>

#include <set>

namespace mrv {
namespace {

TEST(SocketAction, TableHasItsCountsAndGaps) {
    const auto& rows = SocketAction::all();
    ASSERT_EQ(rows.size(), 111u);
    int json = 0, locks = 0;
    std::set<std::int32_t> ids, quiet;
    for (const SocketAction* row : rows) {
        // The comparison yields a bool that adds 0 or 1, so the sum counts the rows that refer to
        // the shared JSON object.
        json += &row->responseType() == &ResponseType::JSON;
        locks += row->lockApp();
        if (!row->throwErrorOnFail()) quiet.insert(row->id());
        EXPECT_FALSE(row->handlesImmediately()) << row->name();
        ids.insert(row->id());
    }
    EXPECT_EQ(json, 67);
    EXPECT_EQ(locks, 48);
    EXPECT_EQ(quiet, (std::set<std::int32_t>{56, 69, 130, 133}));
    // A set keeps 126 once, so 111 rows give 110 ids; one more clash would bring the count down to
    // 109.
    EXPECT_EQ(ids.size(), 110u) << "126 is carried by two rows";
    for (int gap : {35, 38, 40, 41, 55, 65, 66, 67, 71, 77, 79, 80, 81, 88, 97, 100, 107})
        EXPECT_EQ(ids.count(gap), 0u) << gap;
}

TEST(SocketAction, RowsAsTheTableGivesThem) {
    struct Row {
        std::int32_t id;
        const char* name;
        bool json, lock, alert;
    };
    // Written from the action table, one row a line.
    const Row expected[] = {
        {1, "LOGIN", true, true, true},
        {4, "UI_ROOM_USERS", true, false, true},
        {10, "OTHER_USER_LEFT", false, false, true},
        {29, "CHAT", true, false, true},
        {36, "PING", false, false, true},
        {44, "MELEE_ATTACK", false, false, true},
        {51, "SELECT_TEAM", true, false, true},
        {56, "GET_MISSION_REWARD", true, false, false},
        {78, "SHARE_REWARD", true, true, true},
        {116, "CREATE_BOT", true, false, true},
        {122, "RESPAWN_ON_SPECIFIC_POINT", false, false, true},
        {126, "JOIN_OR_CREATE_ELM", true, true, true},
        {130, "PREPARE_FOR_MAINTENANCE", true, false, false},
        {133, "MAINTENANCE_CANCELLED", true, false, false},
        {200, "UNKNOWN", false, false, true},
        {999, "UPDATE_INTERACTIVE_OBJECT_PHYSICS", false, false, true},
    };
    for (const Row& r : expected) {
        // Two rows carry id 126, and the lookup has to settle on JOIN_OR_CREATE_ELM. The other
        // one, CREATE_USER_ACHIEVEMENTS, is therefore checked through its constant after the loop.
        const SocketAction& row = SocketAction::fromId(r.id);
        EXPECT_EQ(row.id(), r.id);
        EXPECT_EQ(row.name(), r.name);
        EXPECT_EQ(&row.responseType() == &ResponseType::JSON, r.json) << r.name;
        EXPECT_EQ(row.lockApp(), r.lock) << r.name;
        EXPECT_EQ(row.throwErrorOnFail(), r.alert) << r.name;
    }
    EXPECT_EQ(SocketAction::CREATE_USER_ACHIEVEMENTS.id(), 126);
    EXPECT_FALSE(SocketAction::CREATE_USER_ACHIEVEMENTS.lockApp());
    // 35 is a gap inside the table and 998 sits right below the existing 999. The row that comes
    // back has 200 as its own id, so the number asked for cannot be recovered from it.
    for (int unknown : {0, 35, -1, 134, 998})
        EXPECT_EQ(&SocketAction::fromId(unknown), &SocketAction::UNKNOWN) << unknown;
}

TEST(SocketAction, ChoosesRequestsByGameType) {
    EXPECT_EQ(SocketAction::getJoinOrCreateAction(&GameType::DEATHMATCH).id(), 111);
    EXPECT_EQ(SocketAction::getJoinOrCreateAction(&GameType::TEAM_DEATHMATCH).id(), 114);
    EXPECT_EQ(SocketAction::getJoinOrCreateAction(&GameType::ELIMINATION).id(), 126);
    EXPECT_EQ(SocketAction::getJoinOrCreateAction(&GameType::CAPTURE_THE_FLAG).id(), 28);
    EXPECT_EQ(SocketAction::getJoinOrCreateAction(&GameType::MISSION).id(), 58);
    // A null game type falls back to the mission request here, while getCreateAction further down
    // throws for null.
    EXPECT_EQ(SocketAction::getJoinOrCreateAction(nullptr).id(), 58);

    EXPECT_EQ(SocketAction::getJoinAction(&GameType::DEATHMATCH).id(), 5);
    EXPECT_EQ(SocketAction::getJoinAction(&GameType::TEAM_DEATHMATCH, true).id(), 86);
    EXPECT_EQ(SocketAction::getJoinAction(&GameType::ELIMINATION).id(), 91);
    EXPECT_EQ(SocketAction::getJoinAction(&GameType::CAPTURE_THE_FLAG, true).id(), 87);
    EXPECT_EQ(SocketAction::getCreateAction(&GameType::DEATHMATCH, true).id(), 82);
    EXPECT_EQ(SocketAction::getCreateAction(&GameType::TEAM_DEATHMATCH).id(), 49);
    EXPECT_EQ(SocketAction::getCreateAction(&GameType::ELIMINATION, true).id(), 94);
    EXPECT_EQ(SocketAction::getCreateAction(&GameType::CAPTURE_THE_FLAG).id(), 76);
    EXPECT_EQ(SocketAction::getCreateAction(&GameType::MISSION, true).id(), 119);

    try {
        // Caught by hand because the message text is compared too, which EXPECT_THROW cannot do;
        // ADD_FAILURE is reached only if nothing is thrown.
        SocketAction::getJoinAction(&GameType::MISSION);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid game type: MISSION");
    }
    EXPECT_THROW(SocketAction::getCreateAction(nullptr), std::invalid_argument);
}

} // namespace
} // namespace mrv
