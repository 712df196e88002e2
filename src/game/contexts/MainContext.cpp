/*
 * Wires the application together in its root context and then reacts to messages. init() maps the
 * runtime's services and the first models into the shared factories, and
 * mainResourcesModelInitialized() later builds the remaining models, hands them out, and creates
 * the main views, in that order because objects are injected as they are fetched. From then on the
 * current map id steers everything: zero means the lobby, another value means a round. A change of
 * map passes through the preloader state and the fade messages, and the view containers are
 * swapped along the way. The module contexts are created when first needed and kept for reuse.
 */
#include "game/contexts/MainContext.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/oneSignal/OneSignalService.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/commands/main/LifecycleCommands.hpp"
#include "game/commands/main/LoadMainResourcesCommand.hpp"
#include "game/commands/main/NetworkCommands.hpp"
#include "game/commands/main/PoolCommands.hpp"
#include "game/commands/main/PreloaderCommands.hpp"
#include "game/commands/main/ServiceInitCommands.hpp"
#include "game/commands/main/VideoLimitSnapshotCommands.hpp"
#include "game/contexts/ContextMessage.hpp"
#include "game/contexts/MainContextMessagesToCommandsMapping.hpp"
#include "game/contexts/game/IGameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/commandList/CommandDataListVo.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketModelAssembly.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/dailyBonus/DailyBonusModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/models/pool/PoolManagerModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/particles/emitters/SimLoaderShort.hpp"
#include "game/views/AbstractAppView.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/main/AlertView.hpp"
#include "game/views/mediators/main/AppControllerViews.hpp"
#include "game/views/mediators/main/FadeViews.hpp"
#include "game/views/mediators/main/MainOverlayViews.hpp"
#include "game/views/ui/fade/FadeUI.hpp"
#include "game/views/ui/preloader/PreloaderUI.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/WallTimers.hpp"

