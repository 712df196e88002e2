// The lobby table on the lobby's models, with the test playing the in-process server: from the practice button
// through login, catalogue and personal data to the play screen, a game type, the map choice and the room, whose
// answer opens its map.
#include "core/factory/ClassRegistry.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/contexts/lobby/LobbyContextMessagesToCommandsMapping.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/lobby/LobbyCommandFixture.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecVo.hpp"
#include "game/models/leaders/LeaderListModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/models/state/States.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/registration/Registration.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "game/views/mediators/lobby/ClothesScreenView.hpp"
#include "game/views/mediators/lobby/MainScreenView.hpp"
#include "game/views/mediators/lobby/MissionSelectionScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/SettingsScreenView.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace mrv {
namespace {

/// The main table's first answer rows: every JSON answer becomes the latest response before the lobby's rows.
class StoreAnswerTable final : public AbstractMessagesToCommandsMapping {
public:
    using AbstractMessagesToCommandsMapping::AbstractMessagesToCommandsMapping;
    // Both rows only store the answer; the lobby's rows are what act on it, so this table has to
    // be built before theirs. The guard keeps an HTTP answer that is not JSON from being taken for
    // the latest JSON response.
    void mapMessagesToCommands() override {
        map<CommonSocketJSONResponseCommand>(SocketCommunicatorModelMessage::RESPONSE, {}, false);
        map<CommonHTTPJSONResponseCommand>(HTTPCommunicatorModelMessage::RESPONSE, {}, false)
            .addGuards<LatestHTTPResponseIsJSONGuards>();
    }
};

// Runs the lobby's mapping table against real models and lets the test be the two other sides:
// send plays the screens, and serve plays the server. A request that the table writes is collected
// by serve, and its answer goes back through connection and may make the table write the next one.
struct LobbyTable : test::LobbyCommandFixture {
    FrameClock frames;
    std::shared_ptr<NetworkMonitorModel> network;
    std::shared_ptr<SocketServerDataListModel> servers;
    std::shared_ptr<LobbyRoomListModel> roomList;
    std::shared_ptr<AlertModel> alerts = std::make_shared<AlertModel>();
    std::unique_ptr<StoreAnswerTable> storeTable;
    std::unique_ptr<LobbyContextMessagesToCommandsMapping> table;
    // The action ids in the order they were written, whether answered or not. Only serve fills it,
    // so requests read with sent directly are not in it.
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
        // The text table is mapped before the LocaleModel is got from the factory, so that the
        // model finds it. It holds one text, the title for a locked mission.
        factory->mapToValue(typeKey<std::string>(), std::string("key,en\nmission_locked_title,LOCKED\n"), "csv");
        factory->mapObject<ILocaleModel>(factory->get<LocaleModel>());
        factory->mapObject<IStateModel>(states, "lobbyStateModel");
        factory->mapObject<IStateModelImmutable>(states, "lobbyStateModel");
        // Two maps are listed, so that a test can pick the second one and see that its id is used
        // rather than that of the first in the list.
        catalogue->populateMultiPlayerMapsMap(Json::array({{{"id", 1}, {"listIndex", 1}, {"includeIntoList", true}},
                                                           {{"id", 2}, {"listIndex", 2}, {"includeIntoList", true}}}));
        settings->setInitialLaunch(false);
        storeTable = AbstractMessagesToCommandsMapping::build<StoreAnswerTable>(*context);
        table = AbstractMessagesToCommandsMapping::build<LobbyContextMessagesToCommandsMapping>(*context, false, false);
    }
    void TearDown() override {
        // The tables were built on the context that belongs to the base fixture, so they go before
        // its TearDown, in the reverse order of their making.
        table.reset();
        storeTable.reset();
        LobbyCommandFixture::TearDown();
    }
    // Puts the message straight to the context, as if a screen had sent it, so no view is needed.
    // The data becomes the message's value, and a message without any carries an empty object.
    void send(const MessageType& type, Json data = Json::object()) {
        Message m(type, Value(std::move(data)), true, context.get());
        context->tryToExecuteCommand(m);
    }
    /// Answers every request written since the last call the way the in-process server does.
    void serve(const std::function<Json(std::int32_t)>& answerFor) {
        // Takes the requests that carry no stamp. An answer can bring about a new request, which
        // only the next call picks up, so a chain of three requests needs three calls. A null Json
        // from answerFor means that the request is noted but left unanswered.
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
    // Plays the server's side of the road. An action it does not know falls through to a null
    // Json, so serve notes the request but sends nothing back.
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
    // Login, catalogue and personal data take one round each. The fourth round should find nothing
    // to answer; an unwanted further request would be added to the list compared below.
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

TEST_F(LobbyTable, ACatalogueAnswerThatCannotBeReadIsNotSwallowed) {
    states->setCurrentState(LobbyState::MAIN_MENU);
    auto server = [&](std::int32_t action) -> Json {
        if (action == SocketAction::LOGIN.id()) return {{"result", "OK"}, {"userId", 1}};
        // A weapon record without its price block cannot be read.
        if (action == SocketAction::GAME_ITEMS.id()) return {{"result", "OK"}, {"weapons", {{{"id", 20}}}}};
        return {};
    };
    send(MainScreenViewMessage::PLAY_ARENA_SP_CLICKED, {{"stateName", "PLAY"}, {"modId", Mod::ARENA_SP.id()}});
    connection->peerConnects();
    // The first call answers the login, which brings the catalogue request. The second answers
    // that one and has to throw. The third would collect a personal data request if the failed
    // answer had still moved the login on.
    serve(server);
    // The error leaves the answer's handling for the application's handler of uncaught errors.
    EXPECT_ANY_THROW(serve(server));
    serve(server);
    EXPECT_EQ(requests, (std::vector<std::int32_t>{SocketAction::LOGIN.id(), SocketAction::GAME_ITEMS.id()}))
        << "no personal data is asked for";
}

// The in-process server answers every login with the same "data.json": a catalogue answer like the one the
// catalogue was read from keeps its records, and only an answer that reads or writes back differently, down to the
// kind of a number or the order of the members, is read into new ones. Either way the personal data follows.
TEST_F(LobbyTable, TheCatalogueIsReadAgainOnlyFromAnAnswerUnlikeItsOwn) {
    const Json first = {{"result", "OK"}, {"version", 1}, {"scale", 0.0}, {"tags", Json::array()}};
    states->setCurrentState(LobbyState::MAIN_MENU);
    send(MainScreenViewMessage::PLAY_ARENA_SP_CLICKED, {{"stateName", "PLAY"}, {"modId", Mod::ARENA_SP.id()}});
    connection->peerConnects();
    auto server = [&](std::int32_t action) -> Json {
        if (action == SocketAction::LOGIN.id()) return {{"result", "OK"}, {"userId", 1}};
        if (action == SocketAction::GAME_ITEMS.id()) return first;
        return {};
    };
    // Round one answers the login and round two the catalogue. Round three only takes the personal
    // data request off the connection, so that it does not turn up in the first case below.
    for (int round = 0; round < 3; ++round)
        serve(server);
    // Holding the record lets the cases compare pointers: the same pointer means that nothing was
    // read anew, which equal contents alone would not show.
    const std::shared_ptr<const GameItemsSpecVo> read = catalogue->data();
    ASSERT_TRUE(read);
    ASSERT_TRUE(identicalJson(read->json(), first));

    // Each case marked false differs from the first answer in one thing: 1.0 for 1, -0.0 for 0.0,
    // scale before version, a tag in the empty list, and no tags at all. A comparison by numeric
    // value would take the first two for equal, which is why identicalJson is used.
    const struct {
        Json answer;
        bool kept;
    } cases[] = {
        {first, true},
        {{{"result", "OK"}, {"version", 1.0}, {"scale", 0.0}, {"tags", Json::array()}}, false},
        {{{"result", "OK"}, {"version", 1}, {"scale", -0.0}, {"tags", Json::array()}}, false},
        {{{"result", "OK"}, {"scale", 0.0}, {"version", 1}, {"tags", Json::array()}}, false},
        {{{"result", "OK"}, {"version", 1}, {"scale", 0.0}, {"tags", Json::array({1})}}, false},
        {{{"result", "OK"}, {"version", 1}, {"scale", 0.0}}, false},
    };
    for (const auto& c : cases) {
        // Put back before each case, since a case that was read into new records leaves those in
        // the catalogue, and the next comparison would be made with them.
        catalogue->setData(read);
        requests.clear();
        connection->receiveJson(Json{{"actionId", SocketAction::GAME_ITEMS.id()}, {"data", c.answer}});
        // Notes the request that followed without answering it, so the road stops there and the
        // next case starts from the same point.
        serve([](std::int32_t) { return Json(); });
        EXPECT_EQ(catalogue->data() == read, c.kept) << c.answer.dump();
        EXPECT_TRUE(identicalJson(catalogue->data()->json(), c.answer)) << c.answer.dump();
        EXPECT_EQ(requests, std::vector<std::int32_t>{SocketAction::PERSONAL_DATA.id()}) << c.answer.dump();
    }
}

// The in-process server hands over the same catalogue answer object at every login: while the catalogue still
// holds the record read from it, that record stays; once the catalogue holds another record, the same object is
// compared again and read into new records where it differs.
TEST_F(LobbyTable, TheSameAnswerObjectKeepsOnlyTheRecordItWasReadInto) {
    const Json first = {{"result", "OK"}, {"version", 1}, {"tags", Json::array()}};
    const Json other = {{"result", "OK"}, {"version", 2}, {"tags", Json::array()}};
    states->setCurrentState(LobbyState::MAIN_MENU);
    send(MainScreenViewMessage::PLAY_ARENA_SP_CLICKED, {{"stateName", "PLAY"}, {"modId", Mod::ARENA_SP.id()}});
    connection->peerConnects();
    auto none = [](std::int32_t) { return Json(); };
    // One shared object is delivered several times, where the other tests send a new Json each
    // time. This way the answer can be known again by its pointer and not only by its contents.
    const auto kept = std::make_shared<const Json>(Json{{"actionId", SocketAction::GAME_ITEMS.id()}, {"data", first}});
    auto deliver = [&] {
        connection->receiveJson(kept);
        serve(none);
    };
    deliver();
    const std::shared_ptr<const GameItemsSpecVo> read = catalogue->data();
    ASSERT_TRUE(read);
    ASSERT_TRUE(identicalJson(read->json(), first));
    deliver();
    EXPECT_EQ(catalogue->data(), read) << "the same object again keeps the record it was read into";

    // The object was seen before, but the catalogue now holds version 2. Knowing the object again
    // is not enough: its content, version 1, must be read into a new record, so the result is a
    // record other than this one that reads like first.
    const auto another = std::make_shared<const GameItemsSpecVo>(other);
    catalogue->setData(another);
    deliver();
    ASSERT_TRUE(catalogue->data());
    EXPECT_NE(catalogue->data(), another);
    EXPECT_TRUE(identicalJson(catalogue->data()->json(), first)) << "another record is no proof of the answer";
    const std::shared_ptr<const GameItemsSpecVo> again = catalogue->data();
    deliver();
    EXPECT_EQ(catalogue->data(), again);

    // A record like the answer, read from another object, is found identical and kept.
    const auto alike = std::make_shared<const GameItemsSpecVo>(first);
    catalogue->setData(alike);
    deliver();
    EXPECT_EQ(catalogue->data(), alike);
}

// Sets the stage by hand instead of walking the road: mode, open connection, then the play screen.
// Going back has to close the connection and leave the main menu alone in the history, so that no
// further step back leads to the play screen of a closed connection.
TEST_F(LobbyTable, BackFromPracticeDisconnectsToTheMainMenu) {
    states->setCurrentState(LobbyState::MAIN_MENU);
    app->setSelectedMod(&Mod::ARENA_SP);
    connect();
    states->setCurrentState(LobbyState::PLAY);
    send(LobbyStateViewMessage::SHOW_PREV_STATE);
    EXPECT_FALSE(socket->connected());
    EXPECT_EQ(states->history(), std::vector<const AbstractState*>{&LobbyState::MAIN_MENU});
}

/// The texts the guards' alerts read, and the alert they show.
std::shared_ptr<AlertModel> mapTexts(AppFactory& factory) {
    // A factory of its own supplies the text table, so the "csv" that SetUp mapped in the test's
    // factory is left alone. The alert made below is a different object from the fixture's alerts,
    // so tests that call this look at the returned one.
    AppFactory texts;
    texts.mapToValue(typeKey<std::string>(), std::string("key,en\nalert_no_skillPoints,No points\n"), "csv");
    auto locale = texts.get<LocaleModel>();
    factory.mapObject<LocaleModel>(locale);
    factory.mapObject<const LocaleModel>(locale);
    auto alert = factory.get<AlertModel>();
    factory.mapObject<AlertModel>(alert);
    factory.mapObject<const AlertModel>(alert);
    return alert;
}

// Tries the contest button on both sides of the rule: level 1 is refused with an alert and no
// change of state, and level 5 passes.
TEST_F(LobbyTable, TheProfileLeadsToItsScreensAndTheContestWaitsForLevelFive) {
    auto alert = mapTexts(*factory);
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(profile()));
    states->setCurrentState(LobbyState::PROFILE);
    send(ProfileScreenViewMessage::CONTEST_CLICKED, {{"stateName", "CONTEST"}});
    EXPECT_EQ(states->currentState(), &LobbyState::PROFILE) << "level 1 may not open contests";
    EXPECT_TRUE(alert->isShown());
    alert->hide();
    send(ProfileScreenViewMessage::SKILLS_CLICKED, {{"stateName", "SKILLS"}});
    EXPECT_EQ(states->currentState(), &LobbyState::SKILLS);
    send(SkillsScreenViewMessage::WEAPONS_CLICKED, {{"stateName", "WEAPONS"}, {"stateData", {{"weaponId", 20}}}});
    EXPECT_EQ(states->currentState(), &LobbyState::WEAPONS);
    states->setCurrentState(LobbyState::PROFILE);
    user->currentProfile()->setLevel(5);
    send(ProfileScreenViewMessage::CONTEST_CLICKED, {{"stateName", "CONTEST"}});
    EXPECT_EQ(states->currentState(), &LobbyState::CONTEST);
}

TEST_F(LobbyTable, WeaponAndClothesOperationsPassTheirGuardsBeforeAnyRequest) {
    testing_player::populateEnumerationsOnce();
    auto timer = std::make_shared<GlobalTimer>();
    factory->mapObject<GlobalTimer>(timer);
    catalogue->setData(std::make_shared<GameItemsSpecVo>(testing_player::catalogueJson()));
    Json record = testing_player::parse(testing_player::profileRecord);
    // The record need not mention each item of the catalogue. The missing ones are added here, so
    // the catalogue has to be set first and the profile made afterwards.
    PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
    // This amount decides the two refusals below: the rent costs 1000 silver and the repair 300.
    user->setSilver(100);
    connect();
    using W = WeaponsScreenViewMessage;
    // The last field is the action id expected on the connection. A 0 turns the row around:
    // nothing may be written, and the alert has to be set.
    struct Row {
        const char* what;
        const MessageType& message;
        Json data;
        std::int32_t request; ///< 0: the guards refuse
    };
    const Row rows[] = {
        {"too little silver",
         W::RENT_CLICKED,
         {{"itemId", 40}, {"operationType", "RENT_WEAPON"}, {"priceSilver", 1000}, {"priceGold", 0}},
         0},
        {"one of two equipped pistols",
         W::UNEQUIP_CLICKED,
         {{"itemId", 20}, {"operationType", "UNEQUIP_WEAPON"}},
         SocketAction::EQUIP_WEAPON.id()},
        {"an upgrade asks nothing",
         W::INCREASE_SKILL,
         {{"weaponId", 20}, {"skillId", 5}},
         SocketAction::UPGRADE_WEAPON.id()},
        {"a repair costs more than the silver",
         ClothesScreenViewMessage::REPAIR_CLICKED,
         {{"itemId", 1}, {"priceSilver", 300}},
         0},
    };
    for (const Row& row : rows) {
        send(row.message, row.data);
        const auto out = sent(false);
        if (row.request == 0) {
            EXPECT_TRUE(out.empty()) << row.what;
            EXPECT_TRUE(alerts->alertVo()) << row.what << ": the money alert";
        } else {
            ASSERT_EQ(out.size(), 1u) << row.what;
            EXPECT_EQ(out[0].actionId, row.request) << row.what;
        }
        // The operation a row started is dropped, because no answer comes to end it and the next
        // row should start with none.
        operation->clear();
    }
    // The required-skill links open the skills screen.
    send(W::REQUIRED_ACCURACY_CLICKED);
    EXPECT_EQ(states->currentState(), &LobbyState::SKILLS);
}

TEST_F(LobbyTable, ASkillPointIsSpentOnlyWithPointsLeft) {
    auto alert = mapTexts(*factory);
    states->setCurrentState(LobbyState::MAIN_MENU);
    app->setSelectedMod(&Mod::CAREER);
    connect();
    int increases = 0;
    // Counts by message instead of reading the connection, so it does not matter whether the
    // request carries a stamp. Requests for other actions are left out of the count.
    socket->addMessageListener(SocketCommunicatorModelMessage::PRE_REQUEST, [&](IMessage&) {
        if (socket->requestActionId() == SocketAction::INCREASE_SKILL.id()) ++increases;
    });
    // The record is kept and changed between the two tries, because each ProfileVo is made const
    // from a copy of it. With 0 points the guard shows the alert and nothing goes out; with 2
    // points exactly one request does.
    Json record = profile();
    record["skillPoints"] = 0;
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
    send(SkillsScreenViewMessage::INCREASE, {{"skillId", 3}});
    EXPECT_EQ(increases, 0) << "no point: the guard refuses";
    EXPECT_TRUE(alert->isShown());
    alert->hide();
    record["skillPoints"] = 2;
    user->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
    send(SkillsScreenViewMessage::INCREASE, {{"skillId", 3}});
    EXPECT_EQ(increases, 1);
}

// Goes the login road first and then asks for two missions: 102, locked, which must leave nothing
// written, and 101, whose room answer opens the map.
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
    // Answered by hand, since serve reads requests without a stamp and this one has one. The
    // lambda is asked with the action id that was really written, so the room with map 101 comes
    // back.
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
    // The crouch setting has to be on before the controls are switched, or its being off
    // afterwards would prove nothing.
    ASSERT_TRUE(settings->crouchWithJoystick());
    send(M::TOGGLE_CONTROLS);
    EXPECT_TRUE(settings->alternativeControls());
    EXPECT_FALSE(settings->crouchWithJoystick()) << "aim assist has no crouch on the stick";
    send(M::CHANGE_LOCALE, {{"localeCode", "de"}});
    EXPECT_EQ(settings->localeCode(), "de");
    send(M::CHANGE_LOCALE, {{"localeCode", ""}});
    EXPECT_EQ(settings->localeCode(), "de") << "no code, no change";
}

