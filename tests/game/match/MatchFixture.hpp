#pragma once

#include "game/views/ContextViewContainer.hpp"
// A game context on the test runtime: the room fixture's catalogue, an app, a user and a selected room, the
// fighters' pools, and the shipped levels beside the test binaries. A test enters a map, fills the room from a
// room record (as the room-data answer does) and steps the world.

#include "core/factory/ClassRegistry.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/game/player/ControlClasses.hpp"
#include "game/contexts/game/GameContext.hpp"
#include "game/contexts/game/MatchClasses.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/room/RoomFixture.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/MediatorClasses.hpp"
#include "game/world/WorldFixture.hpp"
#include "platform/controls/Control.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "support/PlatformDriver.hpp"

#include <filesystem>

namespace mrv::testing_match {

/// A small level: a floor from x 0 to 1000 at y 500, six user points, the item points of the room fixture's map 1,
/// a prop and a route.
inline Json smallLevel() {
    Json points = Json::array();
    for (int i = 1; i <= 6; ++i)
        points.push_back({{"id", "user_" + std::to_string(i)}, {"x", 100.0 * i}, {"y", 480}});
    for (int i : {10, 11, 20, 21, 30})
        points.push_back({{"id", "item_" + std::to_string(i)}, {"x", 50.0 * i}, {"y", 500}});
    points.push_back({{"id", "marker"}, {"x", 5}, {"y", 5}});
    Json ground{{"id", "ground"},
                {"type", "static"},
                {"x", 0},
                {"y", 0},
                {"shapes", Json::array({test::slab("corner", 0, 0, 10, 10), test::slab("floor", 0, 500, 1000, 540)})}};
    Json crate{{"id", "crate"},
               {"type", "dynamic"},
               {"x", 700},
               {"y", 480},
               {"shapes", Json::array({test::slab("box", -10, -10, 10, 10)})}};
    Json route{{"id", "r1"},
               {"points", Json::array({Json{{"id", "a"}, {"x", 100}, {"y", 470}},
                                       Json{{"id", "b"}, {"x", 300}, {"y", 470}, {"noJump", true}}})}};
    return Json{{"id", "small"},    {"gravity", {{"x", 0}, {"y", 980}}}, {"bodies", Json::array({ground, crate})},
                {"points", points}, {"routes", Json::array({route})},    {"joints", Json::array()}};
}

class MatchFixture : public testing_room::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // The world view beats on the interface clock, which the runtime's frames advance; the HUD's round
        // clocks hang on the one-second timer of the same clock.
        setUiClock(&driver.clock());
        Timer::setGlobalClock(&driver.clock());
        registerWorldModelClasses(ClassRegistry::instance());
        registerMatchClasses(ClassRegistry::instance());
        registerControlClasses(ClassRegistry::instance());
        // The runtime's clocks in place of the room fixture's, so that the world and the rooms share them.
        factory->mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(driver.time())));
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(driver.clock()));
        factory->mapToValue(typeKey<TaskQueue>(), Value::ref(driver.runtime().tasks()));
        factory->mapToValue(typeKey<IAppFactory>(), Value::ref(*factory), "modelFactory");
        factory->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            factory->mapToValue(typeKey<bool>(), false, flag);
        factory->mapToValue(typeKey<std::string>(), std::string(MRV_BINARY_DIR), "applicationFolder");
        registerPools();

        app = factory->get<AppModel>();
        user = factory->get<UserModel>();
        user->setId(1);
        selectedRoom = factory->get<LobbyRoomModel>();

        // The context factory as the main context leaves it before it creates a module context.
        contexts->mapObject<IAppFactory>(own);
        views->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*ui), "uiFactory");
        views->mapObject<ContextViewContainer>(gameLayer, "gameViewContainer");
        // As the engine and the main context leave the view factory.
        views->mapToValue(typeKey<AppFactory>(), Value::ref(*views), "viewFactory");
        views->mapObject<IAppModelImmutable>(app);
        views->mapObject<IUserModelImmutable>(user);
        views->mapObject<ISettingsModelImmutable>(settings);
        registerRoundInfoClasses(ClassRegistry::instance());
        // The interface factory as the main context leaves it for the components over the world.
        ui->mapToValue(typeKey<Runtime>(), Value::ref(driver.runtime()), "nativeStage");
        views->mapToValue(typeKey<Runtime>(), Value::ref(driver.runtime()), "nativeStage");
        ui->mapObject<ISettingsModelImmutable>(settings);
        ui->mapObject<IUserModelImmutable>(user);
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*views), "viewFactory");
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*factory), "modelFactory");
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*ui), "uiFactory");
        // The view factory as the engine leaves it: the interface factory and the game layer.
        views->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*ui)), "uiFactory");
        views->mapObject<IContextViewContainer>(views->get<IContextViewContainer>(), "gameViewContainer");
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*pool), "communicatorVoPoolFactory");
        contexts->mapToValue(typeKey<std::string>(), std::string("."), "engineStaticBaseURL");
        contexts->mapToValue(typeKey<std::string>(), std::string("./assets/"), "baseAssetsPath");
        contexts->mapToValue(typeKey<JsonKind>(), Json::object(), "interObjectsPhysJson");
        put<IGameAnalyticsService>(std::make_shared<GameAnalyticsService>());
        put<IPermissionCheckerModel>(std::make_shared<PermissionCheckerModel>());
        put<IPingModel>(std::make_shared<PingModel>());
        put<IHTTPCommunicatorModel>(std::make_shared<HTTPCommunicatorModel>());
        put<ISocketCommunicatorModel>(std::make_shared<SocketCommunicatorModel>());
        put<IGameItemsSpecModel>(catalogue);
        put<ILatestJSONResponseModel>(std::make_shared<LatestJSONResponseModel>());
        put<ILobbyRoomModel>(selectedRoom);
        put<ISocketRequestPrefixModel>(std::make_shared<SocketRequestPrefixModel>());
        put<ILocaleModel>(std::make_shared<LocaleModel>());
        put<ISaveModel>(std::make_shared<LocalCacheSaveModel>(), "localSaveModel");
        put<IGameServicesModel>(std::make_shared<DesktopGameServicesModel>());
        put<ISocialModel>(std::make_shared<SocialModel>());
        put<IVideoLimitModel>(std::make_shared<VideoLimitModel>());
        put<INetworkMonitorModel>(std::make_shared<NetworkMonitorModel>());
        put<IEngineConfigModel>(std::make_shared<EngineConfigModel>());
        put<ISocialConfigModel>(std::make_shared<SocialConfigModel>());
        put<IUserModel>(user);
        put<ISettingsModel>(settings);
        put<IAppModel>(app);
        put<IAlertModel>(alerts);
        put<IVideoModel>(std::make_shared<VideoModel>());
        context = contexts->get<GameContext>();
        root = std::make_shared<ModelContainer>();
    }
    void TearDown() override {
        if (context && context->parent()) root->remove(*context);
        for (auto& f : {own, contexts, views, ui})
            f->clear();
        RoomFixture::TearDown();
        Timer::setGlobalClock(nullptr);
        setUiClock(nullptr);
    }

    void registerPools() {
        auto body = [](Json record) { return ConstructorArgs{Value::of(std::make_shared<const BodyDataVo>(record))}; };
        BusyGetter busy = [](const Injectable& object) {
            return dynamic_cast<const AbstractHierarchyObject&>(object).parent() != nullptr;
        };
        factory->registerPool(classKey<IPlayerBodyModel>(), 6, true, body(test::fighterRecord()), busy);
        factory->registerPool(classKey<IUserBodyModel>(), 6, true, body(test::fighterRecord()), busy);
        factory->registerPool(classKey<IRagdollCompound>(), 6, true,
                              {Value::of(std::make_shared<const PhysicsContainerDataVo>(Json{{"id", "ragdoll"}}))},
                              busy);
        Json grenade{{"id", "explosive"},
                     {"type", "dynamic"},
                     {"x", 0},
                     {"y", 0},
                     {"shapes", Json::array({test::slab("g", -3, -3, 3, 3)})}};
        factory->registerPool(classKey<IExplosiveBodyModel>(), 6, true, body(grenade));
    }

    /// Selects the mode and the map, and adds the context as the main context does on entering a map.
    void enter(const Mod& mod, int mapId) {
        app->setSelectedMod(&mod);
        selectedRoom->setMapId(mapId);
        app->setCurrentMapId(mapId);
        root->add(context);
    }

    /// Maps the level file as its loading would, and fills the room as the room-data answer does.
    void buildWith(const Json& level, Json roomUsers, int gameType = 1) {
        own->mapToValue(typeKey<JsonKind>(), level, "levelPhysJson");
        Json record{{"id", 7},
                    {"mapId", selectedRoom->mapId()},
                    {"gameType", gameType},
                    {"maxUserCount", 6},
                    {"roomUsers", std::move(roomUsers)}};
        room().setSelectedMod(app->selectedMod());
        room().setData(WorldRoomVo(record), user->id());
    }

    WorldRoomModel& room() { return const_cast<WorldRoomModel&>(context->worldRoomModelImmutable()); }
    WorldPhysicsModel& world() { return const_cast<WorldPhysicsModel&>(context->worldPhysicsModelImmutable()); }

    test::PlatformDriver driver;
    template <typename T>
    void put(std::shared_ptr<T> object, Name name = {}) {
        contexts->mapObject<T>(std::move(object), name);
    }

    std::shared_ptr<AppFactory> own = std::make_shared<AppFactory>(), contexts = std::make_shared<AppFactory>(),
                                views = std::make_shared<AppFactory>(), ui = std::make_shared<AppFactory>(),
                                pool = std::make_shared<AppFactory>();
    std::shared_ptr<AppModel> app;
    std::shared_ptr<UserModel> user;
    std::shared_ptr<LobbyRoomModel> selectedRoom;
    std::shared_ptr<GameContext> context;
    std::shared_ptr<AlertModel> alerts = std::make_shared<AlertModel>();
    std::shared_ptr<SettingsModel> settings = std::make_shared<SettingsModel>();
    std::shared_ptr<ContextViewContainer> gameLayer = std::make_shared<ContextViewContainer>();
    std::shared_ptr<ModelContainer> root;
};

} // namespace mrv::testing_match
