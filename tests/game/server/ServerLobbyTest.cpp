// The in-process server's start-up, queue and lobby requests: login, catalogue, personal data, rooms and chat.

#include "game/server/ServerFixture.hpp"

#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/LocalSocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/server/socket/RoomExtensions.hpp"

namespace mrv::testing_server {

namespace {

// Sends the in-process server the requests a client makes outside the fighting and checks the
// answers, along with the state they leave in the server's room and rules object. The requests
// build on one another: login, catalogue and personal data come first, a join or create request
// then makes the room, and ROOM_DATA starts the round. The fixture's helpers send a request, run
// the frames that answer it and return the answers. The last test goes without those helpers and
// reaches the same server through the game's own socket client.
class ServerLobbyTest : public ServerFixture {};

TEST_F(ServerLobbyTest, RequestsSentBeforeTheFilesLoadAreAnsweredAfterwardsOnePerFrameInOrder) {
    // With false the call returns while the files are still loading, which the loaded() check
    // below depends on; the tests that call start() plain go straight on to requests.
    start(false);
    server->connect();
    EXPECT_EQ(connects, 1);
    sendJson(SocketAction::LOGIN, Json{{"mod", -1}, {"password", nullptr}});
    sendJson(SocketAction::GAME_ITEMS, Json::object());
    send(SocketAction::GAME_START);
    // The files finish loading on the event thread, so none of this can have been answered yet; a frame here could
    // finish the load on a quick machine, which the next lines then count.
    EXPECT_FALSE(server->loaded());
    EXPECT_TRUE(answers.empty());
    waitForLoad();
    EXPECT_TRUE(answers.empty()) << "what waited is answered on the frames that follow";
    frame();
    // ASSERT rather than EXPECT, as the next lines index answers: going on with an empty vector
    // would be undefined behaviour.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].actionId, 1);
    EXPECT_EQ(answers[0].data, (Json{{"result", "OK"}, {"userId", 1}}));
    frame();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].actionId, 26);
    EXPECT_EQ(answers[1].data, testing_player::catalogueJson());
    // A GAME_START before any room has no round to start: dropped.
    frame();
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ServerLobbyTest, EveryCatalogueRequestAnswersTheFileAndEachServerFillsItsCatalogueFromItsOwnFiles) {
    start();
    auto catalogue = server->ownFactory().get<IGameItemsSpecModel>();
    auto first = requestJson(SocketAction::GAME_ITEMS);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].data, testing_player::catalogueJson());
    // Kept for two later checks: a second request must leave the same record in place, and a
    // server started on other files must hold a different one.
    const auto record = catalogue->data();
    ASSERT_TRUE(record);
    ASSERT_TRUE(catalogue->getMapSpecById(1, Mod::ARENA_MP));
    // A later login on the same files answers the same and keeps what the first made of them.
    auto second = requestJson(SocketAction::GAME_ITEMS);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].data, first[0].data);
    EXPECT_EQ(catalogue->data(), record);
    EXPECT_TRUE(catalogue->getMapSpecById(1, Mod::ARENA_MP));
    EXPECT_TRUE(catalogue->getMapSpecById(101, Mod::SINGLE));

    // A server started on other files reads those.
    server->dispose();
    server.reset();
    Json changed = testing_player::catalogueJson();
    changed["weapons"].erase(changed["weapons"].begin());
    // The file has to change before start(), which loads it. With one weapon fewer, the answer and
    // the size of the weapon map both tell which file was read.
    writeFile("data.json", changed);
    start();
    // The model has to be fetched again: the earlier one belongs to the factory of the server that
    // is gone.
    auto again = server->ownFactory().get<IGameItemsSpecModel>();
    auto third = requestJson(SocketAction::GAME_ITEMS);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].data, changed);
    ASSERT_TRUE(again->data());
    EXPECT_NE(again->data(), record);
    EXPECT_EQ(again->getWeaponMap().size(), changed["weapons"].size());
}