/// A configuration server on this machine: each request is answered by `answer`, which the test sets.
struct ConfigServer {
    // The server's handler calls this at each request, so a test can change the answer while the
    // server runs. It is declared before the server, and so it exists before the first request and
    // outlives the server when the struct is destroyed.
    std::function<test::HttpTestResponse()> answer = [] { return test::HttpTestResponse{404, {}, "", {}, 0}; };
    test::LoopbackHttpServer server{[this](const test::HttpTestRequest&) { return answer(); }};
};

// Takes Json and not bool, so that a test can put a value of the wrong kind, such as "yes", into a
// flag. Each key joins the type and the name of the mapped value with a "$".
Json configWith(Json maintenance, Json update) {
    return Json{{"modelFactory",
                 {{"Boolean$serverUnderMaintenance", {{"value", std::move(maintenance)}}},
                  {"Boolean$forceUpdate", {{"value", std::move(update)}}}}}};
}

// Puts a real HTTP fetch between the career button and the mode: the app is locked, the
// configuration is asked from the server in config, and the answer ends in either a chosen mode or
// an alert. The fetch needs client to be polled, so tests wait with pumpUntil.
struct LobbyConfigCheck : LobbyTable {
    ConfigServer config;
    void SetUp() override {
        // The check is handed its step and guards by their registered names.
        registerClasses(ClassRegistry::instance());
        LobbyTable::SetUp();
        factory->mapToValue(typeKey<std::string>(), config.server.url(""), "engineStaticBaseURL");
        // Its buttons' messages reach the lobby's mapper, as through the main context in the game.
        context->addModel(alerts);
        states->setCurrentState(LobbyState::MAIN_MENU);
    }
    void serveConfig(std::string body, int status = 200) {
        config.answer = [body, status] { return test::HttpTestResponse{status, {}, body, {}, 0}; };
    }
    /// Chooses career and waits for the configuration's answer.
    void chooseCareer() {
        send(MainScreenViewMessage::PLAY_CAREER_CLICKED, {{"stateName", "PROFILE"}, {"modId", Mod::CAREER.id()}});
        EXPECT_TRUE(app->locked()) << "the app waits for the configuration";
        // Either ending stops the wait: the lock opens, or an alert appears. The client has to be
        // polled on each pass, as that is what brings the HTTP answer in.
        test::pumpUntil([&] { return !app->locked() || alerts->isShown(); }, [&] { client.poll(); });
    }
    /// The shown alert runs this command on OK.
    TypeKey alertOk() const { return alerts->isShown() ? alerts->alertVo()->ok().command : nullptr; }
};

