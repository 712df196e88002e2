/*
 * Runs one map from entry to exit: it owns the world, room, user, console and cinematic models and
 * the views over them, which are made once in init and reused for later maps. Entering maps the
 * first commands; loadLevelResources fetches the level files or reuses them, requestRoomData asks
 * for the room, and the filled room leads to buildWorld. Setting the current map id to 0 ends
 * play, and removedFromHierarchy then empties the models. The flags running_ and building_ keep a
 * second room answer from building twice. Commands, views and level extensions are served by
 * separate factories, so each gets its own selection of objects.
 */
#include "game/contexts/game/GameContext.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/views/manipulators/DesktopInputViews.hpp"
#include "game/views/manipulators/JoystickViews.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/achievementObservers/AchievementObservers.hpp"
#include "game/bots/BotManipulatorView.hpp"
#include "game/commands/common/AdsCommands.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/game/LoadGameResourcesCommand.hpp"
#include "game/commands/game/initializers/WorldBuildCommands.hpp"
#include "game/commands/game/interactive/AbstractDelayedCommand.hpp"
#include "game/commands/game/interactive/HandleInteractiveObjectEventCommand.hpp"
#include "game/commands/game/map/MapScriptCommands.hpp"
#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/commands/main/LifecycleCommands.hpp"
#include "game/contexts/game/GameContextMessagesToCommandsMapping.hpp"
#include "game/enums/ClientTrustedAchievement.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsDataVo.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/manipulators/PlayerControlViews.hpp"
#include "game/views/mediators/audio/GameAudioView.hpp"
#include "game/views/mediators/debug/PhysDebugView.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/mediators/map/MapEffectsView.hpp"
#include "game/views/mediators/map/MapInteractiveBodiesView.hpp"
#include "game/views/mediators/map/MapItemsView.hpp"
#include "game/views/mediators/map/MapRagDollsView.hpp"
#include "game/views/mediators/map/MapUIView.hpp"
#include "game/views/mediators/map/MapUsersView.hpp"
#include "game/views/mediators/world/CinematicView.hpp"
#include "game/views/mediators/world/MapTerrainView.hpp"
#include "game/views/mediators/world/WorldView.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

namespace {
constexpr const char* kOwner = "GameContext";
/// The world's gravity when no pool supplies the world (y grows downwards).
constexpr double kGravityY = 980;
} // namespace

GameContext::GameContext() = default;
GameContext::~GameContext() = default;

// The order matters. The module's values come first because models and commands are made with
// them; the models come before the views, which are given their read-only sides; and the extension
// factory must exist before the containers and views are created, since both steps write into it.
void GameContext::init() {
    IGameContext::init();
    AppFactory& own = ownFactory();
    mapModuleValues();
    // Mapped under a name because the level's own physics JSON is later mapped with the same type
    // key; the name is what tells the two apart.
    own.mapToValue(typeKey<JsonKind>(), *interObjectsPhysJson, "interObjectsPhysJson");
    // Just the table object is made here, without rows. They are added in stages, on entering and
    // while the world is built, and cleared again when the map is left.
    messagesToCommandsMapping_ = GameContextMessagesToCommandsMapping::create(*this);
    own.mapType<IClipBundle, TimelineClipBundle>();
    createModels();

    // Level extensions get a factory of their own, filled by hand, so what they can be given is
    // decided here and in the two create methods. Models go in by their immutable interfaces: an
    // extension may read them, but changes have to go through other means.
    mapExtensionFactory_ = std::make_shared<AppFactory>();
    createDisplayContainers();
    createViews();
    AppFactory& ext = *mapExtensionFactory_;
    ext.mapObject<IWorldRoomModelImmutable>(worldRoomModel_);
    ext.mapObject<IWorldPhysicsModelImmutable>(worldPhysicsModel_);
    ext.mapObject<IMapConsoleModelImmutable>(mapConsoleModel_);
    ext.mapObject<IUserListModelImmutable>(userListModel_);
    ext.mapObject<ICinematicModelImmutable>(cinematicModel_);
    ext.mapToValue(typeKey<IUserModelImmutable>(), Value::ref<IUserModelImmutable>(*userModel));
    ext.mapToValue(typeKey<const LocaleModel>(), Value::ref<const LocaleModel>(*localeModel));
    if (settingsModel)
        ext.mapToValue(typeKey<ISettingsModelImmutable>(), Value::ref<ISettingsModelImmutable>(*settingsModel));
    if (uiFactory)
        ext.mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*uiFactory), "uiFactory");
    // The mapping is tested before the instance is asked for, so without a clock the extension
    // factory simply gets none.
    if (own.hasValueMappingForType(typeKey<Clock>()))
        ext.mapToValue(typeKey<Clock>(), own.getInstance(typeKey<Clock>()));
    // The stage's frame clock is preferred and the mapped one is the fallback. Both choices agree
    // with mapModuleValues, which has already given the context the stage's clock where there is a
    // stage.
    if (nativeStage)
        ext.mapToValue(typeKey<FrameClock>(), Value::ref(nativeStage->frameClock()));
    else if (own.hasValueMappingForType(typeKey<FrameClock>()))
        ext.mapToValue(typeKey<FrameClock>(), own.getInstance(typeKey<FrameClock>()));

    // Listened on the models themselves: they fire while the context is out of the hierarchy too.
    appModel->addMessageListener(AppModelMessage::APP_MAP_CHANGED, this, &GameContext::appMapChanged);
    // These four are listened for on the context itself, to which the sending models are added.
    // Together they carry the entry on: files in, room filled, round started, players joining.
    addMessageListener(ResourcesModelMessage::INITIALIZED, this, &GameContext::levelFilesIn);
    addMessageListener(WorldRoomModelMessage::POPULATED, this, &GameContext::roomPopulated);
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &GameContext::roundStateChanged);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED, this, &GameContext::playerAdded);
    // The setting can be changed in the lobby as well, so this listener sits on the model beside
    // the map listener above.
    settingsModel->addMessageListener(SettingsModelMessage::ALTERNATIVE_CONTROLS_CHANGED, this,
                                      &GameContext::alternativeControlsChanged);
}

