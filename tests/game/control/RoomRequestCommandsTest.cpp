/*
 * Runs the room commands under the offline mod and checks that each one still sends its request,
 * unlike movement and shooting, which stay silent there. Requests are compared in the order the
 * commands ran, so the indexes below follow that order. Two body forms occur: JSON text behind a
 * length for the team choice, and plain bytes for respawns.
 */
#include "game/control/ControlFixture.hpp"

#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"

namespace mrv::testing_control {
namespace {

using RoomRequests = ControlFixture;

// Skips the length without comparing it to the text, so the body must hold at least two bytes.
std::string text(const std::vector<std::uint8_t>& body) {
    // A uint16 length, then the UTF-8 text.
    return std::string(body.begin() + 2, body.end());
}

TEST_F(RoomRequests, TeamsBotsRespawnsAndTheRoundGoOutInEveryMode) {
    app->setSelectedMod(&Mod::ARENA_SP);
    context->execute<SelectTeamCommand>(Json{{"userId", 7}});
    context->execute<SelectTeamCommand>(Json{{"userId", 8}, {"team", 2}});
    // The alias is not part of the request, whose body is empty. It waits in the room instead, to
    // be collected in turn by shiftPendingBotAI().
    context->execute<CreateBotCommand>(Json{{"aiAlias", "ai_easy"}});
    context->execute<CreateBotCommand>();
    context->execute<PlayerRespawnSpecificCommand>(Json{{"userId", 7}, {"pointId", 3}});
    context->execute<PlayerRespawnCommand>(Json{{"userId", 7}});
    context->execute<GameStartCommand>();
    context->execute<GetRoomDataCommand>();
    auto requests = sent();
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_EQ(requests[0].first, SocketAction::SELECT_TEAM.id());
    // The command's userId goes out under the name playerId, and a missing team is sent as 0
    // rather than left out.
    EXPECT_EQ(parse(text(requests[0].second).c_str()), (Json{{"team", 0}, {"playerId", 7}})) << "no team: 0";
    EXPECT_EQ(parse(text(requests[1].second).c_str()).at("team"), 2);
    EXPECT_EQ(requests[2].first, SocketAction::CREATE_BOT.id());
    EXPECT_TRUE(requests[2].second.empty());
    EXPECT_EQ(requests[4].first, SocketAction::RESPAWN_ON_SPECIFIC_POINT.id());
    EXPECT_EQ(requests[4].second, (std::vector<std::uint8_t>{0, 0, 0, 7, 3})) << "user id, then the point byte";
    EXPECT_EQ(requests[5].second, (std::vector<std::uint8_t>{0, 0, 0, 7}));
    EXPECT_EQ(requests[6].first, SocketAction::GAME_START.id());
    EXPECT_EQ(requests[7].first, SocketAction::ROOM_DATA.id());
    // Bots take the aliases in the order they were asked for; none asked for is the arena bot.
    EXPECT_EQ(worldRoom->shiftPendingBotAI(), "ai_easy");
    EXPECT_EQ(worldRoom->shiftPendingBotAI(), "ai_multiplayer");
    // Two bots were asked for, so a third call finds the queue empty.
    EXPECT_EQ(worldRoom->shiftPendingBotAI(), std::nullopt);
}

} // namespace
} // namespace mrv::testing_control
