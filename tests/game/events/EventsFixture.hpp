/*
 * Builds the object graph that event commands are injected from, then lets a test hand one command
 * a server answer and look at the models afterwards. SetUp adds to the base fixture's factory step
 * by step, mapping models under their interfaces so that the commands receive the same instances
 * the test holds. A test then calls fillRoom(), writes bytes with frame() or JSON with answer(),
 * and calls run(). TearDown disposes of the world and the HTTP model before the base fixture takes
 * its turn.
 */
#pragma once
// A game context's factory for the event handler tests: the room fixture's catalogue and clocks, a room of
// the given users, the user list with the account's user, an empty world, and a socket whose current frame
// the test writes.

#include "core/factory/ClassRegistry.hpp"
#include "devkit/social/SocialModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/guards/GuardsFixture.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/room/RoomFixture.hpp"
#include "platform/net/HttpClient.hpp"

#include <functional>

namespace mrv::testing_events {

using testing_guards::StubSocket;
using testing_player::parse;
using testing_room::userRecord;

class EventsFixture : public testing_room::RoomFixture {
protected:
    void SetUp() override {
        // First, because the factory used below comes from the base fixture.
        RoomFixture::SetUp();
        registerWorldModelClasses(ClassRegistry::instance());
        factory->mapObject<IAppFactory>(factory);
        // The same interface again, told apart by name, so that a request for this pool gets a
        // separate factory.
        factory->mapObject<IAppFactory>(voFactory, "communicatorVoPoolFactory");
        factory->mapObject<GlobalTimer>(timer);
        factory->mapToValue(typeKey<HttpClient>(), Value::ref(client));
        factory->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled", "socialEnabled"})
            factory->mapToValue(typeKey<bool>(), false, flag);
        factory->mapToValue(typeKey<std::string>(), std::string(), "socialStoreLink");
        app = factory->get<AppModel>();
        // One object under two interfaces: what is changed through one is seen through the other.
        factory->mapObject<IAppModel>(app);
        factory->mapObject<IAppModelImmutable>(app);
        factory->mapObject<ISocketCommunicatorModel>(socket);
        http = factory->get<HTTPCommunicatorModel>();
        factory->mapObject<IHTTPCommunicatorModel>(http);
        latest = factory->get<LatestJSONResponseModel>();
        factory->mapObject<ILatestJSONResponseModel>(latest);
        social = build<SocialModel>();
        factory->mapObject<ISocialModel>(social);
        prefix = build<SocketRequestPrefixModel>();
        factory->mapObject<ISocketRequestPrefixModel>(prefix);
        lobbyRoom = factory->get<LobbyRoomModel>();
        factory->mapObject<ILobbyRoomModel>(lobbyRoom);

        worldRoom = room(Mod::ARENA_MP);
        factory->mapObject<IWorldRoomModel>(worldRoom);
        // An aliasing pointer: it points at the round model inside the room but shares ownership
        // of the room, so the room lives for as long as a copy of this pointer does.
        factory->mapObject<IRoundModel>(std::shared_ptr<RoundModel>(worldRoom, &worldRoom->roundModel()));
        users = build<UserListModel>();
        // The same object is in the user list and mapped on its own as this account's user.
        me = addUser(1);
        factory->mapObject<IUserListModel>(users);
        factory->mapObject<IUserModel>(me);
        // The physics data is passed along with the request, with gravity 980 along the second
        // axis and 0 along the first.
        world = factory
                    ->getInstance(classKey<WorldPhysicsModel>(), {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                                     WorldPhysicsDataVo::withGravity(0, 980)))})
                    .get<WorldPhysicsModel>();
        factory->mapObject<IWorldPhysicsModel>(world);
    }
    void TearDown() override {
        // What this class added goes first, the base fixture's own part last.
        world->disposeWithAllChildren();
        http->dispose();
        voFactory->clear();
        RoomFixture::TearDown();
    }

    /// A user of this client with the stored profile.
    std::shared_ptr<UserModel> addUser(int id) {
        auto u = build<UserModel>();
        u->setId(id);
        Json record = parse(testing_player::profileRecord);
        // Fills gaps in the record from the catalogue, in place, so it has to run before the
        // profile is built from that record.
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        u->setCurrentProfileData(std::make_shared<const ProfileVo>(record));
        users->add(u);
        return u;
    }

    /// Fills the room from a room record of map 1 with these users; user 1 is the player.
    void fillRoom(std::vector<Json> roomUsers, int gameType = 1) {
        // A second call replaces the room's users, which is how a test gets living ones again;
        // bodies in the world have to be reset separately.
        Json record{{"id", 9}, {"mapId", 1}, {"gameType", gameType}, {"started", true}};
        record["roomUsers"] = std::move(roomUsers);
        worldRoom->setData(WorldRoomVo(record), 1);
    }

    /// Makes `write`'s bytes the body of the current frame with that action id.
    void frame(std::int32_t actionId, const std::function<void(ByteBuffer&)>& write) {
        socket->frameId = actionId;
        // Clearing drops the last frame's bytes, and the rewind after writing makes the command
        // read from the first byte instead of the end.
        socket->response.clear();
        write(socket->response);
        socket->response.setPosition(0);
    }
    /// Stores a JSON answer as the main table does before the game table's rows run.
    void answer(std::int32_t actionId, const char* json) {
        // Writes no bytes: this kind of answer reaches the command through the JSON model.
        socket->frameId = actionId;
        latest->setJSONString(json);
    }

    template <typename C>
    std::shared_ptr<C> run() {
        // A singleton, so a second run() of the same type gets the same object, with whatever it
        // kept from the first. Dependencies are injected again before it executes.
        auto command = factory->singleton<C>();
        factory->injectDependencies(*command);
        command->execute();
        return command;
    }

    std::shared_ptr<AppFactory> voFactory = std::make_shared<AppFactory>();
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    // Owned here by value and mapped by reference, so it has to outlive the factory's use of it.
    HttpClient client{UrlPolicy{".", false}};
    std::shared_ptr<StubSocket> socket = std::make_shared<StubSocket>();
    // From here on the pointers are empty until SetUp assigns them, in contrast to the four
    // members above.
    std::shared_ptr<AppModel> app;
    std::shared_ptr<HTTPCommunicatorModel> http;
    std::shared_ptr<LatestJSONResponseModel> latest;
    std::shared_ptr<SocialModel> social;
    std::shared_ptr<SocketRequestPrefixModel> prefix;
    std::shared_ptr<LobbyRoomModel> lobbyRoom;
    std::shared_ptr<WorldRoomModel> worldRoom;
    std::shared_ptr<UserListModel> users;
    std::shared_ptr<UserModel> me;
    std::shared_ptr<WorldPhysicsModel> world;
};

} // namespace mrv::testing_events