// Must run before createModels, which passes the clocks and the random source found here on to the
// view factory.
void GameContext::mapModuleValues() {
    // Beyond what the module base hands down: the clocks, the random source and the event thread the world,
    // the rooms and the loaders run on, the runtime, and the factory as its read-only side.
    AppFactory& own = ownFactory();
    own.mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*modelFactory), "modelFactory");
    own.mapToValue(typeKey<IAppModelImmutable>(), Value::ref<IAppModelImmutable>(*appModel));
    // The stage is optional. Without one no Runtime is mapped, and the frame clock has to come
    // from the model factory in the loop below.
    if (nativeStage) {
        own.mapToValue(typeKey<Runtime>(), Value::ref(*nativeStage), "nativeStage");
        own.mapToValue(typeKey<FrameClock>(), Value::ref(nativeStage->frameClock()));
    }
    // A value the context already holds wins. With a stage, for instance, FrameClock was mapped
    // just above and is skipped here, while Clock, Random and TaskQueue are taken over if the
    // model factory has them. An empty value is not mapped, so later checks for a mapping stay
    // meaningful.
    for (TypeKey key : {typeKey<Clock>(), typeKey<Random>(), typeKey<FrameClock>(), typeKey<TaskQueue>()}) {
        Value v = modelFactory->hasValueMappingForType(key) ? modelFactory->getInstance(key) : Value();
        if (v.isObject() && !own.hasValueMappingForType(key)) own.mapToValue(key, v);
    }
}

// Needs the extension factory to exist, and must come before createViews so that the views can be
// given these containers by name.
void GameContext::createDisplayContainers() {
    // The world's layers; none takes touches. The terrain view stacks them in the world container.
    worldContainer_ = std::make_shared<DisplayObjectContainer>();
    mapObjectsContainer_ = std::make_shared<DisplayObjectContainer>();
    mapItemsContainer_ = std::make_shared<DisplayObjectContainer>();
    effectsContainer_ = std::make_shared<DisplayObjectContainer>();
    // The table holds the addresses of the members, not copies, so that the loop can recognise the
    // map items' container by comparing pointers.
    const std::pair<const char*, std::shared_ptr<DisplayObjectContainer>*> named[] = {
        {"worldContainer", &worldContainer_},
        {"mapObjectsContainer", &mapObjectsContainer_},
        {"mapItemsContainer", &mapItemsContainer_},
        {"effectsContainer", &effectsContainer_}};
    // All four become untouchable and go to the view factory under their names; three of them also
    // go to the extensions.
    for (const auto& [name, container] : named) {
        (*container)->setTouchable(false);
        viewFactory->mapObject<DisplayObjectContainer>(*container, name);
        // The extensions place things in world coordinates, but never among the map items.
        if (container != &mapItemsContainer_) mapExtensionFactory_->mapObject<DisplayObjectContainer>(*container, name);
    }
    // The game layer every game view draws into, as the view factory holds it.
    ContextViewContainer* layer = gameViewContainer.get();
    // The context's own container is used if it was given one, otherwise the one mapped in the
    // view factory. If neither exists, the extensions get no gameViewContainer and the rest goes
    // on.
    if (!layer && viewFactory->hasValueMappingForType(typeKey<ContextViewContainer>(), "gameViewContainer"))
        layer = viewFactory->getInstance(typeKey<ContextViewContainer>(), {}, "gameViewContainer")
                    .get<ContextViewContainer>()
                    .get();
    if (layer)
        mapExtensionFactory_->mapObject<DisplayObjectContainer>(
            std::static_pointer_cast<DisplayObjectContainer>(layer->canvasPtr()), "gameViewContainer");
}

