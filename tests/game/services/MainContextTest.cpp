#include "game/contexts/MainContext.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/main/LoadMainResourcesCommand.hpp"
#include "game/commands/main/PoolCommands.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/pool/PoolManagerModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/registration/Registration.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/Pump.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace mrv {
namespace {

namespace fs = std::filesystem;

/// The root factories as the engine leaves them, over a headless runtime and an empty storage folder.
struct MainContextFixture : testing::Test {
    fs::path storage = fs::temp_directory_path() / ("mrv_main_" + std::to_string(::getpid()));
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<TcpService> tcp = std::make_unique<TcpService>();
    std::shared_ptr<AppFactory> models = std::make_shared<AppFactory>(), views = std::make_shared<AppFactory>(),
                                ui = std::make_shared<AppFactory>(), contexts = std::make_shared<AppFactory>(),
                                own = std::make_shared<AppFactory>();
    std::shared_ptr<ContextViewContainer> lobby, game, mainLayer;
    std::shared_ptr<IMainContext> context;

    void SetUp() override {
        registerClasses(ClassRegistry::instance());
        fs::remove_all(storage);
        RuntimeOptions options;
        options.headless = true;
        options.storageFolder = storage;
        runtime = std::make_unique<Runtime>(options);
        Timer::setGlobalClock(&runtime->frameClock()); // as the start-up does
        setUiClock(&runtime->frameClock());            // as the engine does
        http = std::make_unique<HttpClient>(UrlPolicy{Runtime::appFolder()});
        // The shipped configuration: the common file, then the desktop one.
        for (const char* file : {"factoriesConfig.json", "factoriesConfig_desktop.json"}) {
            std::ifstream in(fs::path(MRV_SOURCE_DIR) / "content/app" / file);
            Json config = Json::parse(in);
            models->appendMappingConfig(config.at("modelFactory"));
        }
        models->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*models)), "modelFactory");
        models->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        lobby = views->get<ContextViewContainer>();
        game = views->get<ContextViewContainer>();
        mainLayer = views->get<ContextViewContainer>();
        // What the engine maps for the views and their components.
        views->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*ui)), "uiFactory");
        views->mapObject<IContextViewContainer>(mainLayer, "mainViewContainer");
        views->mapObject<IContextViewContainer>(lobby, "lobbyViewContainer");
        views->mapObject<IContextViewContainer>(game, "gameViewContainer");
        ui->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        ui->mapObject<const Rect>(std::make_shared<const Rect>(Rect{0, 0, 800, 450}), "constantSize");
        runtime->stage().addChild(mainLayer->canvasPtr());
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*own));
        contexts->mapToValue(typeKey<std::string>(), std::string("https://x/privacy"), "privacyPolicyURL");
        contexts->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        contexts->mapToValue(typeKey<std::string>(), std::string("./assets/"), "baseAssetsPath");
        contexts->mapToValue(typeKey<std::string>(), std::string("17.5.0"), "latestAssetsVersion");
        contexts->mapObject<IContextViewContainer>(lobby, "lobbyViewContainer");
        contexts->mapObject<IContextViewContainer>(game, "gameViewContainer");
        contexts->mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        contexts->mapToValue(typeKey<TcpService>(), Value::ref(*tcp));
        for (auto [name, f] : {std::pair{"uiFactory", ui},
                               {"viewFactory", views},
                               {"modelFactory", models},
                               {"contextFactory", contexts}})
            contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*f), name);
    }
    void TearDown() override {
        // Disposing ends what the models hold, such as the in-process server's own factory.
        if (context) context->dispose();
        context.reset();
        for (auto& f : {own, contexts, ui, views, models})
            f->clear();
        http.reset();
        tcp.reset();
        Timer::setGlobalClock(nullptr);
        setUiClock(nullptr);
        runtime.reset();
        fs::remove_all(storage);
    }
};

