#include "game/contexts/MainContext.hpp"

#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/oneSignal/OneSignalService.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/main/LifecycleCommands.hpp"
#include "game/commands/main/ServiceInitCommands.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/commandList/CommandDataListVo.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

MainContext::MainContext()
    : AbstractContext(ContextConfigVo(true, true, true, true)) {}
MainContext::~MainContext() = default;

void MainContext::init() {
    AbstractContext::init();
    AppFactory& own = ownFactory();
    AppFactory& models = *modelFactory;
    AppFactory& contexts = *contextFactory;

    // Where relative asset paths lead: the application's folder, whatever the working directory, or storage.
    models.mapToValue(typeKey<std::string>(), Runtime::appFolder().string(), "applicationFolder");
    models.mapToValue(typeKey<std::string>(), stage->storageFolder().string(), "storageFolder");
    // Views bind the back key on the runtime's stage.
    viewFactory->mapToValue(typeKey<Runtime>(), Value::ref(*stage), "nativeStage");
    if (http) {
        models.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        own.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
    }

    analytics_ = models.get<IGameAnalyticsService>();
    push_ = models.get<IOneSignalService>();
    own.mapObject<IGameAnalyticsService>(analytics_);
    contexts.mapObject<IGameAnalyticsService>(analytics_);
    own.mapObject<IOneSignalService>(push_);
    executeCommand(classKey<InitGameAnalyticsServiceCommand>());
    executeCommand(classKey<InitOneSignalServiceCommand>());

    networkMonitor_ = models.get<INetworkMonitorModel>();
    for (AppFactory* f : {&models, viewFactory.get(), uiFactory.get()})
        f->mapObject<INetworkMonitorModelImmutable>(networkMonitor_);
    contexts.mapObject<INetworkMonitorModel>(networkMonitor_);
    own.mapObject<INetworkMonitorModel>(networkMonitor_);
    addModel(networkMonitor_);

    appModel_ = models.get<IAppModel>();
    models.mapObject<IAppModelImmutable>(appModel_);

    // The holder stays uninjected until the resource loading has mapped what it loaded.
    models.autoInjectDependencies(false);
    mainResourceModel_ = models.get<IMainResourceModel>();
    models.autoInjectDependencies(true);

    settingsModel_ = models.get<ISettingsModel>();
    permissionChecker_ = models.get<IPermissionCheckerModel>();
    for (AppFactory* f : {&models, uiFactory.get(), &contexts})
        f->mapObject<IPermissionCheckerModel>(permissionChecker_);

    addModel(appModel_);
    addModel(mainResourceModel_);
    addModel(settingsModel_);

    own.mapObject<IAppModel>(appModel_);
    own.mapToValue(typeKey<AppFactory>(), Value::ref(*modelFactory), "modelFactory");
    own.mapToValue(typeKey<AppFactory>(), Value::ref(*uiFactory), "uiFactory");
    own.mapObject<IMainResourceModel>(mainResourceModel_);
    own.mapObject<ISettingsModel>(settingsModel_);
    own.mapObject<ISettingsModelImmutable>(settingsModel_);
    own.mapToValue(typeKey<std::string>(), *baseAssetsPath, "baseAssetsPath");
    own.mapToValue(typeKey<Runtime>(), Value::ref(*stage), "nativeStage");
    own.mapToValue(typeKey<ContextViewContainer>(), Value::ref(*gameViewContainer), "gameViewContainer");
    own.mapToValue(typeKey<ContextViewContainer>(), Value::ref(*lobbyViewContainer), "lobbyViewContainer");
    own.mapToValue(typeKey<std::string>(), *latestAssetsVersion, "latestAssetsVersion");
    own.mapToValue(typeKey<std::string>(), models.getInstance(typeKey<std::string>(), {}, "engineStaticBaseURL"),
                   "engineStaticBaseURL");
    own.mapObject<IPermissionCheckerModel>(permissionChecker_);
    own.mapToValue(typeKey<std::string>(), *privacyPolicyURL, "privacyPolicyURL");

    addMessageListener(ResourcesModelMessage::INITIALIZED, this, &MainContext::mainResourcesModelInitialized);

    stage->setUncaughtErrorHandler(
        [this](const std::string& message, const std::string& trace) { onUncaughtError(message, trace); });

    mainStateModel_ = models.get<IStateModel>();
    viewFactory->mapObject<IStateModelImmutable>(mainStateModel_, "mainStateModel");
    own.mapObject<IStateModel>(mainStateModel_);

    gameItemsSpecModel_ = models.get<IGameItemsSpecModel>();
    for (AppFactory* f : {modelFactory.get(), viewFactory.get(), uiFactory.get()})
        f->mapObject<IGameItemsSpecModelImmutable>(gameItemsSpecModel_);
    contextFactory->mapObject<IGameItemsSpecModel>(gameItemsSpecModel_);
    own.mapObject<IGameItemsSpecModel>(gameItemsSpecModel_);

    // The one-second tick that every countdown follows runs on the runtime's frame clock.
    Timer::setGlobalClock(&stage->frameClock());
    for (AppFactory* f : {modelFactory.get(), viewFactory.get(), uiFactory.get(), contextFactory.get(), &own})
        f->mapObject<GlobalTimer>(Timer::globalPtr());
    // The runtime's frame clock, millisecond clock and random source, for the models that count or draw.
    for (AppFactory* f : {modelFactory.get(), contextFactory.get(), &own}) {
        f->mapToValue(typeKey<FrameClock>(), Value::ref(stage->frameClock()));
        f->mapToValue(typeKey<Clock>(), Value::ref(stage->clock()));
        f->mapToValue(typeKey<Random>(), Value::ref(stage->random()));
    }

    preloaderModel_ = models.get<IPreloaderModel>();
    addModel(preloaderModel_);
    viewFactory->mapObject<IPreloaderModelImmutable>(preloaderModel_);
    own.mapObject<IPreloaderModel>(preloaderModel_);
    models.mapObject<IPreloaderModel>(preloaderModel_);

    addMessageListener(SettingsModelMessage::SHOW_VISUALS_CHANGED, this, &MainContext::showVisualsChanged);
    runtimeListeners_.push_back(
        stage->events().on(events::Activate, [this](Event&) { executeCommand(classKey<ActivateCommand>()); }));
    runtimeListeners_.push_back(
        stage->events().on(events::Deactivate, [this](Event&) { executeCommand(classKey<DeactivateCommand>()); }));
}