// The order in which views are added is the order in which they are drawn and hear messages, so
// moving a line changes both. From the bottom up it runs: world driver, map layers, input, round
// panels, HUD, cinematic bars.
void GameContext::createViews() {
    AppFactory& views = *viewFactory;
    // The world view is kept because buildWorld starts it once the bodies exist; here it is merely
    // created and added.
    worldView_ = views.get<IWorldView>();
    addView(worldView_);
    // Player control. The bot controllers and their AIs run on the frame clock and draw from the random source.
    for (TypeKey key : {typeKey<FrameClock>(), typeKey<Random>()}) {
        // createModels has already handed these two over where the context had them mapped, so
        // this fills in just what is still missing and replaces nothing.
        if (Value v = ownFactory().getInstance(key); v.isObject() && !views.hasValueMappingForType(key))
            views.mapToValue(key, v);
    }
    // The view factory is mapped into itself, so that something it makes can be given the factory
    // and ask it for further views.
    views.mapToValue(typeKey<AppFactory>(), Value::ref(views), "viewFactory");
    if (gameViewContainer && !views.hasValueMappingForType(typeKey<ContextViewContainer>(), "gameViewContainer"))
        views.mapToValue(typeKey<ContextViewContainer>(), Value::ref(*gameViewContainer), "gameViewContainer");
    // The four switches decide which kinds of input exist at all, for example keyboard and mouse
    // on one device and the two joysticks on another. They are read once here, so changing them
    // later has no effect on these controls.
    playerControls_ = std::make_unique<PlayerControlViews>(
        views, PlayerControlViews::Switches{*useKeyboardInput, *useMouseInput, *useMovementJoystickInput,
                                            *useAimingJoystickInput});
    // Each input view that exists, by its own type, for the level extensions.
    for (const auto& view : playerControls_->inputViews()) {
        // The first matching type wins. The attack joystick is tried before the plain one, so a
        // view that fits both is mapped as the attack joystick and does not take the movement
        // stick's place.
        if (auto keyboard = std::dynamic_pointer_cast<KeyboardView>(view))
            mapExtensionFactory_->mapObject<KeyboardView>(keyboard);
        else if (auto mouse = std::dynamic_pointer_cast<MouseView>(view))
            mapExtensionFactory_->mapObject<MouseView>(mouse);
        else if (auto aim = std::dynamic_pointer_cast<AttackJoystickView>(view))
            mapExtensionFactory_->mapObject<AttackJoystickView>(aim);
        else if (auto move = std::dynamic_pointer_cast<JoystickView>(view))
            mapExtensionFactory_->mapObject<JoystickView>(move);
    }
    // The input views right after the world driver: they hear each frame's beat before the map layers.
    playerControls_->addTo(*this, settingsModel && settingsModel->alternativeControls());
    // From here on the map layers are added one above the other: terrain, items, effects, users,
    // interactive bodies, ragdolls, map UI. Views needed again after init are kept in members; the
    // others live on in the context's view list.
    mapTerrainView_ = views.get<MapTerrainView>();
    addView(mapTerrainView_);
    const auto mapItemsView = views.get<MapItemsView>();
    addView(mapItemsView);
    const auto mapEffectsView = views.get<MapEffectsView>();
    addView(mapEffectsView);
    mapUsersView_ = views.get<MapUsersView>();
    addView(mapUsersView_);
    mapInteractiveBodiesView_ = views.get<MapInteractiveBodiesView>();
    addView(mapInteractiveBodiesView_);
    mapRagDollsView_ = views.get<MapRagDollsView>();
    addView(mapRagDollsView_);
    addView(views.get<MapUIView>());
    // Input lies above the map, below the round panels and the HUD that follow.
    playerControls_->moveToLayerTop();
    // The round panels before the HUD: they hear every forwarded message first and lie below it.
    roundInfoView_ = views.get<IRoundInfoView>();
    addView(roundInfoView_);
    // The HUD over the world: after the round panels, so that it is drawn above them and hears the context's
    // messages after them.
    inGameUIView_ = views.get<IInGameUIView>();
    addView(inGameUIView_);
    // In debug mode audioView_ stays null, which is why startMusic tests it before playing.
    if (!appModel->isDebugMode()) {
        // The level extensions play their own sounds through it; in debug mode they are silent.
        audioView_ = views.get<GameAudioView>();
        addView(audioView_);
        mapExtensionFactory_->mapObject<GameAudioView>(audioView_);
    }
    // Last, so that its letterbox bars lie over the HUD and the round panels.
    cinematicView_ = views.get<CinematicView>();
    addView(cinematicView_);
    // What a level extension may be given of the views.
    AppFactory& ext = *mapExtensionFactory_;
    // Done last because the views must exist first. Like the models, they are offered by
    // interface, so an extension does not depend on the concrete classes.
    ext.mapObject<IWorldView>(worldView_);
    ext.mapObject<IMapTerrainView>(mapTerrainView_);
    ext.mapObject<IMapItemsView>(mapItemsView);
    ext.mapObject<IMapEffectsView>(mapEffectsView);
    ext.mapObject<IMapUsersView>(mapUsersView_);
    ext.mapObject<IMapInteractiveBodiesView>(mapInteractiveBodiesView_);
    ext.mapObject<IMapRagDollsView>(mapRagDollsView_);
    ext.mapObject<IRoundInfoView>(roundInfoView_);
    ext.mapObject<IInGameUIView>(inGameUIView_);
    ext.mapObject<ICinematicView>(cinematicView_);
    // Registered only now that the player controls exist, since the handler takes a bot's
    // controller away from them.
    addMessageListener(WorldPhysicsModelMessage::PLAYER_REMOVED, this, &GameContext::playerRemoved);
}