TEST_F(LobbyConfigCheck, CareerWaitsForTheNewestConfiguration) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        bool maintenance, mustUpdate, careerChosen;
        TypeKey alertOk;
    };
    const TypeKey practice = classKey<UpdateSelectedModCommand>();
    const TypeKey store = classKey<OpenInMarketCommand>();
    // The second row raises both flags at once and expects the practice command: under maintenance
    // the alert about the update is not the one shown. Answers that cannot be used, such as the
    // 404 or the text that is no JSON, are listed as no hindrance to career.
    const std::vector<Case> cases{
        {"nothing to stop it", configWith(false, false).dump(), 200, false, false, true, nullptr},
        {"under maintenance: practice is offered", configWith(true, true).dump(), 200, true, true, false, practice},
        {"an update is needed: the store is offered", configWith(false, true).dump(), 200, false, true, false, store},
        {"no configuration on the server", "", 404, false, false, true, nullptr},
        {"a text that is no configuration", "<html>", 200, false, false, true, nullptr},
        {"a configuration without the flags", Json{{"modelFactory", Json::object()}}.dump(), 200, false, false, true,
         nullptr},
        {"a flag that is no Boolean", configWith("yes", false).dump(), 200, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What an earlier choice left is undone first: the mode, the maintenance flag on both
        // communicators and the alert. Otherwise a check could be met by the case before it.
        app->clearSelectedMod();
        http->updateServerUnderMaintenanceFlag(false);
        socket->updateServerUnderMaintenanceFlag(false);
        alerts->hide();
        serveConfig(c.body, c.status);
        chooseCareer();
        EXPECT_EQ(http->underMaintenance(), c.maintenance);
        EXPECT_EQ(socket->underMaintenance(), c.maintenance) << "both communicators follow the fetch";
        EXPECT_EQ(app->forceUpdate(), c.mustUpdate);
        EXPECT_EQ(app->selectedMod() == &Mod::CAREER, c.careerChosen);
        EXPECT_EQ(alertOk(), c.alertOk);
        EXPECT_FALSE(app->locked()) << "every ending releases the lock";
        if (c.mustUpdate) break; // the flag is never lowered: the cases after it would all end in the update
    }
    // Once raised, the update flag holds whatever a later configuration says.
    alerts->hide();
    app->clearSelectedMod();
    serveConfig(configWith(false, false).dump());
    chooseCareer();
    EXPECT_EQ(app->selectedMod(), nullptr);
    EXPECT_EQ(alertOk(), store);
    // Its cancel is offline practice.
    alerts->cancel();
    EXPECT_EQ(app->selectedMod(), &Mod::ARENA_SP);
}