void MainContext::mainResourcesModelInitialized() {
    AppFactory& models = *modelFactory;
    AppFactory& contexts = *contextFactory;
    AppFactory& own = ownFactory();
    if (const CommandDataListVo* list = mainResourceModel_->commandDataListVo())
        commandDataListVo_ = std::shared_ptr<const CommandDataListVo>(mainResourceModel_, list);

    models.mapToValue(typeKey<JsonKind>(), mainResourceModel_->interObjectsPhysJson(), "interObjectsPhysJson");
    contexts.mapToValue(typeKey<JsonKind>(), mainResourceModel_->interObjectsPhysJson(), "interObjectsPhysJson");
    if (AssetManager* assets = mainResourceModel_->assetManager()) {
        for (AppFactory* f : {&models, viewFactory.get(), uiFactory.get(), &own})
            f->mapToValue(typeKey<AssetManager>(), Value::ref(*assets), "assetManager");
    }

    createModels();
    mapValues();

    if (appModel_->isDebugMode()) executeCommand(classKey<ShowOrHideVisualsCommand>(), Json{{"show", "false"}});
}

void MainContext::createModels() {
    AppFactory& models = *modelFactory;
    AppFactory& own = ownFactory();
    gameServices_ = models.get<IGameServicesModel>();
    models.mapObject<IGameServicesModelImmutable>(gameServices_);
    // Always the local store, whatever the configuration maps.
    localSave_ = models.get<LocalCacheSaveModel>();
    social_ = models.get<ISocialModel>();
    engineConfig_ = models.get<IEngineConfigModel>();
    socialConfig_ = models.get<ISocialConfigModel>();

    Value adsEnabled = models.getInstance(typeKey<bool>(), {}, "adsEnabled");
    if (adsEnabled.isBool() && adsEnabled.asBool()) {
        ads_ = models.get<IAdsModel>();
        addModel(ads_);
        contextFactory->mapObject<IAdsModel>(ads_);
        own.mapObject<IAdsModel>(ads_);
    }
    addModel(gameItemsSpecModel_);
    addModel(socialConfig_);
    addModel(mainStateModel_);
    addModel(social_);
    addModel(gameServices_);
    addModel(localSave_);
}