void GameContext::createPhysicsDebugView() { addView(viewFactory->get<IPhysDebugView>()); }

// Works from the body the physics model remembers as removed last, so it has to run while that is
// still the one just removed. The id is passed on whether or not it belonged to a bot.
void GameContext::playerRemoved() {
    const auto body = worldPhysicsModel_->latestPlayerRemoved();
    if (body && playerControls_) playerControls_->removeBot(*this, body->userId());
}

// Applies a change while the controls exist. A change made in the lobby also reaches the next map,
// because addedToHierarchy passes the current setting again.
void GameContext::alternativeControlsChanged() {
    if (playerControls_) playerControls_->setAlternativeControls(settingsModel->alternativeControls());
}

// Creates or fetches the models, adds them to the context and then offers them to each factory: in
// full to the commands, read-only to the views and, for the room alone, to the UI.
void GameContext::createModels() {
    AppFactory& models = *modelFactory;
    AppFactory& own = ownFactory();
    const TypeKey worldKey = classKey<IWorldPhysicsModel>();
    // A pooled world is taken as it is, without arguments, so the gravity given below applies only
    // to a world made afresh: 0 sideways and 980 downwards.
    if (models.hasPoolForType(worldKey))
        worldPhysicsModel_ = models.getInstanceFromPool(worldKey).get<IWorldPhysicsModel>();
    else
        worldPhysicsModel_ = models
                                 .getInstance(worldKey, {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                            WorldPhysicsDataVo::withGravity(0, kGravityY)))})
                                 .get<IWorldPhysicsModel>();
    worldRoomModel_ = models.get<IWorldRoomModel>();
    mapConsoleModel_ = models.get<IMapConsoleModel>();
    userListModel_ = models.get<IUserListModel>();
    cinematicModel_ = models.get<ICinematicModel>();
    // Adding the models to the context makes it their parent, which is what lets init listen for
    // their messages on the context itself.
    addModel(worldPhysicsModel_);
    addModel(worldRoomModel_);
    addModel(mapConsoleModel_);
    addModel(userListModel_);
    addModel(cinematicModel_);

    own.mapObject<IWorldPhysicsModel>(worldPhysicsModel_);
    own.mapObject<IWorldRoomModel>(worldRoomModel_);
    // The round and the sub-round belong to the room model, so they are mapped by reference and
    // not added as models of their own.
    own.mapToValue(typeKey<IRoundModel>(), Value::ref(worldRoomModel_->roundModel()));
    own.mapToValue(typeKey<ISubRoundModel>(), Value::ref(worldRoomModel_->subRoundModel()));
    own.mapObject<IMapConsoleModel>(mapConsoleModel_);
    own.mapObject<IUserListModel>(userListModel_);
    own.mapObject<ICinematicModel>(cinematicModel_);
    // The context's factory holds itself, so that commands made by it can create further objects
    // from the same mappings.
    own.mapToValue(typeKey<IAppFactory>(), Value::ref(own));
    {
        AppFactory& views = *viewFactory;
        // The views of a map (bots, effects) run on the same clocks and random source as its models.
        for (TypeKey key : {typeKey<Clock>(), typeKey<Random>(), typeKey<FrameClock>()})
            if (own.hasValueMappingForType(key) && !views.hasValueMappingForType(key))
                views.mapToValue(key, own.getInstance(key));
        // Views receive the immutable interfaces of the very objects the commands change, so they
        // always read the current state without being able to alter it.
        views.mapObject<IWorldPhysicsModelImmutable>(worldPhysicsModel_);
        views.mapObject<IWorldRoomModelImmutable>(worldRoomModel_);
        views.mapToValue(typeKey<IRoundModelImmutable>(),
                         Value::ref<IRoundModelImmutable>(worldRoomModel_->roundModelImmutable()));
        views.mapToValue(typeKey<ISubRoundModelImmutable>(),
                         Value::ref<ISubRoundModelImmutable>(worldRoomModel_->subRoundModelImmutable()));
        views.mapObject<IMapConsoleModelImmutable>(mapConsoleModel_);
        views.mapObject<IUserListModelImmutable>(userListModel_);
        views.mapObject<ICinematicModelImmutable>(cinematicModel_);
    }
    uiFactory->mapObject<IWorldRoomModelImmutable>(worldRoomModel_);
}