TEST_F(MainContextFixture, FirstStageMapsTheServicesAndLoadingStartsTheSecond) {
    context = contexts->get<IMainContext>();
    ASSERT_TRUE(own->hasValueMappingForType(classKey<IMainResourceModel>()));
    ASSERT_TRUE(views->hasValueMappingForType(classKey<IPreloaderModelImmutable>()));
    auto holder = own->get<IMainResourceModel>();
    EXPECT_FALSE(holder->localeModel()) << "uninjected until the loading is done";
    auto app = own->get<IAppModel>();
    EXPECT_EQ(app->getFilePath("x"), Runtime::appFolder() / "x");

    context->executeCommand(classKey<LoadMainResourcesCommand>());
    ASSERT_TRUE(test::pumpUntil([&] { return holder->localeModel() != nullptr; },
                                [&] {
                                    http->poll();
                                    runtime->frameFor(0.001, false);
                                }));
    EXPECT_FALSE(app->loadAssetsFromStorage()) << "the shipped assets are current";
    EXPECT_TRUE(own->hasValueMappingForType(classKey<ISaveModel>(), "localSaveModel"));
    EXPECT_TRUE(contexts->hasValueMappingForType(classKey<IGameServicesModel>()));
    EXPECT_TRUE(views->hasValueMappingForType(classKey<ILocaleModelImmutable>()));
    EXPECT_FALSE(contexts->hasValueMappingForType(classKey<IAdsModel>())) << "ads are off";
    EXPECT_FALSE(holder->localeModel()->get("alert_common_ok").empty()) << "the shipped texts are in";
    EXPECT_TRUE(own->get<IGameItemsSpecModel>()->data()) << "the item catalogue is filled";
}

TEST_F(MainContextFixture, FromEmptyStorageTheStartUpReachesTheLobbylessState) {
    std::vector<std::string> lines;
    setLogSink([&](std::string_view owner, std::string_view text) {
        lines.push_back(std::string(owner) + ": " + std::string(text));
    });
    context = contexts->get<IMainContext>();
    auto holder = own->get<IMainResourceModel>();
    context->executeCommand(classKey<LoadMainResourcesCommand>());
    ASSERT_TRUE(test::pumpUntil([&] { return holder->localeModel() != nullptr; },
                                [&] {
                                    http->poll();
                                    runtime->frameFor(0.001, false);
                                }));
    // The prop templates are content of their own; the pools need only the three records they are built from.
    if (!contexts->hasValueMappingForType(classKey<ISocketCommunicatorModel>())) {
        models->mapToValue(typeKey<JsonKind>(), Json::parse(R"({
            "bodies": [{"id": "char", "type": "dynamic", "shapes": []}, {"id": "explosive", "type": "dynamic", "shapes": []}],
            "compounds": [{"id": "ragdoll", "bodies": []}]})"),
                           "interObjectsPhysJson");
        models->injectDependencies(*own->get<IPoolManagerModel>());
        context->executeCommand(classKey<CreateCommonObjectsPoolsCommand>());
    }
    resetLogSink();
    EXPECT_TRUE(contexts->hasValueMappingForType(classKey<ISocketCommunicatorModel>()))
        << "the pools bring the socket communicator";
    EXPECT_TRUE(models->hasPoolForType(classKey<IWorldPhysicsModel>()));
    EXPECT_EQ(models->getPoolCapacity(classKey<IPlayerBodyModel>()), 6);
    auto app = own->get<IAppModel>();
    EXPECT_EQ(app->currentMapId(), 0);
    EXPECT_EQ(context->lobbyContext(), nullptr);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "MainContext: No lobby context is mapped: the app stays without a lobby"),
        lines.end())
        << "the initial launch asked for the lobby";
    EXPECT_TRUE(own->hasValueMappingForType(classKey<IAlertModel>()));
    EXPECT_TRUE(contexts->hasValueMappingForType(classKey<IVideoLimitModel>()));
    EXPECT_FALSE(contexts->hasValueMappingForType(classKey<IAdsModel>())) << "ads are off on desktop";
}

} // namespace
} // namespace mrv

namespace mrv {
namespace {

TEST_F(MainContextFixture, AnErrorBeforeTheMainResourcesEndsTheProgramWithAFailure) {
    context = contexts->get<IMainContext>();
    runtime->guarded([] { throw std::runtime_error("early"); });
    EXPECT_TRUE(runtime->isQuitting());
}

} // namespace
} // namespace mrv