TEST_F(ServerLobbyTest, PersonalDataComesFromTheSaveWhenThereIsOneElseFromTheDefaultUser) {
    start();
    requestJson(SocketAction::GAME_ITEMS);
    auto first = requestJson(SocketAction::PERSONAL_DATA);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].data["result"], "OK");
    EXPECT_EQ(first[0].data["user"]["id"], 1);
    EXPECT_EQ(first[0].data["user"]["nickname"], "Lanklin");

    // Written while the server runs and seen by the very next request, so the user is looked up
    // for that request and not kept from the first answer.
    save->save("lq_user", playerUser("Saved"));
    auto second = requestJson(SocketAction::PERSONAL_DATA);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].data["user"]["nickname"], "Saved");

    // A save without a profile cannot make a player: the default one stands in.
    save->save("lq_user", Json{{"nickname", "Broken"}});
    auto third = requestJson(SocketAction::PERSONAL_DATA);
    EXPECT_EQ(third[0].data["user"]["nickname"], "Lanklin");
}

TEST_F(ServerLobbyTest, FailuresThatWouldLeaveTheClientLockedAreRefusedWithATranslatedReason) {
    start();
    struct Case {
        const SocketAction* action;
        Json body;
        // Whether a time stamp goes ahead of the body. CREATE_MISSION is read with one, while
        // JOIN_DM with one is refused as unreadable.
        bool stamp;
        const char* reason;
    };
    requestJson(SocketAction::GAME_ITEMS);
    requestJson(SocketAction::PERSONAL_DATA);
    const Case cases[] = {
        // The client waits locked for these: silence would leave it locked for good.
        {&SocketAction::LOGIN, Json{{"mod", 7}}, false, "invalid_request"},
        {&SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", Json::array()}}, false, "room_not_found"},
        {&SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {999}}}, false, "room_not_found"},
        {&SocketAction::CREATE_MISSION, Json{{"mapId", 555}}, true, "room_not_found"},
        // A stamp where none belongs: the text cannot be read.
        {&SocketAction::JOIN_DM, Json{{"roomId", 1}}, true, "invalid_request"},
    };
    for (const Case& c : cases) {
        auto a = requestJson(*c.action, c.body, c.stamp);
        ASSERT_EQ(a.size(), 1u) << c.action->name();
        EXPECT_EQ(a[0].actionId, c.action->id());
        EXPECT_EQ(a[0].data, (Json{{"result", "ERROR"}, {"reason", c.reason}})) << c.action->name();
    }
    // After five refusals no room may be left half made; a map set before a failure would show
    // here.
    EXPECT_EQ(server->room()->mapSpec(), nullptr);
}

TEST_F(ServerLobbyTest, MissingFilesAndUnknownRulesAreRefusedOrReplaced) {
    // Both files go before start(): the server has to come up without them, and the lack shows
    // when a request needs one.
    std::filesystem::remove(folder / "assets" / "user.json");
    std::filesystem::remove(folder / "assets" / "bots" / "bot_practice.json");
    start();
    requestJson(SocketAction::LOGIN, Json{{"mod", -1}});
    requestJson(SocketAction::GAME_ITEMS);
    auto personal = requestJson(SocketAction::PERSONAL_DATA);
    ASSERT_EQ(personal.size(), 1u);
    EXPECT_EQ(personal[0].data, (Json{{"result", "ERROR"}, {"reason", "invalid_request"}}));
    // Quitting without an account only clears the room.
    EXPECT_EQ(requestJson(SocketAction::QUIT)[0].data["result"], "OK");

    save->save("lq_user", playerUser());
    requestJson(SocketAction::PERSONAL_DATA);
    requestJson(SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {2}}});
    requestJson(SocketAction::ROOM_DATA);
    EXPECT_NE(dynamic_cast<const MultiPlayerRoomExtension*>(server->roomExtension()), nullptr);

    // Requests the client does not wait for get no answer when they fail: a bot without its profile file, a
    // chat line that cannot be read.
    EXPECT_TRUE(requestJson(SocketAction::CREATE_BOT).empty());
    // The failed bot must leave no trace: the room still counts the player alone and no bot.
    EXPECT_EQ(server->room()->userCount(), 1);
    EXPECT_EQ(server->room()->botCount(), 0);
    // The false leaves out the stamp that a chat request starts with, which makes the line
    // unreadable.
    EXPECT_TRUE(requestJson(SocketAction::CHAT, Json{{"playerId", 1}, {"message", "hi"}}, false).empty());
}