// Runs on each entry, while init makes the models and views just once. What is set here is undone
// on leaving: the rows by appMapChanged, the controls and the frame rate by removedFromHierarchy.
void GameContext::addedToHierarchy() {
    IGameContext::addedToHierarchy();
    // The id goes in before rows are mapped, so that no row can run without knowing the main
    // player.
    messagesToCommandsMapping_->setMainPlayerId(userModel->id());
    messagesToCommandsMapping_->mapBeforeContextReadyCommands();
    // Controls are added again because removedFromHierarchy cleared them, and with the setting as
    // it stands now, which may have changed in the lobby.
    if (playerControls_) playerControls_->addTo(*this, settingsModel->alternativeControls());
    if (nativeStage) nativeStage->setFrameRate(MAP_FRAME_RATE);
}

// Ends in one of three ways: no such map, and back to the lobby; files still held, and straight on
// to the room request; or a fresh load, whose end is reported to levelFilesIn. It returns at once
// in each case, so the caller must not take the level for loaded.
IGameContext& GameContext::loadLevelResources() {
    // Without a selected mod there is no specification to look up, so this ends in the same
    // failure as an unknown map id.
    const Mod* mod = appModel->selectedMod();
    const std::shared_ptr<MapSpecVo> spec =
        mod ? gameItemsSpecModel->getMapSpecById(selectedRoomModel->mapId(), *mod) : nullptr;
    if (!spec) {
        failEntry("the catalogue has no map " + std::to_string(selectedRoomModel->mapId()));
        return *this;
    }
    // The model may have been disposed elsewhere while this pointer kept it alive; it is dropped
    // here so that neither the reuse nor the removal below touches it.
    if (levelResourcesModel_ && levelResourcesModel_->isDisposed()) levelResourcesModel_.reset();
    // Playing the same map twice running needs no second load. The bundle is checked as well as
    // the id, so a model whose assets are not there is replaced instead of reused.
    if (levelResourcesModel_ && levelResourcesModel_->mapResourceId() == spec->resourceId() &&
        levelResourcesModel_->assetsBundle()) {
        requestRoomData();
        return *this;
    }
    // The old level is taken out of the context before it is disposed, so the context no longer
    // holds it when its children go.
    if (levelResourcesModel_) {
        removeModel(*levelResourcesModel_, false);
        levelResourcesModel_->disposeWithAllChildren();
        levelResourcesModel_.reset();
    }
    AppFactory& models = *modelFactory;
    // Injected only when its files are in: its injection is what announces them.
    models.autoInjectDependencies(false);
    levelResourcesModel_ = models.get<IGameResourcesModel>();
    models.autoInjectDependencies(true);
    addModel(levelResourcesModel_);
    // Has to be mapped before the loading command runs, because the command is made by this
    // factory and is to fill this very model.
    ownFactory().mapObject<IGameResourcesModel>(levelResourcesModel_);
    executeCommand(classKey<LoadGameResourcesCommand>());
    return *this;
}

// Both ways into a level meet here: fresh files through levelFilesIn and held files directly. The
// interactive bodies get their bundle before the request, so that they have it when the answer
// sets off the building.
void GameContext::requestRoomData() {
    if (mapInteractiveBodiesView_ && levelResourcesModel_)
        mapInteractiveBodiesView_->assetsBundle(levelResourcesModel_->assetsBundle());
    executeCommand(classKey<GetRoomDataCommand>());
}

// A load may end after its model was replaced or disposed; nothing is taken from it then.
void GameContext::levelFilesIn() {
    if (!levelResourcesModel_ || levelResourcesModel_->isDisposed()) return;
    // Done before the check for a left map on purpose of reuse: if the player leaves early and
    // enters the same map again, loadLevelResources goes straight to the room request and does not
    // pass here, so the JSON must already be in place.
    ownFactory().mapToValue(typeKey<JsonKind>(), levelResourcesModel_->levelPhysJson(), "levelPhysJson");
    // A load that finishes after the map was left asks for nothing.
    if (appModel->currentMapId() == 0) return;
    // What loading the level's files left behind goes back to the system before the world is built.
    executeCommand(classKey<CallGarbageCollector>());
    requestRoomData();
}

// The answer to the room request starts the building. A late one, arriving after the map id went
// back to 0, is dropped.
void GameContext::roomPopulated() {
    // A second room-data answer within one entry would build over the live world.
    if (running_ || building_) {
        log(kOwner, "The room was filled again while its world stands; the answer is ignored");
        return;
    }
    if (appModel->currentMapId() == 0) return;
    // building_ covers the time until buildWorld sets running_, so a room message sent by one of
    // its own commands cannot start a second build inside the first.
    building_ = true;
    try {
        buildWorld();
    } catch (const std::exception& e) {
        // Cleared on failure too, otherwise the next entry would be refused as still building.
        // running_ may already be set if the error came late; it falls when the map id goes to 0.
        building_ = false;
        failEntry(std::string("the world cannot be built: ") + e.what());
        return;
    }
    building_ = false;
}