void MainContext::mapValues() {
    AppFactory& models = *modelFactory;
    AppFactory& contexts = *contextFactory;
    AppFactory& own = ownFactory();
    std::shared_ptr<LocaleModel> locale;
    if (LocaleModel* l = mainResourceModel_->localeModel())
        locale = std::static_pointer_cast<LocaleModel>(std::shared_ptr<Injectable>(l->shared_from_this()));
    Value staticBase = models.getInstance(typeKey<std::string>(), {}, "engineStaticBaseURL");

    models.mapObject<ISettingsModelImmutable>(settingsModel_);
    if (commandDataListVo_) models.mapObject<const CommandDataListVo>(commandDataListVo_);
    if (locale) models.mapObject<ILocaleModelImmutable>(locale);
    models.mapObject<ISaveModel>(localSave_, "localSaveModel");

    for (AppFactory* f : {uiFactory.get(), viewFactory.get()}) {
        f->mapObject<IGameServicesModelImmutable>(gameServices_);
        f->mapObject<IEngineConfigModelImmutable>(engineConfig_);
        f->mapObject<ISocialConfigModelImmutable>(socialConfig_);
        f->mapObject<IAppModelImmutable>(appModel_);
        f->mapObject<ISettingsModelImmutable>(settingsModel_);
        if (locale) f->mapObject<ILocaleModelImmutable>(locale);
        if (ads_) f->mapObject<IAdsModel>(ads_);
    }
    uiFactory->mapObject<ISocialModel>(social_);
    viewFactory->mapToValue(typeKey<std::string>(), staticBase, "engineStaticBaseURL");

    if (locale) contexts.mapObject<ILocaleModel>(locale);
    contexts.mapObject<ISaveModel>(localSave_, "localSaveModel");
    contexts.mapObject<IGameServicesModel>(gameServices_);
    contexts.mapObject<ISocialModel>(social_);
    contexts.mapObject<IEngineConfigModel>(engineConfig_);
    contexts.mapObject<ISocialConfigModel>(socialConfig_);
    contexts.mapObject<ISettingsModel>(settingsModel_);
    contexts.mapObject<IAppModel>(appModel_);
    contexts.mapObject<IStateModelImmutable>(mainStateModel_);
    contexts.mapToValue(typeKey<std::string>(), staticBase, "engineStaticBaseURL");

    own.mapObject<ISaveModel>(localSave_, "localSaveModel");
    own.mapObject<IGameServicesModel>(gameServices_);
    if (commandDataListVo_) own.mapObject<const CommandDataListVo>(commandDataListVo_);
    if (locale) own.mapObject<ILocaleModel>(locale);
    own.mapObject<ISocialConfigModel>(socialConfig_);
    own.mapObject<ISocialModel>(social_);
}

void MainContext::showVisualsChanged() {
    const bool show = settingsModel_->showVisuals();
    stage->setFrameRate(show ? 60 : 30);
    stage->stage().setVisible(show);
}

void MainContext::onUncaughtError(const std::string& message, const std::string& trace) {
    // Only the first uncaught error is handled here; the app runs on after it, and later ones are logged.
    log("MainContext", "Uncaught error: {}\n{}", message, trace);
    if (uncaughtErrorHandled_) return;
    uncaughtErrorHandled_ = true;
    // Before the second stage there are no texts, alerts or user to show or report the error with.
    if (!mainResourceModel_ || !mainResourceModel_->localeModel()) {
        log("MainContext", "The start-up failed before the main resources were in; exiting.");
        stage->quit(1);
    }
}

} // namespace mrv
