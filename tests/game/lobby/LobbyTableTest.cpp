// The lobby table on the lobby's models, with the test playing the in-process server: from the practice button
// through login, catalogue and personal data to the play screen, a game type, the map choice and the room, whose
// answer opens its map.
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/contexts/lobby/LobbyContextMessagesToCommandsMapping.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/lobby/LobbyCommandFixture.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/models/state/States.hpp"
#include "game/views/mediators/lobby/MainScreenView.hpp"
#include "game/views/mediators/lobby/MissionSelectionScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/SettingsScreenView.hpp"
#include "platform/display/FrameClock.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

/// The main table's first answer row: every JSON answer becomes the latest response before the lobby's rows.
class StoreAnswerTable final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;
    void mapMessagesToCommands() override {
        map<CommonSocketJSONResponseCommand>(SocketCommunicatorModelMessage::RESPONSE, {}, false);
    }
};

struct LobbyTable : test::LobbyCommandFixture {
    FrameClock frames;
    std::shared_ptr<NetworkMonitorModel> network;
    std::shared_ptr<SocketServerDataListModel> servers;
    std::shared_ptr<LobbyRoomListModel> roomList;
    std::shared_ptr<AlertModel> alerts = std::make_shared<AlertModel>();
    std::unique_ptr<StoreAnswerTable> storeTable;
    std::unique_ptr<LobbyContextMessagesToCommandsMapping> table;
    std::vector<std::int32_t> requests;

    void SetUp() override {
        LobbyCommandFixture::SetUp();
        network = factory->get<NetworkMonitorModel>();
        both(network);
        auto services = factory->get<DesktopGameServicesModel>();
        factory->mapObject<IGameServicesModel>(services);
        factory->mapObject<IGameServicesModelImmutable>(services);
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(frames));
        auto ping = factory->get<PingModel>();
        factory->mapObject<IPingModel>(ping);
        servers = factory->get<SocketServerDataListModel>();
        both(servers);
        roomList = factory->get<LobbyRoomListModel>();
        both(roomList);
        factory->mapObject<IAlertModel>(alerts);
        factory->mapToValue(typeKey<std::string>(), std::string("key,en\nmission_locked_title,LOCKED\n"), "csv");
        factory->mapObject<ILocaleModel>(factory->get<LocaleModel>());
        factory->mapObject<IStateModel>(states, "lobbyStateModel");
        factory->mapObject<IStateModelImmutable>(states, "lobbyStateModel");
        catalogue->populateMultiPlayerMapsMap(Json::array({{{"id", 1}, {"listIndex", 1}, {"includeIntoList", true}},
                                                           {{"id", 2}, {"listIndex", 2}, {"includeIntoList", true}}}));
        settings->setInitialLaunch(false);
        storeTable = AbstractMessagesToCommandsMapping::build<StoreAnswerTable>(*context);
        table = AbstractMessagesToCommandsMapping::build<LobbyContextMessagesToCommandsMapping>(*context, false, false);
    }
    void TearDown() override {
        table.reset();
        storeTable.reset();
        LobbyCommandFixture::TearDown();
    }
    void send(const MessageType& type, Json data = Json::object()) {
        Message m(type, Value(std::move(data)), true, context.get());
        context->tryToExecuteCommand(m);
    }
    /// Answers every request written since the last call the way the in-process server does.
    void serve(const std::function<Json(std::int32_t)>& answerFor) {
        for (auto& r : sent(false)) {
            requests.push_back(r.actionId);
            Json data = answerFor(r.actionId);
            if (!data.is_null()) connection->receiveJson(Json{{"actionId", r.actionId}, {"data", data}});
        }
    }
};

Json profile() {
    return Json{{"id", 1},
                {"level", 1},
                {"missions", Json::array()},
                {"weapons", Json::array()},
                {"armors", Json::array()},
                {"artifacts", Json::array()},
                {"skins", Json::array()}};
}