namespace mrv {

namespace {

constexpr const char* kOwner = "MainContext";
// Both commands are looked up by name in the class registry when an error is handled. A name that
// is not registered gives an empty key, which onUncaughtError() tests before using it.
constexpr std::string_view kExitGameCommand = "com.tarvo.mrv.commands.lobby.ExitGameCommand";
constexpr std::string_view kReportCommand = "com.tarvo.mrv.commands.main.ReportUnhandledErrorCommand";

/// A view from the view factory, as the framework's view type.
template <typename T>
std::shared_ptr<AbstractView> makeView(AppFactory& views) {
    return views.get<T>();
}

} // namespace

MainContext::MainContext()
    : AbstractContext(ContextConfigVo(true, true, true, true)) {}
MainContext::~MainContext() {
    // The runtime outlives the context: its later errors go to its own handler, not to a context that is gone. A
    // handler installed since (another context's) stays.
    if (errorHandler_) stage->resetUncaughtErrorHandler(*errorHandler_);
}

// The order of the steps is an order of dependencies: an object fetched with get() is injected
// with what the factories hold at that moment, so a mapping has to stand above the first get()
// that needs it. The context's own factory serves the commands, which is why it receives its
// mappings before the commands below are executed.
void MainContext::init() {
    AbstractContext::init();
    AppFactory& own = ownFactory();
    AppFactory& models = *modelFactory;
    AppFactory& contexts = *contextFactory;
    AppFactory& views = *viewFactory;
    // Created empty here and mapped only in mapValues(), where the module contexts and this
    // context's commands receive the same instance.
    communicatorVoPoolFactory_ = std::make_shared<AppFactory>();

    // Where relative asset paths lead: the application's folder, whatever the working directory, or storage.
    models.mapToValue(typeKey<std::string>(), Runtime::appFolder().string(), "applicationFolder");
    models.mapToValue(typeKey<std::string>(), stage->storageFolder().string(), "storageFolder");
    // Views bind the back key on the runtime's stage.
    views.mapToValue(typeKey<Runtime>(), Value::ref(*stage), "nativeStage");
    // The HTTP client is an optional injection. Without one no mapping is made here, so the
    // factories are left as they were configured.
    if (http) {
        models.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
        own.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
    }
    // The game socket's I/O belongs to the host, which polls it and outlives every socket.
    if (tcp) models.mapToValue(typeKey<TcpService>(), Value::ref(*tcp));
    // The one-second tick that every countdown follows runs on the runtime's frame clock.
    Timer::setGlobalClock(&stage->frameClock());
    for (AppFactory* f : {&models, &views, uiFactory.get(), &contexts, &own})
        f->mapObject<GlobalTimer>(Timer::globalPtr());
    // The runtime's frame clock, millisecond clock, timers and random source, for the models that count or draw.
    for (AppFactory* f : {&models, &contexts, &own, uiFactory.get()}) {
        // Value::ref maps the runtime's own objects without taking ownership. The factories
        // therefore rely on the runtime living longer than anything that was injected from them.
        f->mapToValue(typeKey<FrameClock>(), Value::ref(stage->frameClock()));
        f->mapToValue(typeKey<Clock>(), Value::ref(stage->clock()));
        f->mapToValue(typeKey<Random>(), Value::ref(stage->random()));
        f->mapToValue(typeKey<WallTimers>(), Value::ref(stage->timers()));
    }

    analytics_ = models.get<IGameAnalyticsService>();
    push_ = models.get<IOneSignalService>();
    // Mapped into the own factory before the two init commands run, since that is where the
    // commands get the services from.
    own.mapObject<IGameAnalyticsService>(analytics_);
    contexts.mapObject<IGameAnalyticsService>(analytics_);
    own.mapObject<IOneSignalService>(push_);
    executeCommand(classKey<InitGameAnalyticsServiceCommand>());
    executeCommand(classKey<InitOneSignalServiceCommand>());

    networkMonitor_ = models.get<INetworkMonitorModel>();
    // The split used through most of this class's mappings: one object goes out under its
    // Immutable interface to those that only read it, and under the full interface to contexts and
    // commands that change it. Both keys lead to the same instance, so a change made through one
    // is seen through the other.
    for (AppFactory* f : {&models, &views, uiFactory.get()})
        f->mapObject<INetworkMonitorModelImmutable>(networkMonitor_);
    contexts.mapObject<INetworkMonitorModel>(networkMonitor_);
    own.mapObject<INetworkMonitorModel>(networkMonitor_);
    // The online guard of the error report reads the read-only side.
    own.mapObject<INetworkMonitorModelImmutable>(networkMonitor_);
    addModel(networkMonitor_);

    appModel_ = models.get<IAppModel>();
    models.mapObject<IAppModelImmutable>(appModel_);

    // The holder stays uninjected until the resource loading has mapped what it loaded.
    models.autoInjectDependencies(false);
    mainResourceModel_ = models.get<IMainResourceModel>();
    // The switch belongs to the whole factory and not to a single get(), so it has to be on again
    // before the settings model and the others below are fetched, or they would come out
    // uninjected too.
    models.autoInjectDependencies(true);

    settingsModel_ = models.get<ISettingsModel>();
    pingModel_ = models.get<IPingModel>();
    permissionChecker_ = models.get<IPermissionCheckerModel>();
    for (AppFactory* f : {&models, uiFactory.get(), &contexts})
        f->mapObject<IPermissionCheckerModel>(permissionChecker_);

    addModel(appModel_);
    addModel(mainResourceModel_);
    addModel(settingsModel_);
    addModel(pingModel_);

    own.mapObject<IAppModel>(appModel_);
    own.mapObject<IAppModelImmutable>(appModel_);
    // The name is part of the key. The own factory holds two factories, two view containers and
    // several strings of equal type, and only the names tell them apart, so a changed name here
    // must be changed at the injection points as well.
    own.mapToValue(typeKey<AppFactory>(), Value::ref(*modelFactory), "modelFactory");
    own.mapToValue(typeKey<AppFactory>(), Value::ref(*uiFactory), "uiFactory");
    own.mapObject<IMainResourceModel>(mainResourceModel_);
    own.mapObject<ISettingsModel>(settingsModel_);
    own.mapObject<ISettingsModelImmutable>(settingsModel_);
    own.mapToValue(typeKey<std::string>(), *baseAssetsPath, "baseAssetsPath");
    own.mapToValue(typeKey<Runtime>(), Value::ref(*stage), "nativeStage");
    own.mapToValue(typeKey<ContextViewContainer>(), Value::ref(*gameViewContainer), "gameViewContainer");
    own.mapToValue(typeKey<ContextViewContainer>(), Value::ref(*lobbyViewContainer), "lobbyViewContainer");
    own.mapObject<IPingModel>(pingModel_);
    own.mapToValue(typeKey<std::string>(), *latestAssetsVersion, "latestAssetsVersion");
    own.mapToValue(typeKey<std::string>(), models.getInstance(typeKey<std::string>(), {}, "engineStaticBaseURL"),
                   "engineStaticBaseURL");
    own.mapObject<IPermissionCheckerModel>(permissionChecker_);
    own.mapToValue(typeKey<std::string>(), *privacyPolicyURL, "privacyPolicyURL");

    table_ = AbstractMessagesToCommandsMapping::build<MainContextMessagesToCommandsMapping>(*this);
    // The main layer's components, by the interfaces their views ask for.
    uiFactory->mapType<IPreloaderUI, PreloaderUI>();
    uiFactory->mapType<IFadeUI, FadeUI>();

    // The two handlers share the resource work: INITIALIZED builds the models and views of the
    // second stage, while SECOND_INJECTION gives the pool manager what has arrived since and fills
    // the particle and sound pools.
    addMessageListener(ResourcesModelMessage::INITIALIZED, this, &MainContext::mainResourcesModelInitialized);
    addMessageListener(MainResourceModelMessage::SECOND_INJECTION, this,
                       &MainContext::mainResourcesModelSecondInjection);

    // From here on uncaught errors arrive at onUncaughtError(). Until createViews() has set
    // alertModel_, that method has no alert to show and ends the application with exit code 1. The
    // returned id is kept because the destructor needs it to remove exactly this installation.
    errorHandler_ = stage->setUncaughtErrorHandler(
        [this](const std::string& message, const std::string& trace) { onUncaughtError(message, trace); });

    mainStateModel_ = models.get<IStateModel>();
    views.mapObject<IStateModelImmutable>(mainStateModel_, "mainStateModel");
    own.mapObject<IStateModel>(mainStateModel_);

    // Fetched and mapped now, but registered with addModel() only in createModels(), as are the
    // state model and the pool manager.
    gameItemsSpecModel_ = models.get<IGameItemsSpecModel>();
    for (AppFactory* f : {&models, &views, uiFactory.get()})
        f->mapObject<IGameItemsSpecModelImmutable>(gameItemsSpecModel_);
    contexts.mapObject<IGameItemsSpecModel>(gameItemsSpecModel_);
    own.mapObject<IGameItemsSpecModel>(gameItemsSpecModel_);

    preloaderModel_ = models.get<IPreloaderModel>();
    addModel(preloaderModel_);
    // Has to come before the preloader view is made, because the view is injected from this
    // factory while it is being created.
    views.mapObject<IPreloaderModelImmutable>(preloaderModel_);
    own.mapObject<IPreloaderModel>(preloaderModel_);
    models.mapObject<IPreloaderModel>(preloaderModel_);
    // Kept in a member, unlike the other main views, because fadeInComplete() hides it later.
    preloaderView_ = makeView<IPreloaderView>(views);
    addMainView(preloaderView_);

    poolManager_ = models.get<IPoolManagerModel>();
    own.mapObject<IPoolManagerModel>(poolManager_);

    addMessageListener(SettingsModelMessage::SHOW_VISUALS_CHANGED, this, &MainContext::showVisualsChanged);
    addMessageListener(PoolManagerModelMessage::MODELS_CREATED, this, &MainContext::createSocketProxyModel);
    addMessageListener(PoolManagerModelMessage::MODELS_CREATED, this, &MainContext::createIdleTimeoutView);
    addMessageListener(FadeViewMessage::FADE_IN_COMPLETE, this, &MainContext::fadeInComplete);
    addMessageListener(FadeViewMessage::FADE_OUT_COMPLETE, this, &MainContext::fadeOutComplete);
    // The path of a round through these handlers, for map id 7: appLevelChanged() sets the
    // preloader state, fadeOutComplete() starts the pooling of skins or the additional loading,
    // allUserSkinsCreated() adds the game context and lets it load its level, contextReady() shows
    // the game container, and fadeInComplete() hides the preloader and the lobby. Each handler
    // reads the map id or the state again, since either may have changed between two messages.
    addMessageListener(AppModelMessage::APP_MAP_CHANGED, this, &MainContext::appLevelChanged);
    addMessageListener(PoolManagerModelMessage::ALL_USER_SKINS_CREATED, this, &MainContext::allUserSkinsCreated);
    addMessageListener(ContextMessage::READY, this, &MainContext::contextReady);
    // The Listener objects are kept in a member of the context because the handlers for activation
    // and deactivation use its this pointer.
    runtimeListeners_.push_back(
        stage->events().on(events::Activate, [this](Event&) { executeCommand(classKey<ActivateCommand>()); }));
    runtimeListeners_.push_back(
        stage->events().on(events::Deactivate, [this](Event&) { executeCommand(classKey<DeactivateCommand>()); }));
    // The phone's back key steps back through the views that bind it; it never leaves the app by itself.
    runtimeListeners_.push_back(stage->events().on(events::KeyDown, [](Event& e) {
        if (auto* key = dynamic_cast<KeyboardEvent*>(&e); key && key->keyCode() == keys::Back) e.preventDefault();
    }));
    log(kOwner, "First stage done: waiting for the preloader's pictures");
}

void MainContext::dispose() {
    // Must be set before the base call. An error raised while the parts are being taken down would
    // otherwise find isDisposed() still false and try to show an alert.
    disposing_ = true;
    AbstractContext::dispose();
}

void MainContext::addMainView(std::shared_ptr<AbstractView> view) { addView(std::move(view)); }

void MainContext::mainResourcesModelInitialized() {
    AppFactory& models = *modelFactory;
    AppFactory& contexts = *contextFactory;
    AppFactory& own = ownFactory();
    log(kOwner, "Main resources are in: second stage");
    // An aliasing shared_ptr: it points at the list inside the resource model but shares ownership
    // of the model itself. Whoever holds the list keeps the whole holder alive, and the list is
    // never deleted on its own. Without a list the member stays null and mapValues() leaves the
    // mapping out.
    if (const CommandDataListVo* list = mainResourceModel_->commandDataListVo())
        commandDataListVo_ = std::shared_ptr<const CommandDataListVo>(mainResourceModel_, list);

    // Bundles and the asset manager are mapped by reference, so the resource model stays their
    // owner. These mappings come before createModels(), whose models may ask for them as they are
    // created.
    if (IClipBundle* skins = mainResourceModel_->assetsBundle())
        models.mapToValue(typeKey<IClipBundle>(), Value::ref(*skins), "interObjectsSkinsBundle");
    models.mapToValue(typeKey<JsonKind>(), mainResourceModel_->interObjectsPhysJson(), "interObjectsPhysJson");
    if (AssetManager* assets = mainResourceModel_->assetManager()) {
        models.mapToValue(typeKey<AssetManager>(), Value::ref(*assets), "assetManager");
        for (AppFactory* f : {viewFactory.get(), uiFactory.get(), &own})
            f->mapToValue(typeKey<AssetManager>(), Value::ref(*assets), "assetManager");
        // The audio views only read it: the read-only side is a key of its own.
        viewFactory->mapToValue(typeKey<const AssetManager>(), Value::ref<const AssetManager>(*assets), "assetManager");
    }
    contexts.mapToValue(typeKey<JsonKind>(), mainResourceModel_->interObjectsPhysJson(), "interObjectsPhysJson");
    // The pool manager was created in init(), before the skins, the physics data and the asset
    // manager were mapped. Injecting it again lets it pick them up, and this has to happen before
    // CreateCommonObjectsPoolsCommand runs below.
    models.injectDependencies(*poolManager_);

    // The four calls build on each other: createModels() fills the members that mapValues() hands
    // out, the offers are fetched with those mappings in place, and the views come last because
    // they are injected from all of them.
    createModels();
    mapValues();
    createSpecialOffers();
    createViews();

    // The commands run only now because they draw on the own factory, which mapValues() has just
    // completed, for example with the video limit model.
    executeCommand(classKey<LoadVideoLimitSnapshotCommand>());
    executeCommand(classKey<DisableTouchingForPresentationModeCommand>());
    executeCommand(classKey<CreateCommonObjectsPoolsCommand>());
    executeCommand(classKey<SetMaxChatUnitCountCommand>());
    executeCommand(classKey<SetMaxShortUserCountCommand>());
    // The parameter is the text "false" and not a JSON boolean, so the command has to compare it
    // as a string.
    if (appModel_->isDebugMode()) executeCommand(classKey<ShowOrHideVisualsCommand>(), Json{{"show", "false"}});
}

void MainContext::mainResourcesModelSecondInjection() {
    AppFactory& models = *modelFactory;
    // A null particle system adds no mapping; the injection and the two commands below run all the
    // same.
    if (SimLoaderShort* particles = mainResourceModel_->particleSystem()) {
        const TypeKey key = typeKey<SimLoaderShort>();
        // The loading maps the loader as an owned object; replacing that mapping by a reference would free it.
        if (!models.hasValueMappingForType(key, "particleSystem"))
            models.mapToValue(key, Value::ref(*particles), "particleSystem");
    }
    // Injected once more, now with the particle system mapped. It comes before the two commands so
    // that the pool manager they work with already has it.
    models.injectDependencies(*poolManager_);
    executeCommand(classKey<AddParticlesToPoolCommand>());
    executeCommand(classKey<LoadInGameSoundPacksToPoolCommand>());
}

// Fetches the models first and registers them with addModel() afterwards, so that a model's
// registration finds its siblings already created. Most mappings wait for mapValues(); a model
// needed by one fetched later in this method has to be mapped here, between the two.
void MainContext::createModels() {
    AppFactory& models = *modelFactory;
    AppFactory& own = ownFactory();
    latestResponse_ = models.get<ILatestJSONResponseModel>();
    selectedRoom_ = models.get<ILobbyRoomModel>();
    requestPrefix_ = models.get<ISocketRequestPrefixModel>();
    userModel_ = models.get<IUserModel>();
    httpModel_ = models.get<IHTTPCommunicatorModel>();
    // Its read-only side goes into the model factory at once instead of waiting for mapValues(),
    // so the models fetched after it can have it injected.
    gameServices_ = models.get<IGameServicesModel>();
    models.mapObject<IGameServicesModelImmutable>(gameServices_);
    // Always the local store, whatever the configuration maps.
    localSave_ = models.get<LocalCacheSaveModel>();
    social_ = models.get<ISocialModel>();
    videoLimit_ = models.get<IVideoLimitModel>();
    engineConfig_ = models.get<IEngineConfigModel>();
    adsConfig_ = models.get<IAdsConfigModel>();
    socialConfig_ = models.get<ISocialConfigModel>();
    paymentsConfig_ = models.get<IPaymentsConfigModel>();
    videoModel_ = models.get<IVideoModel>();
    chat_ = models.get<IChatModel>();
    dailyBonus_ = models.get<IDailyBonusModel>();
    // The resource model already owns the tour model, so shared_from_this() is used to join that
    // ownership; a new shared_ptr made from the raw pointer would delete the object a second time.
    // The call yields the Injectable base, hence the cast. Without a tour model wizard_ stays
    // null, and mapValues() skips its mappings.
    if (WizardModel* wizard = mainResourceModel_->wizardModel())
        wizard_ = std::static_pointer_cast<WizardModel>(std::shared_ptr<Injectable>(wizard->shared_from_this()));

    // The ads configuration decides whether an ads model is created at all. With ads disabled ads_
    // stays null and none of its mappings is made, neither here nor in mapValues(), so every use
    // of the member needs a null test.
    if (adsConfig_->enabled()) {
        ads_ = models.get<IAdsModel>();
        addModel(ads_);
        contextFactory->mapObject<IAdsModel>(ads_);
        own.mapObject<IAdsModel>(ads_);
    }
    addModel(poolManager_);
    addModel(gameItemsSpecModel_);
    addModel(latestResponse_);
    addModel(selectedRoom_);
    addModel(requestPrefix_);
    addModel(userModel_);
    addModel(videoLimit_);
    addModel(httpModel_);
    addModel(adsConfig_);
    addModel(socialConfig_);
    addModel(paymentsConfig_);
    addModel(mainStateModel_);
    addModel(social_);
    addModel(gameServices_);
    addModel(localSave_);
    addModel(videoModel_);
    addModel(chat_);
    addModel(dailyBonus_);
}

// Only distributes what exists already, which is why it must follow createModels(): a member still
// null at this point would be mapped as null. A new model usually needs a line in several of the
// blocks below, one for each factory whose objects ask for it.
void MainContext::mapValues() {
    AppFactory& models = *modelFactory;
    AppFactory& contexts = *contextFactory;
    AppFactory& own = ownFactory();
    AppFactory& ui = *uiFactory;
    AppFactory& views = *viewFactory;
    // Joins the resource model's ownership in the same way as the tour model does in
    // createModels(). If there is no locale model, each locale mapping in this method is left out.
    std::shared_ptr<LocaleModel> locale;
    if (LocaleModel* l = mainResourceModel_->localeModel())
        locale = std::static_pointer_cast<LocaleModel>(std::shared_ptr<Injectable>(l->shared_from_this()));
    Value staticBase = models.getInstance(typeKey<std::string>(), {}, "engineStaticBaseURL");
    IClipBundle* skins = mainResourceModel_->assetsBundle();
    IClipBundle* uiBundle = mainResourceModel_->uiBundle();

    models.mapObject<ISettingsModelImmutable>(settingsModel_);
    models.mapObject<IPaymentsConfigModel>(paymentsConfig_);
    if (commandDataListVo_) models.mapObject<const CommandDataListVo>(commandDataListVo_);
    models.mapObject<IChatModelImmutable>(chat_);
    if (locale) models.mapObject<ILocaleModelImmutable>(locale);
    // The name keeps the local store apart from an unnamed ISaveModel mapping, so both can exist
    // in one factory and a model chooses by the name it asks for.
    models.mapObject<ISaveModel>(localSave_, "localSaveModel");

    ui.mapObject<IGameServicesModelImmutable>(gameServices_);
    // The components receive the full social interface and not a read-only one, unlike most models
    // in this block. The ads model further down is handed out in the same way.
    ui.mapObject<ISocialModel>(social_);
    ui.mapObject<IEngineConfigModelImmutable>(engineConfig_);
    ui.mapObject<ISocialConfigModelImmutable>(socialConfig_);
    ui.mapObject<IAdsConfigModelImmutable>(adsConfig_);
    ui.mapObject<IPaymentsConfigModelImmutable>(paymentsConfig_);
    ui.mapObject<IAppModelImmutable>(appModel_);
    ui.mapObject<ISettingsModelImmutable>(settingsModel_);
    if (skins) ui.mapToValue(typeKey<IClipBundle>(), Value::ref(*skins), "interObjectsSkinsBundle");
    if (uiBundle) ui.mapToValue(typeKey<IClipBundle>(), Value::ref(*uiBundle), "uiBundle");
    if (locale) ui.mapObject<ILocaleModelImmutable>(locale);
    ui.mapObject<IUserModelImmutable>(userModel_);
    ui.mapObject<ILobbyRoomModelImmutable>(selectedRoom_);
    ui.mapObject<IVideoLimitModelImmutable>(videoLimit_);
    ui.mapObject<IHTTPCommunicatorModelImmutable>(httpModel_);
    // The texture-name table of the theme: screens build picture keys from item names.
    if (models.hasValueMappingForType(typeKey<const TexturesNames>()))
        ui.mapToValue(typeKey<const TexturesNames>(), models.getInstance(typeKey<const TexturesNames>()));

    views.mapObject<IGameServicesModelImmutable>(gameServices_);
    views.mapObject<IPaymentsConfigModelImmutable>(paymentsConfig_);
    views.mapObject<IEngineConfigModelImmutable>(engineConfig_);
    views.mapObject<ISocialConfigModelImmutable>(socialConfig_);
    views.mapObject<IAdsConfigModelImmutable>(adsConfig_);
    views.mapObject<IAppModelImmutable>(appModel_);
    views.mapObject<ISettingsModelImmutable>(settingsModel_);
    if (skins) views.mapToValue(typeKey<IClipBundle>(), Value::ref(*skins), "interObjectsSkinsBundle");
    if (uiBundle) views.mapToValue(typeKey<IClipBundle>(), Value::ref(*uiBundle), "uiBundle");
    if (locale) views.mapObject<ILocaleModelImmutable>(locale);
    views.mapObject<IUserModelImmutable>(userModel_);
    views.mapObject<ILobbyRoomModelImmutable>(selectedRoom_);
    views.mapObject<IVideoModelImmutable>(videoModel_);
    views.mapObject<IHTTPCommunicatorModelImmutable>(httpModel_);
    views.mapToValue(typeKey<std::string>(), staticBase, "engineStaticBaseURL");
    if (ads_) {
        views.mapObject<IAdsModel>(ads_);
        ui.mapObject<IAdsModel>(ads_);
    }

    // The module contexts get the changeable interfaces, since their commands work on the same
    // application-wide instances as the commands of this context.
    if (locale) contexts.mapObject<ILocaleModel>(locale);
    contexts.mapObject<IHTTPCommunicatorModel>(httpModel_);
    contexts.mapObject<ISaveModel>(localSave_, "localSaveModel");
    contexts.mapObject<IGameServicesModel>(gameServices_);
    contexts.mapObject<ISocialModel>(social_);
    contexts.mapObject<IEngineConfigModel>(engineConfig_);
    contexts.mapObject<ISocialConfigModel>(socialConfig_);
    contexts.mapObject<ISettingsModel>(settingsModel_);
    contexts.mapObject<IAppModel>(appModel_);
    contexts.mapObject<IAppFactory>(communicatorVoPoolFactory_, "communicatorVoPoolFactory");
    contexts.mapObject<IUserModel>(userModel_);
    contexts.mapObject<ISocketRequestPrefixModel>(requestPrefix_);
    contexts.mapObject<ILobbyRoomModel>(selectedRoom_);
    contexts.mapObject<ILatestJSONResponseModel>(latestResponse_);
    contexts.mapObject<IVideoLimitModel>(videoLimit_);
    contexts.mapObject<IVideoModel>(videoModel_);
    contexts.mapObject<IPingModel>(pingModel_);
    contexts.mapObject<IPaymentsConfigModel>(paymentsConfig_);
    // The exception among these mappings: a module context can read the main state but gets no
    // interface to change it. It reports READY instead, and the changeable side was mapped into
    // the own factory in init().
    contexts.mapObject<IStateModelImmutable>(mainStateModel_);
    contexts.mapToValue(typeKey<std::string>(), staticBase, "engineStaticBaseURL");

    own.mapObject<IHTTPCommunicatorModel>(httpModel_);
    own.mapObject<IUserModel>(userModel_);
    // Both sides, as the module contexts have them: the console's user commands read it.
    own.mapObject<IUserModelImmutable>(userModel_);
    own.mapObject<ISaveModel>(localSave_, "localSaveModel");
    own.mapObject<IGameServicesModel>(gameServices_);
    own.mapObject<IAppModel>(appModel_);
    own.mapObject<IPaymentsConfigModel>(paymentsConfig_);
    if (commandDataListVo_) own.mapObject<const CommandDataListVo>(commandDataListVo_);
    if (locale) {
        own.mapObject<ILocaleModel>(locale);
        own.mapObject<ILocaleModelImmutable>(locale);
    }
    own.mapObject<IAppFactory>(communicatorVoPoolFactory_, "communicatorVoPoolFactory");
    own.mapObject<ILatestJSONResponseModel>(latestResponse_);
    own.mapObject<IVideoLimitModel>(videoLimit_);
    own.mapObject<IVideoLimitModelImmutable>(videoLimit_);
    own.mapObject<IVideoModel>(videoModel_);
    own.mapObject<ISocialConfigModel>(socialConfig_);
    own.mapObject<ILobbyRoomModel>(selectedRoom_);
    own.mapObject<ISocialModel>(social_);

    // Chat, daily bonus, tour and offers: app-wide, read by the lobby's screens, changed by its commands.
    views.mapObject<IChatModelImmutable>(chat_);
    ui.mapObject<IChatModelImmutable>(chat_);
    contexts.mapObject<IChatModel>(chat_);
    own.mapObject<IChatModel>(chat_);
    views.mapObject<IDailyBonusModelImmutable>(dailyBonus_);
    ui.mapObject<IDailyBonusModelImmutable>(dailyBonus_);
    contexts.mapObject<IDailyBonusModel>(dailyBonus_);
    own.mapObject<IDailyBonusModel>(dailyBonus_);
    if (wizard_) {
        views.mapObject<IWizardModelImmutable>(wizard_);
        ui.mapObject<IWizardModelImmutable>(wizard_);
        contexts.mapObject<IWizardModel>(wizard_);
        own.mapObject<IWizardModel>(wizard_);
    }
}

void MainContext::createSpecialOffers() {
    // Fetched after mapValues(), so that the mappings made there are available to it, and before
    // createViews(), whose views may ask for the list.
    specialOffers_ = modelFactory->get<ISpecialOfferListModel>();
    viewFactory->mapObject<ISpecialOfferListModelImmutable>(specialOffers_);
    uiFactory->mapObject<ISpecialOfferListModelImmutable>(specialOffers_);
    contextFactory->mapObject<ISpecialOfferListModel>(specialOffers_);
    ownFactory().mapObject<ISpecialOfferListModel>(specialOffers_);
    addModel(specialOffers_);
}

void MainContext::createViews() {
    AppFactory& views = *viewFactory;
    // Mapped before the alert view is made, which is injected from the view factory. A non-null
    // alertModel_ is also one of the signs by which onUncaughtError() knows that an alert can be
    // shown.
    alertModel_ = modelFactory->get<IAlertModel>();
    addModel(alertModel_);
    views.mapObject<IAlertModelImmutable>(alertModel_);
    contextFactory->mapObject<IAlertModel>(alertModel_);
    ownFactory().mapObject<IAlertModel>(alertModel_);
    addMainView(makeView<IAlertView>(views));

    auto fade = makeView<IMainFadeView>(views);
    auto disabler = makeView<IDisablerView>(views);
    auto video = makeView<IVideoView>(views);
    auto system = makeView<ISystemView>(views);
    addMainView(disabler);
    addMainView(fade);
    addMainView(video);
    addMainView(system);
    // The controller is created only in presentation mode; otherwise it is not even fetched from
    // the factory.
    if (appModel_->isPresentationMode()) addView(views.get<IPresentationControllerView>());
}

void MainContext::createSocketProxyModel() {
    // Without the optional TCP service socketModel_ stays null and no socket interface is mapped
    // by this method, so whatever depends on one has to cope with its absence.
    if (!tcp) {
        log(kOwner, "No game socket service: the app runs without a socket communicator");
        return;
    }
    // The mrv:: qualifier is required. Inside this class the plain name finds the member function,
    // which takes no argument, and hides the free function of the same name.
    socketModel_ = mrv::createSocketProxyModel(*modelFactory);
    viewFactory->mapObject<ISocketCommunicatorModelImmutable>(socketModel_);
    contextFactory->mapObject<ISocketCommunicatorModel>(socketModel_);
    ownFactory().mapObject<ISocketCommunicatorModel>(socketModel_);
    addModel(socketModel_);
}

void MainContext::createIdleTimeoutView() { addView(viewFactory->get<IIdleTimeoutView>()); }

// A map id of 0 means that no map is selected. Going from 0 to 7 only enters the preloader state
// here, and the rest follows from the fade messages. Going back from 7 to 0 creates the lobby if
// there is none yet; otherwise the existing one is used again.
void MainContext::appLevelChanged() {
    if (appModel_->currentMapId() != 0) {
        executeCommand(classKey<SetPreloaderStateCommand>());
        return;
    }
    if (!lobbyContext_) {
        createLobbyContext();
        return;
    }
    // The existing lobby has nothing left to load and would not report by itself, so READY is sent
    // on its behalf and sets off the same handling as after its first start.
    lobbyContext_->dispatchMessage(ContextMessage::READY, {}, true);
}

void MainContext::createLobbyContext() {
    // The lobby's class is entered by its own feature; until it is, the app stays on the loading screen.
    TypeKey lobby = ClassRegistry::instance().findByName("com.tarvo.mrv.contexts.lobby.LobbyContext");
    if (!lobby) {
        // As long as lobbyContext_ is null, each change to map 0 leads here again. The flag limits
        // the log to one line.
        if (!noLobbyLogged_) log(kOwner, "No lobby context is mapped: the app stays without a lobby");
        noLobbyLogged_ = true;
        return;
    }
    // A mapping that is already present wins over the registered class, so a configuration can
    // supply its own lobby.
    if (!contextFactory->hasTypeMappingForType(classKey<ILobbyContext>()))
        contextFactory->mapToType(classKey<ILobbyContext>(), lobby);
    // The unnamed IAppFactory mapping is how the context is given a factory of its own.
    // createGameContext() overwrites the same mapping with its factory, so the new factory must be
    // mapped directly before the get() that is meant to receive it.
    lobbyFactory_ = std::make_shared<AppFactory>();
    contextFactory->mapObject<IAppFactory>(lobbyFactory_);
    lobbyContext_ = contextFactory->get<ILobbyContext>();
    log(kOwner, "Lobby context created");
    addModel(lobbyContext_);
}

void MainContext::createGameContext() {
    TypeKey game = ClassRegistry::instance().findByName("com.tarvo.mrv.contexts.game.GameContext");
    if (!game) {
        log(kOwner, "No game context is mapped: the map cannot be played");
        return;
    }
    if (!contextFactory->hasTypeMappingForType(classKey<IGameContext>()))
        contextFactory->mapToType(classKey<IGameContext>(), game);
    gameFactory_ = std::make_shared<AppFactory>();
    contextFactory->mapObject<IAppFactory>(gameFactory_);
    // Only created here, not added as the lobby is: allUserSkinsCreated() adds it for every round
    // and fadeInComplete() removes it again.
    gameContext_ = contextFactory->get<IGameContext>();
}

void MainContext::allUserSkinsCreated() {
    // Back in the lobby while the round's resources were loading (a disconnection): there is no round to start.
    if (appModel_->currentMapId() == 0) {
        log(kOwner, "The fighters' skins are ready, but no map is selected any more: no round starts");
        return;
    }
    if (!gameContext_) createGameContext();
    // createGameContext() leaves the member null when no game class is registered, hence the
    // second test.
    if (!gameContext_) return;
    // The context is still added when a new round follows without a stop in the lobby. It is
    // removed and added again for the new round, and its container is hidden, because
    // contextReady() shows a container only if it is not shown yet.
    if (containsModel(*gameContext_)) {
        removeModel(*gameContext_);
        gameViewContainer->hide();
    }
    addModel(gameContext_);
    // Called after addModel(), so that the context is already part of this one when its loading
    // starts to send messages.
    gameContext_->loadLevelResources();
}

void MainContext::contextReady() {
    // READY comes from the lobby as well. With map id 0 it is ignored here, because the lobby's
    // container is shown by fadeInComplete().
    if (appModel_->currentMapId() != 0 && !gameViewContainer->isShown()) gameViewContainer->show();
}

void MainContext::fadeInComplete() {
    // States are compared by the address of their MainState object, so only the shared PRELOADER
    // object counts as equal.
    if (mainStateModel_->currentState() != &MainState::PRELOADER && preloaderView_) {
        if (auto* view = dynamic_cast<AbstractAppView*>(preloaderView_.get())) view->hide();
    }
    if (appModel_->currentMapId() == 0 && !lobbyViewContainer->isShown()) {
        lobbyViewContainer->show();
        // The context leaves the tree but stays in gameContext_, so the next round adds the same
        // instance again instead of creating one.
        if (gameContext_ && containsModel(*gameContext_)) removeModel(*gameContext_);
        gameViewContainer->hide();
    }
    // The opposite direction: once a map is selected the lobby is hidden here, while the game
    // container has its own path through contextReady().
    if (appModel_->currentMapId() != 0 && lobbyViewContainer->isShown()) lobbyViewContainer->hide();
}

void MainContext::fadeOutComplete() {
    // Fades also end in other states, and those must not start any loading.
    if (mainStateModel_->currentState() != &MainState::PRELOADER) return;
    if (mainResourceModel_->allDependenciesInjected())
        executeCommand(classKey<AddUserSkinsToPoolCommand>());
    else
        executeCommand(classKey<LoadAdditionalMainResourcesCommand>());
}

// With the visuals off the stage is hidden and the frame rate drops from 60 to 30. The application
// itself keeps running, so whatever follows the frame clock then advances in steps twice as long.
void MainContext::showVisualsChanged() {
    const bool show = settingsModel_->showVisuals();
    stage->setFrameRate(show ? 60 : 30);
    stage->stage().setVisible(show);
}

void MainContext::onUncaughtError(const std::string& message, const std::string& trace) {
    // Logged before the checks, so that errors which are not handled further still leave a trace.
    log(kOwner, "Uncaught error: {}\n{}", message, trace);
    // A context being disposed or disposed (the game shutting down) has no table left to show or report the error
    // with.
    if (disposing_ || isDisposed()) return;
    // Only the first uncaught error is handled; the app runs on after it, and later ones are only logged.
    if (uncaughtErrorHandled_) return;
    // Set before the handling starts: an error raised while the alert is being built or shown
    // would otherwise come back in here and start another one.
    uncaughtErrorHandled_ = true;
    // Before the second stage there are no texts or alerts to show the error with, and no user to report it for.
    if (!alertModel_ || !mainResourceModel_ || !mainResourceModel_->localeModel()) {
        log(kOwner, "The start-up failed before the main resources were in; exiting.");
        stage->quit(1);
        return;
    }
    TypeKey exitCommand = ClassRegistry::instance().findByName(kExitGameCommand);
    // Two independent choices. Presentation mode leaves the application without an alert;
    // otherwise the alert appears only if reporting is off, which is the default. The report below
    // depends on reportException alone, so in presentation mode with reporting on, the exit is
    // requested first and the report command is executed after it.
    if (appModel_->isPresentationMode()) {
        if (exitCommand)
            executeCommand(exitCommand);
        else
            stage->quit(1);
    } else if (!*reportException) {
        const LocaleModel& locale = *mainResourceModel_->localeModel();
        AlertVoBuilder b;
        b.title = locale.get("alert_common_error_title");
        b.text = message + "\n" + trace;
        b.okLabel = locale.get("alert_common_ok");
        b.smallText = true;
        b.commandMapper = this;
        // The OK button ends the application either way, through the exit command or by quitting
        // with code 1. The lambda captures the runtime and not this context, which the runtime
        // outlives.
        if (exitCommand)
            b.okCommand = exitCommand;
        else
            b.okFunc = [runtime = stage.get()] { runtime->quit(1); };
        executeCommand(classKey<ShowAlertCommand>(), ShowAlertCommand::data(b.build()));
        // Only the stack trace goes to the clipboard; the message is in the alert and the log.
        stage->setClipboard(trace);
    }
    if (*reportException) {
        if (TypeKey report = ClassRegistry::instance().findByName(kReportCommand)) {
            // The guard ties the report to being online. The list is a local passed by address, so
            // it is valid only for the duration of this call.
            const TypeList online{classKey<AppIsOnlineGuards>()};
            executeCommand(report, Json{{"stackTrace", trace}}, &online);
        }
    }
}

} // namespace mrv