// Builds the map in steps that lean on one another: data and bodies, then the terrain, then READY
// and the later command rows, and after these the moving parts. An exception from a step ends in
// roomPopulated, which sends the player back to the lobby.
void GameContext::buildWorld() {
    UserModel& user = *userModel;
    // The main player joins the user list before the commands run, so the list is not empty when
    // they do.
    userListModel_->add(std::static_pointer_cast<UserModel>(user.shared_from_this()));
    // The ground body is created before it is put into the physics space, and the explosive and
    // user bodies follow once it is there. The commands share the models through the factory, so a
    // reordering changes what a later one finds.
    executeCommand(classKey<CreateLevelPointsCommand>());
    executeCommand(classKey<CreateGroundBodyCommand>());
    executeCommand(classKey<CreateItemShapeListCommand>());
    executeCommand(classKey<AddGroundBodyToPhysicsSpaceCommand>());
    executeCommand(classKey<CreateExplosiveBodyListCommand>());
    executeCommand(classKey<CreateUserBodyModelListCommand>());
    executeCommand(classKey<CreateRoutesCommand>());
    if (levelResourcesModel_ && levelResourcesModel_->assetsBundle())
        mapTerrainView_->createMapAssets(*levelResourcesModel_->assetsBundle(), levelResourcesModel_->assetManager());
    // The cinematic view steers the same camera as the terrain view. The view outlives the map, so
    // the camera is handed over anew for each one.
    if (cinematicView_) cinematicView_->setCamera(mapTerrainView_->sharedCamera());
    // Set before READY is sent, so whoever reacts to that message already finds the game running.
    running_ = true;
    dispatchMessage(ContextMessage::READY, {}, true);
    const Mod* mod = appModel->selectedMod();
    // Rows for online play exist only in online mods; in others the same messages set off nothing
    // from that group.
    if (mod && mod->isOnline()) messagesToCommandsMapping_->mapOnlineModMessages();
    // Mapped after READY has gone out, so these rows do not react to it but to what happens in the
    // standing world.
    messagesToCommandsMapping_->mapAfterContextReadyCommands();
    // The server chooses the side.
    if (!user.isSpectator()) executeCommand(classKey<SelectTeamCommand>(), Json{{"userId", user.id()}});
    // The world starts moving only now that its bodies, its terrain and the command rows are in
    // place.
    worldView_->start();
    if (playerControls_) {
        playerControls_->connectMainPlayer(user.id());
        playerControls_->gameLayerShown();
    }
    // Comes after the world has started, so an extension finds the finished map when it is
    // created. The observers and the banner do not depend on whether there is one.
    startLevelExtension();
    startMusic();
    createAchievementObservers();
    executeCommand(classKey<ShowAdsBannerCommand>());
}

// Turns the map's extension alias into a live view. A map without an alias has no extension, and
// an alias that cannot be resolved costs the map its extension but does not stop the game.
void GameContext::startLevelExtension() {
    const auto& spec = worldRoomModel_->mapSpec();
    if (!spec || !spec->extensionClassAlias()) return;
    const std::string& alias = *spec->extensionClassAlias();
    const TypeKey type = ClassRegistry::instance().findByAlias(alias);
    if (!type) {
        log(kOwner, "No level extension is registered as '{}'; the map runs without one", alias);
        return;
    }
    AppFactory& ext = *mapExtensionFactory_;
    if (levelResourcesModel_) {
        // The assets belong to the current level, so they are mapped right before the extension is
        // made and not in init.
        if (AssetManager* assets = levelResourcesModel_->assetManager())
            ext.mapToValue(typeKey<AssetManager>(), Value::ref(*assets));
        if (IClipBundle* bundle = levelResourcesModel_->assetsBundle())
            ext.mapToValue(typeKey<IClipBundle>(), Value::ref(*bundle));
    }
    std::shared_ptr<AbstractLevelExtension> extension;
    Value made = ext.getInstance(type);
    // The factory hands back a value without a static type. It is converted to the common
    // Injectable base, its shared pointer is recovered so that ownership is shared with the
    // existing holder, and the dynamic cast rejects a class that is no level extension.
    if (made.isObject() && type->complete)
        if (Injectable* object = type->toInjectable(made.asObject().pointer.get()))
            extension = std::dynamic_pointer_cast<AbstractLevelExtension>(object->shared_from_this());
    // The bundle was needed just for the creation and belongs to a level that will be replaced. It
    // is unmapped before the result is tested, so this happens after a failed creation too.
    ext.unmapValue(typeKey<IClipBundle>());
    if (!extension) {
        log(kOwner, "'{}' names no level extension; the map runs without one", alias);
        return;
    }
    // Kept in the member as well as in the view list, because appMapChanged must dispose it before
    // it is removed.
    mapExtension_ = extension;
    addView(mapExtension_);
}

void GameContext::startMusic() {
    // The tutorial plays its own music.
    if (audioView_ && selectedRoomModel->mapId() != TUTORIAL_MAP_ID)
        audioView_->playMusicPlayList(*engineStaticBaseURL + "/static/music/soundtracks");
}