TEST_F(LobbyTable, PracticeFromTheMainMenuToTheMapOfTheRoom) {
    states->setCurrentState(LobbyState::MAIN_MENU);
    auto offlineServer = [&](std::int32_t action) -> Json {
        if (action == SocketAction::LOGIN.id()) return {{"result", "OK"}, {"userId", 1}};
        if (action == SocketAction::GAME_ITEMS.id()) return {{"result", "OK"}};
        if (action == SocketAction::PERSONAL_DATA.id())
            return {{"result", "OK"}, {"user", {{"id", 1}, {"nickname", "Player"}, {"currentProfile", profile()}}}};
        if (action == SocketAction::JOIN_OR_CREATE_DM.id())
            return {{"result", "OK"}, {"room", {{"id", 12}, {"mapId", 2}, {"gameType", GameType::DEATHMATCH.id()}}}};
        return {};
    };

    send(MainScreenViewMessage::PLAY_ARENA_SP_CLICKED, {{"stateName", "PLAY"}, {"modId", Mod::ARENA_SP.id()}});
    EXPECT_EQ(app->selectedMod(), &Mod::ARENA_SP);
    EXPECT_EQ(connection->connects, 1) << "practice opens the in-process connection";
    connection->peerConnects();
    for (int round = 0; round < 4; ++round)
        serve(offlineServer);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{SocketAction::LOGIN.id(), SocketAction::GAME_ITEMS.id(),
                                                   SocketAction::PERSONAL_DATA.id()}));
    EXPECT_TRUE(app->isLoggedInToSocket());
    EXPECT_EQ(states->currentState(), &LobbyState::PLAY);
    EXPECT_FALSE(app->locked());

    send(PlayScreenViewMessage::GAME_TYPE_SELECTED,
         {{"gameType", GameType::DEATHMATCH.id()}, {"fastStart", false}, {"contestMaxUserCount", 4}});
    EXPECT_EQ(states->currentState(), &LobbyState::MAP_SELECTION);
    EXPECT_EQ(app->selectedGameType(), &GameType::DEATHMATCH);
    send(MapSelectionViewMessage::MAP_SELECTED, {{"mapIdList", {2}}});
    send(MapSelectionViewMessage::PLAY_CLICKED);
    serve(offlineServer);
    EXPECT_EQ(requests.back(), SocketAction::JOIN_OR_CREATE_DM.id());
    EXPECT_EQ(selectedRoom->id(), 12);
    EXPECT_EQ(app->currentMapId(), 2) << "the room's map is opened";
    EXPECT_FALSE(app->locked());
}

TEST_F(LobbyTable, BackFromPracticeDisconnectsToTheMainMenu) {
    states->setCurrentState(LobbyState::MAIN_MENU);
    app->setSelectedMod(&Mod::ARENA_SP);
    connect();
    states->setCurrentState(LobbyState::PLAY);
    send(LobbyStateViewMessage::SHOW_PREV_STATE);
    EXPECT_FALSE(socket->connected());
    EXPECT_EQ(states->history(), std::vector<const AbstractState*>{&LobbyState::MAIN_MENU});
}

TEST_F(LobbyTable, MissionsFromTheMainMenuToTheMissionsMapAndOnlyWhenUnlocked) {
    states->setCurrentState(LobbyState::MAIN_MENU);
    auto offlineServer = [&](std::int32_t action) -> Json {
        if (action == SocketAction::LOGIN.id()) return {{"result", "OK"}, {"userId", 1}};
        if (action == SocketAction::GAME_ITEMS.id()) return {{"result", "OK"}};
        if (action == SocketAction::PERSONAL_DATA.id())
            return {{"result", "OK"}, {"user", {{"id", 1}, {"nickname", "Player"}, {"currentProfile", profile()}}}};
        if (action == SocketAction::CREATE_MISSION.id())
            return {{"result", "OK"}, {"room", {{"id", 3}, {"mapId", 101}, {"gameType", GameType::MISSION.id()}}}};
        return {};
    };
    send(MainScreenViewMessage::PLAY_MISSIONS_CLICKED);
    EXPECT_EQ(app->selectedMod(), &Mod::SINGLE);
    connection->peerConnects();
    for (int round = 0; round < 4; ++round)
        serve(offlineServer);
    EXPECT_EQ(states->currentState(), &LobbyState::MISSION_SELECTION);

    send(MissionSelectionViewMessage::PLAY_CLICKED, {{"id", 102}, {"unlocked", false}});
    EXPECT_TRUE(sent().empty()) << "a locked mission is refused";
    ASSERT_TRUE(alerts->alertVo()) << "with the reason";
    send(MissionSelectionViewMessage::PLAY_CLICKED, {{"id", 101}, {"unlocked", true}});
    // A create request carries its stamp before the body.
    auto create = sent(true);
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(create[0].actionId, SocketAction::CREATE_MISSION.id());
    EXPECT_EQ(create[0].body.value("mapId", 0), 101);
    connection->receiveJson(Json{{"actionId", create[0].actionId}, {"data", offlineServer(create[0].actionId)}});
    EXPECT_EQ(app->currentMapId(), 101) << "the mission's map is opened";
}

TEST_F(LobbyTable, SettingsMessagesChangeTheirSettings) {
    using M = SettingsScreenViewMessage;
    states->setCurrentState(LobbyState::SETTINGS);
    // The one music button sends both: each flips, so a stored difference stays.
    settings->setMusic(false);
    send(M::TOGGLE_SOUND_EFFECTS);
    send(M::TOGGLE_MUSIC);
    EXPECT_FALSE(settings->effects());
    EXPECT_TRUE(settings->music());
    send(M::TOGGLE_SFX);
    EXPECT_FALSE(settings->sfx());
    send(M::TOGGLE_CROUCH);
    ASSERT_TRUE(settings->crouchWithJoystick());
    send(M::TOGGLE_CONTROLS);
    EXPECT_TRUE(settings->alternativeControls());
    EXPECT_FALSE(settings->crouchWithJoystick()) << "aim assist has no crouch on the stick";
    send(M::CHANGE_LOCALE, {{"localeCode", "de"}});
    EXPECT_EQ(settings->localeCode(), "de");
    send(M::CHANGE_LOCALE, {{"localeCode", ""}});
    EXPECT_EQ(settings->localeCode(), "de") << "no code, no change";
}

} // namespace
} // namespace mrv