TEST_F(LobbyConfigCheck, AFailedFetchLogsWhy) {
    std::vector<std::string> lines;
    // The sink writes into a local list, so it has to be reset before the test ends, or later log
    // lines would reach a list that is gone.
    setLogSink([&](std::string_view, std::string_view text) { lines.emplace_back(text); });
    serveConfig("", 404);
    chooseCareer();
    resetLogSink();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The newest configuration could not be fetched: HTTP status 404"),
              lines.end());
}

TEST_F(LobbyConfigCheck, AnOnlineConnectionWithoutAServerForThisVersionOffersTheUpdate) {
    app->setSelectedMod(&Mod::CAREER);
    app->setLocked(true);
    // This test puts no server into the list, so the command finds none to connect to. It must
    // leave the connection untouched, offer the store and open the lock that was closed above.
    context->executeCommand(classKey<ConnectToSocketServerCommand>());
    EXPECT_EQ(connection->connects, 0);
    EXPECT_EQ(alertOk(), classKey<OpenInMarketCommand>());
    EXPECT_FALSE(app->locked());
}

TEST_F(LobbyConfigCheck, TheConfigurationIsAskedForThisVersionAfreshEachTime) {
    serveConfig(configWith(false, false).dump());
    chooseCareer();
    chooseCareer();
    const auto asked = config.server.requests();
    ASSERT_EQ(asked.size(), 2u);
    // The path is compared up to "?r=" only, and what follows is left open.
    const std::string path = "/static/config/" + PlatformUtils::appVersion() + "/factoriesConfig.json?r=";
    EXPECT_EQ(asked[0].path.rfind(path, 0), 0u) << asked[0].path;
}