// Watches for achievements that the client itself may judge. Those already unlocked, without a
// specification or not trusted to the client are passed over.
void GameContext::createAchievementObservers() {
    for (const auto& achievement : userModel->achievementListImmutable()) {
        if (!achievement || achievement->isUnlocked() || !achievement->spec() || !achievement->spec()->clientTrusted())
            continue;
        std::shared_ptr<AbstractAchievementObserver> observer;
        // An id the client cannot watch fails the creation, with the enumeration's error.
        const ClientTrustedAchievement& kind = ClientTrustedAchievement::fromId(achievement->achievementId());
        // The enumeration's values are single objects, so comparing addresses is enough. A known
        // kind without a branch here leaves the observer empty and is skipped; a new kind needs
        // its own branch. An id unknown to the enumeration throws, which by way of buildWorld ends
        // the entry in roomPopulated.
        if (&kind == &ClientTrustedAchievement::AV_JUMPS_PER_ROUND)
            observer = viewFactory->get<AvJumpsPerRound>();
        else if (&kind == &ClientTrustedAchievement::AV_LAST_BULLET_KILL)
            observer = viewFactory->get<AvLastBulletKill>();
        if (!observer) continue;
        // The achievement is set before the view is added, so the observer knows what it watches
        // from its first message on.
        observer->setAchievementModel(achievement.get());
        addView(observer);
        // The list is what removedFromHierarchy goes through to take the observers out; without an
        // entry here one would stay on into the next map.
        achievementObserverList_.push_back(std::move(observer));
    }
}

// Asks for a side for each added player but the main one, whose side buildWorld has already
// requested.
void GameContext::playerAdded() {
    auto body = worldPhysicsModel_->latestPlayerAdded();
    if (!body || body->userId() == userModel->id()) return;
    // A bot this client drives: its room user was added just before its body. Its controller waits for its side.
    const RoomUserModel* latest = worldRoomModel_->latestUserAdded();
    // The last user added to the room is compared by id with the new body. Without a match the
    // side is still requested, but nobody waits for it and no controller is made.
    if (latest && latest->identityModelImmutable().id() == body->userId()) {
        // The room shows its users read-only, while listening needs a mutable object, hence the
        // cast.
        auto& identity = const_cast<IdentityModel&>(latest->identityModelImmutable());
        // The shared pointer keeps the identity alive until its side is known, even if the room
        // lets the user go in the meantime.
        awaitedBotIdentities_.push_back(std::static_pointer_cast<IdentityModel>(identity.shared_from_this()));
        // The listener is added before the request below goes out, so that even an immediate
        // answer is heard.
        identity.addMessageListener(IdentityModelMessage::TEAM_SPECIFIED, this, &GameContext::botTeamSpecified);
    }
    // The side is asked for with the id the team request reads.
    ownFactory().mapToValue(typeKey<IntKind>(), body->userId(), "userId");
    // Unlike the request in buildWorld, this one carries no JSON: the id travels through the
    // "userId" mapping just above, which the next bot overwrites. The command must therefore run
    // right after the mapping.
    executeCommand(classKey<SelectTeamCommand>());
}

// A reference has to be returned even before init has made the controls, so an empty static map
// stands in for theirs.
const std::map<std::int32_t, std::shared_ptr<BotManipulatorView>>& GameContext::botControllers() const {
    static const std::map<std::int32_t, std::shared_ptr<BotManipulatorView>> none;
    return playerControls_ ? playerControls_->botControllers() : none;
}

// Finishes what playerAdded began: the bot's side is known, so it gets its controller. The bot is
// found by the address of the message's sender.
void GameContext::botTeamSpecified(IMessage& message) {
    auto it = std::find_if(awaitedBotIdentities_.begin(), awaitedBotIdentities_.end(),
                           [&](const auto& identity) { return identity.get() == message.target(); });
    if (it == awaitedBotIdentities_.end()) return;
    // Copied before the erase, which destroys the list's own pointer; the identity is still needed
    // for the lines that follow.
    std::shared_ptr<IdentityModel> identity = *it;
    awaitedBotIdentities_.erase(it);
    // The side can be specified again later, and one bot must not take a second alias from the
    // queue or get a second controller.
    identity->removeMessageListener(IdentityModelMessage::TEAM_SPECIFIED, this, &GameContext::botTeamSpecified);
    const std::int32_t userId = identity->id();
    // The n-th bot whose side is known takes the n-th alias asked for.
    std::optional<std::string> alias = worldRoomModel_->shiftPendingBotAI();
    // An empty queue is no failure. With bots 7 and 9 and one queued alias, if the side of 9
    // arrives first, 9 takes it and 7 falls back to the default.
    if (!alias) {
        log(kOwner, "Bot {} has no queued brain; it plays as an arena bot", userId);
        alias = std::string(CreateBotCommand::DEFAULT_AI_ALIAS);
    }
    if (!playerControls_) return;
    playerControls_->addBot(*this, userId, alias);
}

