/*
 * Drives lobby commands from the call to the written bytes without a network. SetUp() builds the
 * models on one factory, each mapped as soon as it is made, and ends by finding the fake
 * connection inside the socket model. A test first calls connect(), then run() to execute a
 * command, and sent() to decode what that command wrote. For a command that handles a reply,
 * answer() has to come before run(), because the reply is taken from the shared latest response.
 */
#pragma once
// The lobby's models on one factory, as the lobby context maps them, with a socket whose connection the test
// plays: commands run through a context's mapper, requests are read back from what the socket wrote, and answers
// are delivered as the in-process server delivers them.

#include "core/mvc/context/AbstractContext.hpp"
#include "devkit/save/SaveModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/businessOperation/BusinessOperationModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/FakeSocketConnection.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mrv::test {

class LobbyTestContext final : public AbstractContext {};

// One request as read back from the socket. The body is null both when none was written and when
// its text could not be parsed. The stamp is set only if sent() was asked to read stamps.
struct SentRequest {
    std::int32_t actionId = 0;
    Json body;
    std::optional<double> stamp;
};

struct LobbyCommandFixture : ::testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<AppFactory> voFactory = std::make_shared<AppFactory>();
    HttpClient client{UrlPolicy{".", false}};
    std::filesystem::path folder;
    std::unique_ptr<Storage> storage;
    std::shared_ptr<LobbyTestContext> context;
    std::shared_ptr<AppModel> app;
    std::shared_ptr<SettingsModel> settings;
    std::shared_ptr<StateModel> states;
    std::shared_ptr<UserModel> user;
    std::shared_ptr<GameItemsSpecModel> catalogue;
    std::shared_ptr<SocketCommunicatorModel> socket;
    std::shared_ptr<HTTPCommunicatorModel> http;
    std::shared_ptr<LatestJSONResponseModel> latest;
    std::shared_ptr<LobbyRoomModel> selectedRoom;
    std::shared_ptr<SocketRequestPrefixModel> prefix;
    std::shared_ptr<LocalCacheSaveModel> save;
    // The lobby's own models and the app-wide ones its rows change.
    std::shared_ptr<BusinessOperationModel> operation;
    std::shared_ptr<LobbyRoomListModel> rooms;
    std::shared_ptr<ChatModel> chat;
    std::shared_ptr<DailyBonusModel> dailyBonus;
    // Points into the socket model, which owns the connection, so it must not be used after the
    // fixture is torn down. It would be null if the socket had been given another kind of
    // connection.
    FakeSocketConnection* connection = nullptr;

    template <typename T>
    void both(const std::shared_ptr<T>& object) {
        factory->mapObject<T>(object);
        factory->mapObject<const T>(object);
    }

    void SetUp() override {
        // The test's name and the process id make the folder unique, so tests running in parallel
        // processes do not share storage. Process ids come round again, hence the removal of any
        // leftover folder before it is created.
        folder = std::filesystem::temp_directory_path() /
                 ("mrv_lobby_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        storage = std::make_unique<Storage>(folder);
        // The factory and the plain values are mapped first, because the models made below are
        // built from these mappings.
        factory->mapObject<IAppFactory>(factory);
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        factory->mapObject<IAppFactory>(factory, "modelFactory");
        factory->mapObject<IAppFactory>(voFactory, "communicatorVoPoolFactory");
        factory->mapToValue(typeKey<HttpClient>(), Value::ref(client));
        factory->mapToValue(typeKey<Storage>(), Value::ref(*storage));
        factory->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            factory->mapToValue(typeKey<bool>(), false, flag);
        app = factory->get<AppModel>();
        both(app);
        settings = factory->get<SettingsModel>();
        both(settings);
        states = factory->get<StateModel>();
        both(states);
        catalogue = factory->get<GameItemsSpecModel>();
        both(catalogue);
        user = factory->get<UserModel>();
        both(user);
        // This has to precede the making of the socket model, or the socket would not be given the
        // fake that the cast at the end of SetUp() looks for.
        factory->mapType<ISocketConnectionModel, FakeSocketConnection>();
        socket = factory->get<SocketCommunicatorModel>();
        factory->mapObject<ISocketCommunicatorModel>(socket);
        factory->mapObject<ISocketCommunicatorModelImmutable>(socket);
        http = factory->get<HTTPCommunicatorModel>();
        both(http);
        latest = factory->get<LatestJSONResponseModel>();
        both(latest);
        selectedRoom = factory->get<LobbyRoomModel>();
        both(selectedRoom);
        prefix = factory->get<SocketRequestPrefixModel>();
        // A constant in place of chance makes the request prefixes the same in every run.
        prefix->setRandomSource([] { return 0.5; });
        factory->mapObject<ISocketRequestPrefixModel>(prefix);
        factory->mapToValue(typeKey<std::string>(), std::string("MRVGame"), "snapshotName");
        save = factory->get<LocalCacheSaveModel>();
        factory->mapObject<ISaveModel>(save, "localSaveModel");
        operation = factory->get<BusinessOperationModel>();
        both(operation);
        rooms = factory->get<LobbyRoomListModel>();
        both(rooms);
        chat = factory->get<ChatModel>();
        both(chat);
        dailyBonus = factory->get<DailyBonusModel>();
        both(dailyBonus);
        context = factory->get<LobbyTestContext>();
        // The context can be mapped as the command mapper only now that it exists, so what needs
        // the mapper has to be made after this line.
        factory->mapToValue(typeKey<ICommandMapper>(), Value::ref<ICommandMapper>(*context));
        for (auto model : std::initializer_list<std::shared_ptr<AbstractHierarchyObject>>{
                 app, settings, states, user, catalogue, socket, http, operation, rooms, chat, dailyBonus})
            context->addModel(model);
        connection = dynamic_cast<FakeSocketConnection*>(&socket->connection());
    }
    void TearDown() override {
        // The context lets go of its models before the factories are cleared. The factory is
        // mapped in itself, so clearing it also removes that mapping.
        context->dispose();
        factory->clear();
        voFactory->clear();
        std::filesystem::remove_all(folder);
    }
    void connect() {
        socket->connect("", 0);
        connection->peerConnects();
        // Drops whatever was written while connecting, so the first sent() returns only the
        // requests of the test's own commands.
        connection->flushed.clear();
    }
    template <typename C>
    void run(Json data = Json::object()) {
        context->executeCommand(classKey<C>(), data);
    }
    /// The requests written since the last call, in order.
    std::vector<SentRequest> sent(bool stamped = false) {
        std::vector<SentRequest> out;
        ByteBuffer& bytes = connection->flushed;
        // The position is at the end after writing, so reading starts by going back to 0. The
        // buffer is cleared afterwards, which is why a second call returns only newer requests.
        bytes.setPosition(0);
        while (bytes.bytesAvailable() >= 4) {
            SentRequest r;
            r.actionId = bytes.readInt32();
            if (stamped) r.stamp = bytes.readFloat64();
            if (bytes.bytesAvailable() >= 2) {
                auto parsed = parseJson(bytes.readUtf());
                r.body = parsed ? *parsed : Json();
            }
            out.push_back(std::move(r));
        }
        bytes.clear();
        return out;
    }
    /// Stores an answer as the latest response, as the main table does before the lobby rows.
    void answer(const SocketAction& action, Json body) {
        // The action is handed on by address, so pass one that outlives the commands run
        // afterwards, not a temporary.
        latest->setSocketAction(&action);
        latest->setJSONObject(std::make_shared<const Json>(std::move(body)));
    }
};

} // namespace mrv::test