TEST_F(LobbyConfigCheck, MissionsOnlyAskOnlineAndIgnoreTheMaintenance) {
    serveConfig(configWith(true, false).dump());
    send(MainScreenViewMessage::PLAY_MISSIONS_CLICKED,
         {{"stateName", "MISSION_SELECTION"}, {"modId", Mod::SINGLE.id()}});
    EXPECT_EQ(app->selectedMod(), &Mod::SINGLE) << "offline the missions start at once";
    EXPECT_TRUE(config.server.requests().empty());

    app->clearSelectedMod();
    // Forces the monitor to online. The same button now locks the app and waits. The maintenance
    // flag of the answer still reaches the communicator, but no alert is shown and the mode is
    // chosen.
    network->setForceStatusChange(true);
    send(MainScreenViewMessage::PLAY_MISSIONS_CLICKED,
         {{"stateName", "MISSION_SELECTION"}, {"modId", Mod::SINGLE.id()}});
    EXPECT_EQ(app->selectedMod(), nullptr) << "online they wait for the configuration";
    test::pumpUntil([&] { return !app->locked(); }, [&] { client.poll(); });
    EXPECT_EQ(config.server.requests().size(), 1u);
    EXPECT_TRUE(http->underMaintenance());
    EXPECT_EQ(app->selectedMod(), &Mod::SINGLE);
    EXPECT_EQ(app->selectedGameType(), &GameType::MISSION);
    EXPECT_FALSE(alerts->isShown());
}