TEST_F(ServerLobbyTest, OnlyATeamDeathmatchPutsThePlayerOnASide) {
    start();
    requestJson(SocketAction::LOGIN, Json{{"mod", 1}});
    requestJson(SocketAction::GAME_ITEMS);
    // The second value is the team the server should answer with, for a request that names no
    // team: 1 in the team deathmatch, 0 in the other three.
    const std::pair<const SocketAction*, int> cases[] = {{&SocketAction::JOIN_OR_CREATE_DM, 0},
                                                         {&SocketAction::JOIN_OR_CREATE_TDM, 1},
                                                         {&SocketAction::JOIN_OR_CREATE_CTF, 0},
                                                         {&SocketAction::JOIN_OR_CREATE_ELM, 0}};
    for (const auto& c : cases) {
        requestJson(SocketAction::PERSONAL_DATA);
        ASSERT_EQ(requestJson(*c.first, Json{{"mapIdList", {1}}}).size(), 1u) << c.first->name();
        requestJson(SocketAction::ROOM_DATA);
        auto team = requestJson(SocketAction::SELECT_TEAM, Json{{"playerId", 1}});
        ASSERT_EQ(team.size(), 1u) << c.first->name();
        EXPECT_EQ(team[0].data["team"], c.second) << c.first->name();
        requestJson(SocketAction::QUIT);
    }
}

TEST_F(ServerLobbyTest, ActionsWithoutARowAndMalformedBodiesGetNoAnswer) {
    start();
    // A started round comes first; otherwise a request could go unanswered merely for want of a
    // room.
    enterRoom(-1, SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}});
    const std::size_t before = answers.size();
    for (const SocketAction* a : {&SocketAction::CREATE_ELM, &SocketAction::JOIN_ELM, &SocketAction::JOIN_CTF,
                                  &SocketAction::JOIN_OR_CREATE_RANDOM, &SocketAction::PING, &SocketAction::JUMP,
                                  &SocketAction::MELEE_ATTACK_FINISH, &SocketAction::EQUIP_WEAPON})
        requestJson(*a, Json::object(), true);
    request(SocketAction::UNKNOWN);
    // Short bodies: a bullet shot cut inside its movement block, a reload without its user id.
    request(SocketAction::BULLET_SHOT, Bytes().f64(1).i32(1).i8(1));
    request(SocketAction::RELOAD);
    frame(3);
    EXPECT_EQ(answers.size(), before);
    EXPECT_EQ(roundState(), &RoundState::STARTED);
}

