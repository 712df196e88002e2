#include "game/contexts/MainContext.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/main/LoadMainResourcesCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/registration/Registration.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/Pump.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace mrv {
namespace {

namespace fs = std::filesystem;

/// The root factories as the engine leaves them, over a headless runtime and an empty storage folder.
struct MainContextFixture : testing::Test {
    fs::path storage = fs::temp_directory_path() / ("mrv_main_" + std::to_string(::getpid()));
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<HttpClient> http;
    std::shared_ptr<AppFactory> models = std::make_shared<AppFactory>(), views = std::make_shared<AppFactory>(),
                                ui = std::make_shared<AppFactory>(), contexts = std::make_shared<AppFactory>(),
                                own = std::make_shared<AppFactory>();
    std::shared_ptr<ContextViewContainer> lobby, game;

    void SetUp() override {
        registerClasses(ClassRegistry::instance());
        fs::remove_all(storage);
        RuntimeOptions options;
        options.headless = true;
        options.storageFolder = storage;
        runtime = std::make_unique<Runtime>(options);
        Timer::setGlobalClock(&runtime->frameClock()); // as the start-up does
        http = std::make_unique<HttpClient>(UrlPolicy{Runtime::appFolder()});
        Json config = Json::parse(R"({
            "modelFactory": {
                "int$idleTimeoutSeconds": {"value": 180},
                "Boolean$forceUpdate": {"value": false}, "Boolean$wizardEnabled": {"value": true},
                "Boolean$gdprEnabled": {"value": false}, "String$snapshotName": {"value": "MRVGame"},
                "String$gameAnalytics_androidKey": {"value": ""}, "String$gameAnalytics_androidSecret": {"value": ""},
                "Boolean$socialEnabled": {"value": true}, "String$socialStoreLink": {"value": "https://x/store"},
                "String$marketURL": {"value": "https://x/store"}, "String$engineStaticBaseURL": {"value": "."},
                "Boolean$gameServicesModelEnabled": {"value": false}, "Boolean$adsEnabled": {"value": false},
                "com.olven.devkit.gameServices.IGameServicesModel": {
                    "implementation": "com.olven.devkit.gameServices.DesktopGameServicesModel"}
            }})");
        models->appendMappingConfig(config.at("modelFactory"));
        models->mapToValue(typeKey<const AppFactory>(), Value::ref(std::as_const(*models)), "modelFactory");
        models->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        lobby = views->get<ContextViewContainer>();
        game = views->get<ContextViewContainer>();
        contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*own));
        contexts->mapToValue(typeKey<std::string>(), std::string("https://x/privacy"), "privacyPolicyURL");
        contexts->mapToValue(typeKey<Runtime>(), Value::ref(*runtime), "nativeStage");
        contexts->mapToValue(typeKey<std::string>(), std::string("./assets/"), "baseAssetsPath");
        contexts->mapToValue(typeKey<std::string>(), std::string("17.5.0"), "latestAssetsVersion");
        contexts->mapObject<IContextViewContainer>(lobby, "lobbyViewContainer");
        contexts->mapObject<IContextViewContainer>(game, "gameViewContainer");
        contexts->mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        for (auto [name, f] : {std::pair{"uiFactory", ui},
                               {"viewFactory", views},
                               {"modelFactory", models},
                               {"contextFactory", contexts}})
            contexts->mapToValue(typeKey<AppFactory>(), Value::ref(*f), name);
    }
    void TearDown() override {
        for (auto& f : {own, contexts, ui, views, models})
            f->clear();
        http.reset();
        Timer::setGlobalClock(nullptr);
        runtime.reset();
        fs::remove_all(storage);
    }
};

TEST_F(MainContextFixture, FirstStageMapsTheServicesAndLoadingStartsTheSecond) {
    auto context = contexts->get<IMainContext>();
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

} // namespace
} // namespace mrv

namespace mrv {
namespace {

TEST_F(MainContextFixture, AnErrorBeforeTheMainResourcesEndsTheProgramWithAFailure) {
    auto context = contexts->get<IMainContext>();
    runtime->guarded([] { throw std::runtime_error("early"); });
    EXPECT_TRUE(runtime->isQuitting());
}

} // namespace
} // namespace mrv