// Gives the lobby table an online network and an API server on this machine, whose answers a test
// sets through answer. With it an account can be followed on both ways: over the socket when the
// player is logged in there, and over HTTP on a phone.
struct LobbyAccountLink : LobbyTable {
    std::function<std::string(const test::HttpTestRequest&)> answer = [](const test::HttpTestRequest&) {
        return std::string(R"({"result":"OK"})");
    };
    test::LoopbackHttpServer api{[this](const test::HttpTestRequest& r) {
        return test::HttpTestResponse{200, {}, answer(r), {}, 0};
    }};
    void SetUp() override {
        registerClasses(ClassRegistry::instance());
        LobbyTable::SetUp();
        network->setForceStatusChange(true);
        // Setting the base URL may already send requests. They are waited for here, so that counts
        // taken by a test hold only what the test itself brings about.
        http->setBaseURL(APIServerBaseURLVo().setId(9).setURL(api.url("")));
        test::pumpUntil([&] { return !http->isWaitingForResponse(); }, [&] { client.poll(); });
        states->setCurrentState(LobbyState::MAIN_MENU);
    }
    void TearDown() override {
        // The platform is set for the whole process and not for the fixture, so it is put back
        // after each test; otherwise the tests that follow would run as on a phone.
        setCurrentPlatform(PlatformKind::Desktop);
        LobbyTable::TearDown();
    }
};