TEST_F(ServerLobbyTest, JoinOrCreateMakesTheRoomWithThePlayerAndRoomDataStartsTheRound) {
    start();
    requestJson(SocketAction::LOGIN, Json{{"mod", -1}});
    requestJson(SocketAction::GAME_ITEMS);
    requestJson(SocketAction::PERSONAL_DATA);
    auto joined = requestJson(SocketAction::JOIN_OR_CREATE_TDM, Json{{"mapIdList", {1}}, {"maxBotCount", 3}});
    ASSERT_EQ(joined.size(), 1u);
    const Json& room = joined[0].data["room"];
    EXPECT_EQ(joined[0].actionId, 114);
    EXPECT_EQ(room["id"], 1);
    EXPECT_EQ(room["name"], "Forever alone");
    EXPECT_EQ(room["mapId"], 1);
    EXPECT_EQ(room["gameType"], 2);
    EXPECT_EQ(room["timeLimit"], 0);
    EXPECT_EQ(room["scoreLimit"], 15);
    EXPECT_EQ(room["maxUserCount"], 6);
    EXPECT_EQ(room["maxBotCount"], 3);
    EXPECT_EQ(room["started"], false);
    ASSERT_EQ(room["roomUsers"].size(), 1u);
    EXPECT_EQ(room["roomUsers"][0]["id"], 1);
    // A user enters the room dead though with full health; RESPAWN is what brings it to life.
    EXPECT_EQ(room["roomUsers"][0]["dead"], true);
    EXPECT_EQ(room["roomUsers"][0]["health"], 120);
    EXPECT_EQ(room["roomItems"].size(), 4u);
    EXPECT_EQ(room["interactiveObjects"].size(), 1u);

    auto data = requestJson(SocketAction::ROOM_DATA);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_TRUE(data[0].isJson);
    EXPECT_EQ(data[0].data["result"], "OK");
    EXPECT_FALSE(data[1].isJson);
    // Big-endian throughout: the first four bytes give the length of what follows, 4, and the next
    // four are the action id, 0x1E or 30.
    EXPECT_EQ(data[1].bytes, (std::vector<std::uint8_t>{0, 0, 0, 4, 0, 0, 0, 0x1E}));
    EXPECT_EQ(roundState(), &RoundState::STARTED);
    EXPECT_NE(dynamic_cast<const MultiPlayerRoomExtension*>(server->roomExtension()), nullptr);

    // A second start keeps the rules object.
    const auto* rules = server->roomExtension();
    request(SocketAction::GAME_START);
    EXPECT_EQ(server->roomExtension(), rules);

    auto team = requestJson(SocketAction::SELECT_TEAM, Json{{"playerId", 1}, {"team", 2}});
    ASSERT_EQ(team.size(), 1u);
    // The request asked for team 2 and gets 1: in this room the server picks the player's side
    // itself.
    EXPECT_EQ(team[0].data, (Json{{"result", "OK"}, {"userId", 1}, {"team", 1}}));
    EXPECT_TRUE(requestJson(SocketAction::SELECT_TEAM, Json{{"playerId", 9}}).empty());

    // The room holds user 1 alone, yet the line is echoed with id 3: the sender is taken from the
    // request and not looked up in the room.
    auto chat = requestJson(SocketAction::CHAT, Json{{"playerId", 3}, {"message", "hello"}}, true);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].data, (Json{{"chatMessage", {{"user", {{"id", 3}}}, {"message", "hello"}}}}));
}

TEST_F(ServerLobbyTest, TheTutorialMapIsFoundInPracticeAndSpectatorsStayOutOfTheRoom) {
    start();
    requestJson(SocketAction::LOGIN, Json{{"mod", -1}});
    requestJson(SocketAction::GAME_ITEMS);
    requestJson(SocketAction::PERSONAL_DATA);
    auto a = requestJson(SocketAction::CREATE_MISSION,
                         Json{{"mapId", 100}, {"timeLimit", 0}, {"scoreLimit", 0}, {"spectate", true}}, true);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].actionId, 119);
    EXPECT_EQ(a[0].data["room"]["roomUsers"].size(), 0u);
    // The largest 32-bit signed integer, 2^31 - 1, so the room sets no practical limit on its
    // users.
    EXPECT_EQ(a[0].data["room"]["maxUserCount"], 2147483647);
    // The login sent mod -1, but the room ends up on SINGLE, where the mission's map 100 is found.
    EXPECT_EQ(server->room()->selectedMod(), &Mod::SINGLE);
    requestJson(SocketAction::ROOM_DATA);
    EXPECT_NE(dynamic_cast<const TutorialRoomExtension*>(server->roomExtension()), nullptr);
}