// Forgets the bots still waiting for a side and stops listening to them. The controllers already
// made are cleared separately through the player controls. The room is emptied before this runs on
// leaving, so an identity may be disposed by now, and such a one is left untouched.
void GameContext::removeBotControllers() {
    for (const auto& identity : awaitedBotIdentities_)
        if (!identity->isDisposed())
            identity->removeMessageListener(IdentityModelMessage::TEAM_SPECIFIED, this, &GameContext::botTeamSpecified);
    awaitedBotIdentities_.clear();
}

void GameContext::roundStateChanged() {
    // A mission's started round puts the fighters and the ragdolls below the map objects, and the props that
    // lie at the bottom below them.
    if (worldRoomModel_->roundModelImmutable().currentState() != &RoundState::STARTED ||
        worldRoomModel_->gameType() != &GameType::MISSION)
        return;
    // The props are sorted last, so that those at the bottom end up beneath the fighters and
    // ragdolls just moved down.
    if (mapUsersView_) mapUsersView_->toBottomLayer();
    if (mapRagDollsView_) mapRagDollsView_->toBottomLayer();
    if (mapInteractiveBodiesView_) mapInteractiveBodiesView_->sortSkins();
}

// Reacts to leaving alone: a change to another id than 0 returns at once. It can run while the
// context is still in the hierarchy, so it stops what must not go on, while removedFromHierarchy
// empties the models.
void GameContext::appMapChanged() {
    if (appModel->currentMapId() != 0) return;
    // Once this is false, roomPopulated may build again, though not before the map id has left 0.
    running_ = false;
    if (mapExtension_) {
        // Removed only once its disposal has run: the tutorial reports its statistics from there.
        std::shared_ptr<AbstractLevelExtension> extension = std::move(mapExtension_);
        // The member is already empty through the move, so a second call finds nothing to dispose.
        // The command rows are still mapped at this point, so messages sent during the disposal
        // can be acted on.
        extension->dispose();
        // The disposal may have taken the view out of the context itself, hence the test.
        if (containsView(*extension)) removeView(*extension, false);
    }
    // Drops the rows of all stages; addedToHierarchy and buildWorld map them anew for the next
    // map.
    messagesToCommandsMapping_->clear();
    // Records waiting on a delay would otherwise fire in the lobby or in the next map.
    stopDelayedCommands();
    // A cinematic cut short by leaving plays no more: the next map starts with none.
    if (cinematicModel_) cinematicModel_->stop();
}

// Reaches the four commands that hold delayed records through their shared instances in the
// factory. It is called twice on the way out, which does no harm, as the second call finds nothing
// left to stop.
void GameContext::stopDelayedCommands() {
    AppFactory& own = ownFactory();
    for (TypeKey runner :
         {classKey<ExecuteMapInitialCommandsCommand>(), classKey<HandleInteractiveObjectEventCommand>(),
          classKey<ExecutePlayerLevelConfigCommand>(), classKey<ExecuteCinematicOnCompleteCommandListCommand>()}) {
        // A runner that was never used has no pool or an empty one. It is skipped, because asking
        // for the singleton would create it just to stop it.
        if (!own.hasPoolForType(runner) || own.getPoolInstanceCount(runner) == 0) continue;
        Value v = own.getSingleton(runner);
        if (v.isObject())
            if (auto* command = dynamic_cast<AbstractDelayedCommand*>(runner->toInjectable(v.asObject().pointer.get())))
                command->stopDelayedCalls();
    }
}

// Empties the context for the next map but keeps its models and views. The level's resources are
// deliberately left in place, since loadLevelResources reuses them if the same map follows.
void GameContext::removedFromHierarchy() {
    // The level's delayed commands stop with the map (also stopped when the map id went to 0).
    stopDelayedCommands();
    for (const auto& observer : achievementObserverList_)
        if (containsView(*observer)) removeView(*observer, true);
    achievementObserverList_.clear();
    if (playerControls_) playerControls_->clear(*this);
    // Weapons picked up on the map are lent for its duration, so they are taken out of the profile
    // here. Without a current profile there is nothing to return.
    if (ProfileModel* profile = userModel->currentProfile()) profile->removeCollectedOnMapWeapons();
    worldPhysicsModel_->clear();
    worldRoomModel_->clear();
    userListModel_->clear();
    // Comes after the room is cleared, so the waiting list is the last holder to let go of those
    // identities.
    removeBotControllers();
    running_ = false;
    if (nativeStage) nativeStage->setFrameRate(LOBBY_FRAME_RATE);
    // The base class goes last, mirroring addedToHierarchy, where it goes first, so the cleanup
    // above still runs in a context that is attached.
    IGameContext::removedFromHierarchy();
}

// The common way out when a map cannot be entered, used for a missing specification and for an
// error while building. The reason is set into the middle of the log line, so it should read as a
// clause without a full stop.
void GameContext::failEntry(const std::string& why) {
    log(kOwner, "The map cannot be played: {}; back to the lobby", why);
    leaveUnplayableMap(*this, *appModel, localeModel.get());
}

} // namespace mrv