TEST_F(LobbyAccountLink, AnAccountChosenWhileLoggedInIsLinkedOverTheSocket) {
    app->setSelectedMod(&Mod::CAREER);
    app->setIsLoggedInToSocket(true);
    connect();
    user->setNickname("Guest");
    // Taken before the account is set, so that an unchanged count proves the link went over the
    // socket alone.
    const std::size_t asked = api.requests().size();
    int specified = 0;
    user->addMessageListener(UserModelMessage::ACCOUNT_ID_SPECIFIED, [&](IMessage&) { ++specified; });

    user->setAccountId("g-1");
    auto link = sent(true);
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0].actionId, SocketAction::GOOGLE_REGISTER.id());
    EXPECT_TRUE(link[0].stamp) << "the link carries a request stamp";
    EXPECT_EQ(link[0].body, (Json{{"accountId", "g-1"}, {"nickname", "Guest"}}));
    EXPECT_EQ(api.requests().size(), asked) << "no registration over HTTP";

    app->setLocked(true);
    // The answer holds another id than the one asked for, g-2 against g-1. The server's id must
    // win, and the count of ACCOUNT_ID_SPECIFIED messages must stay at 1, the one that g-1 caused.
    connection->receiveJson(Json{{"actionId", SocketAction::GOOGLE_REGISTER.id()},
                                 {"data", {{"result", "OK"}, {"user", {{"accountId", "g-2"}, {"nickname", "Bob"}}}}}});
    EXPECT_EQ(user->accountId(), "g-2");
    EXPECT_EQ(user->nickname(), "Bob");
    EXPECT_EQ(specified, 1) << "the server's id is taken without a new registration";
    EXPECT_FALSE(app->locked());

    // An answer that is not "OK", or lacks the user, changes nothing.
    for (const Json& data : {Json{{"result", "ERROR"}, {"user", {{"accountId", "x"}}}}, Json{{"result", "OK"}}}) {
        connection->receiveJson(Json{{"actionId", SocketAction::GOOGLE_REGISTER.id()}, {"data", data}});
        EXPECT_EQ(user->accountId(), "g-2") << data.dump();
    }
}