TEST_F(ServerLobbyTest, QuitAndDisconnectClearTheRoomAndRestartTheBotNumbering) {
    start();
    enterRoom(-1, SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}});
    EXPECT_EQ(createBot(), 2);
    EXPECT_EQ(createBot(), 3);
    auto quit = requestJson(SocketAction::QUIT);
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0].data, (Json{{"result", "OK"}}));
    EXPECT_EQ(server->room()->mapSpec(), nullptr);
    EXPECT_EQ(server->roomExtension(), nullptr);
    // QUIT leaves the account in place: the room can be joined again without another login or
    // PERSONAL_DATA.
    requestJson(SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}});
    requestJson(SocketAction::ROOM_DATA);
    EXPECT_EQ(server->room()->userCount(), 1);
    // Numbering starts at 2 again because the room was cleared. Replaying a mission with
    // GAME_START does not do this: there the ids go on.
    EXPECT_EQ(createBot(), 2);

    // Requests sent before a disconnect stay queued and are taken in their turn after it, each passing only a
    // row that allows it with the cleared room: the reload finds no map, the login is answered.
    send(SocketAction::RELOAD, Bytes().i32(1));
    sendJson(SocketAction::LOGIN, Json{{"mod", -1}});
    server->disconnect();
    EXPECT_EQ(server->room()->userCount(), 0);
    EXPECT_EQ(server->room()->mapSpec(), nullptr);
    server->connect();
    EXPECT_EQ(connects, 1);
    // Each handle() takes one request from the queue, so the reload and the login need a call
    // each; their order shows that the queue survived the disconnect.
    EXPECT_TRUE(handle().empty()) << "the reload of the cleared room";
    auto login = handle();
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0].actionId, SocketAction::LOGIN.id());
    EXPECT_EQ(login[0].data["result"], "OK");
    // The disconnect cleared the room and its user, so the catalogue and the player are asked for
    // again before joining.
    requestJson(SocketAction::GAME_ITEMS);
    requestJson(SocketAction::PERSONAL_DATA);
    requestJson(SocketAction::JOIN_OR_CREATE_DM, Json{{"mapIdList", {1}}});
    requestJson(SocketAction::ROOM_DATA);
    EXPECT_EQ(createBot(), 2);
}

} // namespace

} // namespace mrv::testing_server

namespace mrv::testing_server {

namespace {

/// The offline road as the lobby takes it: the game's socket client over the in-process connection, which makes
/// the server from the class registry and hands it the clocks, folders and save of the client's factory.
TEST_F(ServerLobbyTest, TheLobbyLogsInOfflineThroughTheInProcessConnection) {
    // The flags and the timeout are named values, mapped ahead of get<AppModel>() so that they are
    // there when the app model is built.
    for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
        factory->mapToValue(typeKey<bool>(), false, flag);
    factory->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
    factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
    auto app = factory->get<AppModel>();
    factory->mapObject<IAppModel>(app);
    factory->mapObject<IAppModelImmutable>(app);
    // This binding decides that the client talks to a server in its own process; it has to be in
    // place before the communicator is fetched.
    factory->mapType<ISocketConnectionModel, LocalSocketConnectionModel>();
    auto socket = factory->get<SocketCommunicatorModel>();
    std::vector<Json> heard;
    socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE, [&](IMessage&) {
        if (const Json* json = socket->responseJson()) heard.push_back(*json);
    });
    auto* local = dynamic_cast<LocalSocketConnectionModel*>(&socket->connection());
    ASSERT_NE(local, nullptr);
    auto* offline = dynamic_cast<SocketServerContext*>(local->server());
    ASSERT_NE(offline, nullptr);
    socket->connect("", 0);
    // Connected at once, without polling: no network lies in between.
    EXPECT_TRUE(socket->connected());
    socket->requestBytes().writeUtf(Json{{"mod", -1}, {"password", nullptr}}.dump());
    // Action 1 is the login. It can be sent before the files have loaded and then waits in the
    // server's queue.
    socket->sendRequest(1);
    // The load ends through tasks handed to this thread, so the wait has to drain them itself; a
    // plain sleep would not run them.
    ASSERT_TRUE(test::pumpUntil([&] { return offline->loaded(); }, [&] { offline->tasks().drain(); }));
    frame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (Json{{"result", "OK"}, {"userId", 1}}));
    // The listener refers to heard and socket, both local, so the socket is shut down before they
    // go out of scope.
    socket->dispose();
}

} // namespace

} // namespace mrv::testing_server