TEST_F(LobbyAccountLink, OnAPhoneTheGameServicesSignInLogsInToTheAPIWithItsPassword) {
    setCurrentPlatform(PlatformKind::Android);
    answer = [](const test::HttpTestRequest&) { return std::string(R"({"result":"OK","password":"pw-1"})"); };
    app->setSelectedMod(&Mod::CAREER);
    user->setNickname("Guest");
    user->setAccountId("g-1");
    const bool loggedIn = test::pumpUntil([&] { return app->isLoggedInToAPI(); }, [&] { client.poll(); });
    const auto requests = api.requests();
    ASSERT_TRUE(loggedIn);
    // Searched for and not taken by its position, since other requests may come before or after
    // it.
    const auto authorize = std::find_if(requests.begin(), requests.end(), [](const test::HttpTestRequest& r) {
        return r.path == "/service/google_play/authorize";
    });
    ASSERT_NE(authorize, requests.end());
    EXPECT_NE(authorize->body.find("accountId=g-1"), std::string::npos) << authorize->body;
    EXPECT_EQ(user->password(), "pw-1") << "the password of the socket login, kept in memory";

    // A refused sign-in leaves the player logged out of the API.
    answer = [](const test::HttpTestRequest&) { return std::string(R"({"result":"ERROR","reason":"x"})"); };
    test::pumpUntil([&] { return !http->isWaitingForResponse(); }, [&] { client.poll(); });
    // Put back by hand, because the first sign-in left it true and a refusal could then not be
    // told from that success.
    app->setIsLoggedInToAPI(false);
    const std::size_t before = api.requests().size();
    user->setAccountId("g-3");
    // The request may have arrived already, or the client may have to be polled first; either is
    // accepted. The password is checked right after this, before the test waits for the sign-in to
    // end.
    ASSERT_EQ(api.requests().size() > before ||
                  test::pumpUntil([&] { return api.requests().size() > before; }, [&] { client.poll(); }),
              true);
    EXPECT_EQ(api.requests().back().path, "/service/google_play/authorize");
    EXPECT_FALSE(user->password()) << "a new sign-in drops the password of the one before";
    test::pumpUntil([&] { return !http->isWaitingForResponse(); }, [&] { client.poll(); });
    EXPECT_FALSE(app->isLoggedInToAPI());
    EXPECT_FALSE(user->password()) << "a refused sign-in gives none";

    // An accepted sign-in without a password leaves none.
    answer = [](const test::HttpTestRequest&) { return std::string(R"({"result":"OK"})"); };
    const std::size_t asked = api.requests().size();
    user->setAccountId("g-4");
    // Both parts are needed: before the new request is out, nothing is being waited for either, so
    // the second part alone could end the wait too early.
    test::pumpUntil([&] { return api.requests().size() > asked && !http->isWaitingForResponse(); },
                    [&] { client.poll(); });
    EXPECT_TRUE(app->isLoggedInToAPI());
    EXPECT_FALSE(user->password());
}

// The API server's top players fill the leaders' list, and their answer frees the app.
TEST_F(LobbyAccountLink, TheLeadersAnswerFillsTheListAndUnlocksTheApp) {
    auto leaders = factory->get<LeaderListModel>();
    // Mapped before the request is sent, so that the answer fills this very list and the listener
    // below hears of it.
    factory->mapObject<ILeaderListModel>(leaders);
    int populated = 0;
    leaders->addMessageListener(LeaderListModelMessage::POPULATED, [&](IMessage&) { ++populated; });
    // Two of the members have other names in the list: nickname becomes nick, and value becomes
    // totalFrags, which is where the 420 is looked for.
    answer = [](const test::HttpTestRequest&) {
        return std::string(R"({"result":"OK","statistics":[{"nickname":"Ada","userId":"u-7","value":420,"place":1},)"
                           R"({"nickname":"Bo","userId":"u-9","value":300,"place":2}]})");
    };
    app->setLocked(true); // as the main table does for the request
    http->sendRequest(HTTPService::GET_LEADERS.url());
    ASSERT_TRUE(test::pumpUntil([&] { return populated > 0; }, [&] { client.poll(); }));
    ASSERT_EQ(leaders->leaders().size(), 2u);
    EXPECT_EQ(leaders->leaders()[0].nick, "Ada");
    EXPECT_EQ(leaders->leaders()[0].userId, "u-7");
    EXPECT_EQ(leaders->leaders()[0].totalFrags, 420);
    EXPECT_EQ(leaders->leaders()[1].place, 2);
    EXPECT_FALSE(app->locked());
}

TEST_F(LobbyAccountLink, TheDebugRegistrationGoesToCareerWithoutTheForm) {
    // The command is found under its alias. The closed form and the chosen career mode together
    // show that the login went through without any input from a player.
    context->executeCommand(ClassRegistry::instance().byAlias("reg"));
    EXPECT_FALSE(app->showRegisterWindow()) << "the form logs in at once with a guest";
    EXPECT_EQ(app->selectedMod(), &Mod::CAREER);
}

} // namespace
} // namespace mrv
