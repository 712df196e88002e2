/*
 * Builds the lobby in one fixed sequence: models, factory entries, command table, choice of first
 * start, views, first state. The steps depend on each other, since the entries publish the models,
 * the views are injected from the entries, and the view step reads the chosen first start. Later
 * control comes back through two doors, the addition to the hierarchy and the end of the fade,
 * which between them start the tutorial or the debug login once. The second half of the code is a
 * registry of the lobby's classes by string name.
 */
#include "game/contexts/lobby/LobbyContext.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/commands/businessOperation/BusinessOperationCommands.hpp"
#include "game/commands/guards/AppGuards.hpp"
#include "game/commands/guards/net/NetGuards.hpp"
#include "game/commands/lobby/LobbyAccountCommands.hpp"
#include "game/commands/lobby/LobbyAlertCommands.hpp"
#include "game/commands/lobby/LobbyChatCommands.hpp"
#include "game/commands/lobby/LobbyEconomyCommands.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyRewardCommands.hpp"
#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/commands/lobby/LobbyRoomListCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/commands/lobby/LobbyTourCommands.hpp"
#include "game/commands/main/SpecialOfferCommands.hpp"
#include "game/commands/main/StatisticsCommands.hpp"
#include "game/contexts/ContextMessage.hpp"
#include "game/contexts/lobby/LobbyContextMessagesToCommandsMapping.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/businessOperation/BusinessOperationModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/leaders/LeaderListModel.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/wizard/WizardModel.hpp"
#include "game/views/mediators/audio/LobbyAudioView.hpp"
#include "game/views/mediators/dailyBonus/DailyBonusView.hpp"
#include "game/views/mediators/lobby/AchievementsScreenView.hpp"
#include "game/views/mediators/lobby/ChatScreenView.hpp"
#include "game/views/mediators/lobby/ClothesScreenView.hpp"
#include "game/views/mediators/lobby/ContestCurrencyScreenView.hpp"
#include "game/views/mediators/lobby/ContestScreenView.hpp"
#include "game/views/mediators/lobby/MainScreenView.hpp"
#include "game/views/mediators/lobby/MissionSelectionScreenView.hpp"
#include "game/views/mediators/lobby/PlayScreenViews.hpp"
#include "game/views/mediators/lobby/ProfileScreenView.hpp"
#include "game/views/mediators/lobby/SettingsScreenView.hpp"
#include "game/views/mediators/lobby/ShopScreenView.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/mediators/lobby/WeaponsScreenView.hpp"
#include "game/views/mediators/main/FadeViews.hpp"
#include "game/views/mediators/popups/RegisterView.hpp"
#include "game/views/mediators/specialOffer/SpecialOfferView.hpp"
#include "game/views/mediators/wizard/WizardView.hpp"
#include "game/views/ui/lobby/AchievementsScreenUI.hpp"
#include "game/views/ui/lobby/ChatScreenUI.hpp"
#include "game/views/ui/lobby/ChatSettingsUI.hpp"
#include "game/views/ui/lobby/ClothesScreenUI.hpp"
#include "game/views/ui/lobby/ContestScreenUI.hpp"
#include "game/views/ui/lobby/CurrencyScreenUI.hpp"
#include "game/views/ui/lobby/MainScreenUI.hpp"
#include "game/views/ui/lobby/MapSelectionScreenUI.hpp"
#include "game/views/ui/lobby/MissionSelectionScreenUI.hpp"
#include "game/views/ui/lobby/PlayScreenUI.hpp"
#include "game/views/ui/lobby/ProfileScreenUI.hpp"
#include "game/views/ui/lobby/SettingsScreenUI.hpp"
#include "game/views/ui/lobby/ShopScreenUI.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"
#include "game/views/ui/lobby/WeaponsScreenUI.hpp"
#include "game/views/ui/specialOffer/SpecialOfferPopupUI.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/SaveFileDialog.hpp"

#include <chrono>
#include <utility>

namespace mrv {

namespace {

/// Maps an object that the main context owns under its read-only key too.
template <typename T>
void mapImmutable(AppFactory& into, T* object, Name name = {}) {
    // A missing model leaves no entry at all, so a lookup finds the key absent and not an entry
    // that holds null.
    if (!object) return;
    // The pointer is built from an empty owner, so it points at the object without sharing
    // ownership: it keeps nothing alive and deletes nothing. The object must therefore outlive the
    // entry. The key is the const type, which is a different key from the plain one, so a class
    // that asks for the read-only side is not handed the editable one.
    into.mapToValue(typeKey<const T>(),
                    Value::object(std::shared_ptr<void>(std::shared_ptr<void>(), object), typeKey<const T>()), name);
}

} // namespace

// Both are defined here because the header only forward-declares the command table and holds it in
// a unique_ptr. Deleting it needs the complete type, which this source includes.
LobbyContext::LobbyContext() = default;
LobbyContext::~LobbyContext() = default;

// The order of the calls is part of the contract: each step uses members that an earlier one has
// filled.
void LobbyContext::init() {
    ILobbyContext::init();
    // The flag comes from the UI configuration by name. A value that is not a boolean counts as
    // false, and the lobby then goes straight to its main menu.
    Value servers = uiFactory->getInstance(typeKey<bool>(), {}, "mainScreenShowServers");
    showSocketServers_ = servers.isBool() && servers.asBool();
    // The models come first, because the next step puts these same pointers into the factories.
    createModels();
    mapValues();
    table_ = AbstractMessagesToCommandsMapping::build<LobbyContextMessagesToCommandsMapping>(
        *this, appModel->isPresentationMode(), showSocketServers_);
    // What the first uncovering of the lobby starts is fixed now, from the flags as they stand: the tutorial road
    // itself clears the initial launch before the lobby is next uncovered.
    firstStart_ = appModel->isDebugMode()          ? FirstStart::DebugMap
                  : settingsModel->initialLaunch() ? FirstStart::Tutorial
                                                   : FirstStart::Nothing;
    // Must follow the choice above: the fade gets its listener here, and only if there is
    // something to start. With the choice made later, the listener would be left out and a first
    // launch would pass without its tutorial.
    createViews();
    setInitialState();
    // The tour's stored completion, once the screens exist and the first state is set.
    executeCommand(classKey<LoadWizardSnapshotCommand>());
    // With the server list in use, no state may be set yet at this point, so the pointer is tested
    // before its name is read.
    log("LobbyContext", "Lobby ready: {} screens, first screen {}", numViews(),
        stateModel_->currentState() ? stateModel_->currentState()->name()
                                    : std::string_view("(after the server list)"));
}

// Fills the four models that the lobby holds and adds each as a child. The members keep shared
// ownership, so the models stay reachable through them until the context itself is destroyed.
void LobbyContext::createModels() {
    stateModel_ = modelFactory->get<IStateModel>();
    socketServerDataListModel_ = modelFactory->get<ISocketServerDataListModel>();
    businessOperationModel_ = modelFactory->get<IBusinessOperationModel>();
    roomListModel_ = modelFactory->get<ILobbyRoomListModel>();
    addModel(stateModel_);
    addModel(socketServerDataListModel_);
    addModel(businessOperationModel_);
    addModel(roomListModel_);
    // The lobby holds the tour as a child, so that its messages reach the lobby's table and views.
    if (wizardModel) addModel(std::static_pointer_cast<WizardModel>(wizardModel->shared_from_this()));
}

// Publishes models and services through three factories: the context's own one for commands and
// guards, the view factory for mediators and the UI factory for screens. An object that is wanted
// on more than one side has to be mapped in each.
void LobbyContext::mapValues() {
    AppFactory& own = ownFactory();
    // This entry carries a name as well as a type, so whoever asks for it must give
    // "lobbyStateModel" too.
    viewFactory->mapObject<IStateModelImmutable>(stateModel_, "lobbyStateModel");
    viewFactory->mapObject<ILobbyRoomListModelImmutable>(roomListModel_);
    uiFactory->mapObject<ISocketServerDataListModelImmutable>(socketServerDataListModel_);
    // The lobby's models go in under their editable interface and, where it is needed, under the
    // read-only one as well. Both keys lead to the same object, so a change made through one is
    // seen through the other.
    own.mapObject<IStateModel>(stateModel_);
    own.mapObject<ISocketServerDataListModel>(socketServerDataListModel_);
    own.mapObject<ISocketServerDataListModelImmutable>(socketServerDataListModel_);
    own.mapObject<IBusinessOperationModel>(businessOperationModel_);
    own.mapObject<IBusinessOperationModelImmutable>(businessOperationModel_);
    own.mapObject<ILobbyRoomListModelImmutable>(roomListModel_);
    own.mapObject<ILobbyRoomListModel>(roomListModel_);
    // The leaders' list, which no lobby screen shows; the API server's answer fills it.
    own.mapObject<ILeaderListModel>(modelFactory->get<ILeaderListModel>());
    // The address is dereferenced without a test, so it must have been injected by now, unlike the
    // optional services below.
    own.mapToValue(typeKey<std::string>(), *engineStaticBaseURL, "engineStaticBaseURL");
    // Commands that ask for the command mapper are given this lobby, so what they map goes into
    // its table of commands and not into another context's.
    own.mapToValue(typeKey<ICommandMapper>(), Value::ref<ICommandMapper>(*this));
    // The client, the runtime and the save dialog are optional injections. Where one is missing
    // its entry is skipped, and the lobby still comes up.
    if (http) own.mapToValue(typeKey<HttpClient>(), Value::ref(*http));
    if (nativeStage) own.mapToValue(typeKey<Runtime>(), Value::ref(*nativeStage), "nativeStage");
    if (saveFileDialog) own.mapToValue(typeKey<SaveFileDialog>(), Value::ref(*saveFileDialog));
    // The read-only sides of the application's models, which lobby commands and guards ask for.
    mapImmutable(own, appModel.get());
    // These entries do not own their models. They are dropped from the own factory when the lobby
    // is disposed of.
    mapImmutable(own, userModel.get());
    mapImmutable(own, settingsModel.get());
    mapImmutable(own, gameItemsSpecModel.get());
    mapImmutable(own, latestResponseModel.get());
    mapImmutable(own, httpModel.get());
    mapImmutable(own, socketModel.get());
    mapImmutable(own, selectedRoomModel.get());
    mapImmutable(own, networkMonitorModel.get());
    // The screens read the player and the catalogue through the UI factory.
    mapImmutable(*uiFactory, userModel.get());
    // The catalogue goes to the UI factory but is not repeated for the view factory below; a
    // mediator that comes to need it through this route needs its own entry there.
    mapImmutable(*uiFactory, gameItemsSpecModel.get());
    mapImmutable(*uiFactory, httpModel.get());
    mapImmutable(*viewFactory, userModel.get());
    mapImmutable(*viewFactory, socketServerDataListModel_.get());
    mapImmutable(*viewFactory, httpModel.get());
}

// Works in three passes: obtain the mediators, map them, add them. Obtaining and adding are kept
// apart because a mediator's injections are looked up by type and name, while the order of adding
// decides what lies on top.
void LobbyContext::createViews() {
    // The fade first: the screens listen to it.
    try {
        // The fade may fail to be created without stopping the lobby. The screens below have no
        // such handler, so an exception from one of them leaves this method and ends the set-up.
        auto fade = viewFactory->get<ILobbyFadeView>();
        viewFactory->mapObject<ILobbyFadeView>(fade);
        // Set last, so that a failure in either line above leaves the member null. Code further on
        // takes null to mean that there is no fade.
        fadeView_ = fade;
    } catch (const std::exception& e) {
        log("LobbyContext", "The lobby has no fade: {}", e.what());
    }
    // The screens, in their order.
    auto main = viewFactory->get<IMainScreenView>();
    // Each screen is obtained once and kept in a local, because the same instance has to be mapped
    // and then added. Asking the factory again before it is mapped could yield a second screen.
    auto settings = viewFactory->get<ISettingsScreenView>();
    auto play = viewFactory->get<IPlayScreenView>();
    auto contests = viewFactory->get<IContestScreenView>();
    auto currency = viewFactory->get<IContestCurrencyScreenView>();
    auto maps = viewFactory->get<IMapSelectionScreenView>();
    auto missions = viewFactory->get<IMissionSelectionScreenView>();
    auto profile = viewFactory->get<IProfileScreenView>();
    auto clothes = viewFactory->get<IClothesScreenView>();
    auto weapons = viewFactory->get<IWeaponsScreenView>();
    auto skills = viewFactory->get<ISkillsScreenView>();
    auto shop = viewFactory->get<IShopScreenView>();
    auto achievements = viewFactory->get<IAchievementsScreenView>();
    auto chat = viewFactory->get<IChatScreenView>();
    // All but the chat by their interfaces, and those the guided tour points into by their names too, so that the
    // tour's mediator, obtained next, has them injected.
    viewFactory->mapObject<IMainScreenView>(main);
    // Of the fourteen screens, thirteen are mapped by interface. A new screen that others refer to
    // needs a line here as well as a place in the array of screens below.
    viewFactory->mapObject<ISettingsScreenView>(settings);
    viewFactory->mapObject<IPlayScreenView>(play);
    viewFactory->mapObject<IContestScreenView>(contests);
    viewFactory->mapObject<IContestCurrencyScreenView>(currency);
    viewFactory->mapObject<IMapSelectionScreenView>(maps);
    viewFactory->mapObject<IMissionSelectionScreenView>(missions);
    viewFactory->mapObject<IProfileScreenView>(profile);
    viewFactory->mapObject<IClothesScreenView>(clothes);
    viewFactory->mapObject<IWeaponsScreenView>(weapons);
    viewFactory->mapObject<ISkillsScreenView>(skills);
    viewFactory->mapObject<IShopScreenView>(shop);
    viewFactory->mapObject<IAchievementsScreenView>(achievements);
    // Eleven screens share one base type as their key, so the name alone tells them apart. The
    // first pair spells out its type, which fixes the element type of the list; the others are
    // converted to it. The currency and mission screens are left out of these names, so they can
    // be found by interface only.
    for (auto [name, view] : {std::pair{"mainScreenView", std::shared_ptr<AbstractLobbyStateView>(main)},
                              {"settingsScreenView", settings},
                              {"playScreenView", play},
                              {"contestScreenView", contests},
                              {"mapSelectionScreenView", maps},
                              {"profileScreenView", profile},
                              {"clothesScreenView", clothes},
                              {"weaponsScreenView", weapons},
                              {"skillsScreenView", skills},
                              {"shopScreenView", shop},
                              {"achievementsScreenView", achievements}})
        viewFactory->mapObject<AbstractLobbyStateView>(view, name);
    // The tour comes after the name entries above, or the screens it points into would not be
    // there to inject. The other three are obtained here and added further down, each at its own
    // height.
    auto wizard = viewFactory->get<IWizardView>();
    auto dailyBonus = viewFactory->get<IDailyBonusView>();
    auto offers = viewFactory->get<ISpecialOfferView>();
    auto registerForm = viewFactory->get<IRegisterView>();
    // The array sets the order of adding, from the main screen to the chat. Its common base type
    // lets one loop add them all.
    const std::shared_ptr<AbstractLobbyStateView> screens[] = {main,   settings, play,         contests, currency,
                                                               maps,   missions, profile,      clothes,  weapons,
                                                               skills, shop,     achievements, chat};
    for (const auto& screen : screens)
        addView(screen);
    // The tour's overlay, the offers and the login form above the screens; the fade over them, and the daily bonus
    // above every other lobby view.
    addView(wizard);
    // These come after the loop, since a view added before the screens would lie beneath them.
    addView(offers);
    addView(registerForm);
    // Without a fade there is nothing to listen to, and the first start is made when the lobby
    // joins the hierarchy instead.
    if (fadeView_) {
        // On an ordinary start the fade is added without a listener, so later fades do not reach
        // this context through it.
        addView(fadeView_);
        if (firstStart_ != FirstStart::Nothing)
            fadeView_->addMessageListener(FadeViewMessage::FADE_OUT_COMPLETE, this, &LobbyContext::fadeOutComplete);
    }
    // Obtained earlier with the other overlays but added after the fade, so that the fade does not
    // cover it.
    addView(dailyBonus);
    // In debug mode the application is silent.
    if (!appModel->isDebugMode()) addView(viewFactory->get<LobbyAudioView>());
}

// Reached in two ways: by the fade's message, or by a direct call when there is no fade. In both
// cases it starts what was chosen at creation.
void LobbyContext::fadeOutComplete() {
    // The listener runs once: it takes itself off before it starts anything.
    if (fadeView_)
        fadeView_->removeMessageListener(FadeViewMessage::FADE_OUT_COMPLETE, this, &LobbyContext::fadeOutComplete);
    // The choice is taken out and replaced by Nothing in one step, before any command runs. If a
    // launch leads back here, the second call reads Nothing and starts nothing. For example,
    // Tutorial gives one tutorial launch on the first call and none on the next.
    const FirstStart start = std::exchange(firstStart_, FirstStart::Nothing);
    if (start == FirstStart::DebugMap)
        launchMapInDebugMode();
    else if (start == FirstStart::Tutorial)
        launchTutorial();
}

// Picks the first screen by running a command, so it must come after the models and the command
// mapper are mapped.
void LobbyContext::setInitialState() {
    if (showSocketServers_) {
        // The list is asked for first and the method returns without choosing a state. The main
        // menu is not set from here in that case.
        executeCommand(classKey<GetSocketServerListCommand>());
        return;
    }
    // The state is passed as text, so "MAIN_MENU" has to match a state name that the command
    // knows.
    executeCommand(classKey<ChangeLobbyStateCommand>(), Json{{"stateName", "MAIN_MENU"}});
}

// The base class handles the addition first, then READY goes out, and only then may a first start
// without a fade begin. Commands of the tutorial or the debug login are thus not started before
// READY has been sent.
void LobbyContext::addedToHierarchy() {
    ILobbyContext::addedToHierarchy();
    dispatchMessage(ContextMessage::READY, {}, true);
    // The first start: once the lobby is uncovered, the tutorial (or, in debug mode, a made-up career login)
    // begins; without a fade, at once.
    if (!fadeView_) fadeOutComplete();
}

// Three commands in a fixed order: the start is recorded, then reported, then the single-player
// mod is selected. Recording it first means that the mark is already set when the selection leads
// on from the lobby.
void LobbyContext::launchTutorial() {
    executeCommand(classKey<SetInitialTutorialStartedCommand>());
    // The statistics server counts the new players who joined the tutorial (sent only while online).
    executeCommand(classKey<LogTutorialLaunchCommand>(), Json{{"joined", true}});
    // The mod is given by its id and not by its name, taken from the enum so that the number is
    // not repeated here.
    executeCommand(classKey<UpdateSelectedModCommand>(), Json{{"modId", Mod::SINGLE.id()}});
}

// Selects the career mod first and then supplies an account, so that the login takes place with
// the mod already chosen.
void LobbyContext::launchMapInDebugMode() {
    // Milliseconds since the epoch of the system clock serve as a throwaway identity. A clock that
    // reads 5000 gives the account id "5000" and the nickname "5000", both as strings. Starts in
    // different milliseconds get different accounts as long as the clock is not set back.
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    executeCommand(classKey<UpdateSelectedModCommand>(), Json{{"modId", Mod::CAREER.id()}});
    executeCommand(classKey<SpecifyUserAccountIdManuallyCommand>(),
                   Json{{"accountId", std::to_string(now)}, {"nickname", std::to_string(now)}});
}

// Takes things down from the outside in. The table was built on this context as its mapper, so it
// goes while the context is still whole.
void LobbyContext::disposeWithAllChildren() {
    table_.reset();
    // Clears the entries before the base class disposes of the children, so that no lookup in this
    // factory can hand out a model or service during that time. The model members are not reset
    // here and last until the destructor.
    ownFactory().clear();
    ILobbyContext::disposeWithAllChildren();
}

// Each class is entered under a dotted name, and many commands under a short alias too. The names
// are plain strings that configuration and scripts rely on, so renaming a C++ class must not
// change them.
void registerLobbyClasses(ClassRegistry& r) {
    r.add<LobbyContext>("com.tarvo.mrv.contexts.lobby.LobbyContext");
    r.add<MainScreenUI>("com.tarvo.mrv.views.ui.screens.mainScreen.MainScreenUI");
    r.add<PlayScreenUI>("com.tarvo.mrv.views.ui.screens.playScreen.PlayScreenUI");
    r.add<MapSelectionScreenUI>("com.tarvo.mrv.views.ui.screens.mapSelection.MapSelectionScreenUI");
    r.add<WeaponsScreenUI>("com.tarvo.mrv.views.ui.screens.weaponsScreen.WeaponsScreenUI");
    r.add<ClothesScreenUI>("com.tarvo.mrv.views.ui.screens.clothesScreen.ClothesScreenUI");
    // The offers' popups, by the class names their configuration gives.
    r.add<SpecialOfferPopupUI>("com.tarvo.mrv.views.ui.specialOffer.ISpecialOfferPopupUI");
    // The packs are separate classes with separate names, so an offer picks its popup purely by
    // the name it gives.
    r.add<StarterPackUI>("com.tarvo.mrv.views.ui.specialOffer.packs.StarterPackUI");
    r.add<GrizzlyPackUI>("com.tarvo.mrv.views.ui.specialOffer.packs.GrizzlyPackUI");
    r.add<MainScreenView>("com.tarvo.mrv.views.mediators.screens.mainScreen.MainScreenView");
    r.add<PlayScreenView>("com.tarvo.mrv.views.mediators.screens.playScreen.PlayScreenView");
    r.add<MapSelectionScreenView>("com.tarvo.mrv.views.mediators.screens.mapSelection.MapSelectionScreenView");
    r.add<ProfileScreenUI>("com.tarvo.mrv.views.ui.screens.profileScreen.ProfileScreenUI");
    r.add<ProfileScreenView>("com.tarvo.mrv.views.mediators.screens.profileScreen.ProfileScreenView");
    r.add<SkillsScreenUI>("com.tarvo.mrv.views.ui.screens.skillsScreen.SkillsScreenUI");
    r.add<SkillsScreenView>("com.tarvo.mrv.views.mediators.screens.skillsScreen.SkillsScreenView");
    r.add<WeaponsScreenView>("com.tarvo.mrv.views.mediators.screens.weaponsScreen.WeaponsScreenView");
    r.add<ClothesScreenView>("com.tarvo.mrv.views.mediators.screens.clothesScreen.ClothesScreenView");
    r.add<MissionSelectionScreenUI>("com.tarvo.mrv.views.ui.screens.missionSelection.MissionSelectionScreenUI");
    r.add<MissionSelectionScreenView>(
        "com.tarvo.mrv.views.mediators.screens.missionSelection.MissionSelectionScreenView");
    r.add<SettingsScreenUI>("com.tarvo.mrv.views.ui.screens.settingsScreen.SettingsScreenUI");
    r.add<SettingsScreenView>("com.tarvo.mrv.views.mediators.screens.settingsScreen.SettingsScreenView");
    r.add<CurrencyScreenUI>("com.tarvo.mrv.views.ui.screens.currencyScreen.CurrencyScreenUI");
    r.add<ContestCurrencyScreenView>("com.tarvo.mrv.views.mediators.screens.currencyScreen.ContestCurrencyScreenView");
    r.add<ContestScreenUI>("com.tarvo.mrv.views.ui.screens.contestScreen.ContestScreenUI");
    r.add<ContestScreenView>("com.tarvo.mrv.views.mediators.screens.contestScreen.ContestScreenView");
    r.add<AchievementsScreenUI>("com.tarvo.mrv.views.ui.screens.achievementsScreen.AchievementsScreenUI");
    r.add<AchievementsScreenView>("com.tarvo.mrv.views.mediators.screens.achievementsScreen.AchievementsScreenView");
    r.add<ShopScreenUI>("com.tarvo.mrv.views.ui.screens.shopScreen.ShopScreenUI");
    r.add<ShopScreenView>("com.tarvo.mrv.views.mediators.screens.shopScreen.ShopScreenView");
    r.add<ChatScreenUI>("com.tarvo.mrv.views.ui.screens.chatScreen.ChatScreenUI");
    r.add<ChatSettingsUI>("com.tarvo.mrv.views.ui.screens.chatScreen.ChatSettingsUI");
    r.add<ChatScreenView>("com.tarvo.mrv.views.mediators.screens.chatScreen.ChatScreenView");
    // The prefix covers the lobby package only: name("RateUsCommand") gives
    // "com.tarvo.mrv.commands.lobby.RateUsCommand". Commands of other packages must not go through
    // this helper, or they would be entered under a wrong name.
    constexpr std::string_view p = "com.tarvo.mrv.commands.lobby.";
    auto name = [&](std::string_view simple) { return std::string(p) + std::string(simple); };
    r.add<ChangeLobbyStateCommand>(name("ChangeLobbyStateCommand"));
    r.alias<ChangeLobbyStateCommand>(ChangeLobbyStateCommand::ALIAS);
    r.add<ShowPrevLobbyStateCommand>(name("ShowPrevLobbyStateCommand"));
    r.alias<ShowPrevLobbyStateCommand>(ShowPrevLobbyStateCommand::ALIAS);
    r.add<GoogleRegisterCommand>(name("GoogleRegisterCommand"));
    r.alias<GoogleRegisterCommand>(GoogleRegisterCommand::ALIAS);
    r.add<DebugRegisterCommand>(name("DebugRegisterCommand"));
    r.alias<DebugRegisterCommand>(DebugRegisterCommand::ALIAS);
    // These two get no alias here, so text that names them has to use the full dotted name.
    r.add<UpdateSelectedModCommand>(name("UpdateSelectedModCommand"));
    r.add<UpdateSelectedModAndGameTypeForMissionsCommand>(name("UpdateSelectedModAndGameTypeForMissionsCommand"));
    // The guards the configuration check is handed by name.
    r.add<HTTPServerIsUnderMaintenanceGuards>("com.tarvo.mrv.commands.guards.HTTPServerIsUnderMaintenanceGuards");
    // Entered by full name like the guard above, with no alias, and from the guards package, which
    // is why the helper is not used.
    r.add<AppMustBeUpdatedGuards>("com.tarvo.mrv.commands.guards.AppMustBeUpdatedGuards");
    r.add<CreateMissionRoomCommand>(name("CreateMissionRoomCommand"));
    r.alias<CreateMissionRoomCommand>(CreateMissionRoomCommand::ALIAS);

    // The commands that the command list, the tour script and the debug console name.
    r.add<DebugHandleDailyBonusResponseCommand>(name("DebugHandleDailyBonusResponseCommand"));
    r.alias<DebugHandleDailyBonusResponseCommand>(DebugHandleDailyBonusResponseCommand::ALIAS);
    r.add<IncSkillCommand>(name("IncSkillCommand"));
    r.alias<IncSkillCommand>(IncSkillCommand::ALIAS);
    r.add<DecSkillCommand>(name("DecSkillCommand"));
    r.alias<DecSkillCommand>(DecSkillCommand::ALIAS);
    r.add<SendChatMessageCommand>(name("SendChatMessageCommand"));
    r.alias<SendChatMessageCommand>(SendChatMessageCommand::ALIAS);
    r.add<GetChatHistoryCommand>(name("GetChatHistoryCommand"));
    r.alias<GetChatHistoryCommand>(GetChatHistoryCommand::ALIAS);
    r.add<GetRoomUsersCommand>(name("GetRoomUsersCommand"));
    r.alias<GetRoomUsersCommand>(GetRoomUsersCommand::ALIAS);
    r.add<ShowWizardStepCommand>(name("ShowWizardStepCommand"));
    r.alias<ShowWizardStepCommand>(ShowWizardStepCommand::ALIAS);
    r.add<ShowRateUsCommand>(name("ShowRateUsCommand"));
    r.alias<ShowRateUsCommand>(ShowRateUsCommand::ALIAS);
    r.add<RateUsCommand>(name("RateUsCommand"));
    r.alias<RateUsCommand>(RateUsCommand::ALIAS);
    r.add<ExitGameCommand>(name("ExitGameCommand"));
    r.alias<ExitGameCommand>(ExitGameCommand::ALIAS);
    // A std::string and not a string_view, because the lines below join it to a literal with a
    // plus sign, which a string_view does not offer.
    const std::string common = "com.tarvo.mrv.commands.common.";
    r.add<UnlockUserAchievementCommand>(common + "UnlockUserAchievementCommand");
    r.alias<UnlockUserAchievementCommand>(UnlockUserAchievementCommand::ALIAS);
    r.add<AchievementGetRewardCommand>(common + "AchievementGetRewardCommand");
    r.alias<AchievementGetRewardCommand>(AchievementGetRewardCommand::ALIAS);
    // This command belongs to the main package, outside both prefixes, so its name is written out
    // in full.
    r.add<UpdateSpecialOffersCommand>("com.tarvo.mrv.commands.main.UpdateSpecialOffersCommand");
    r.alias<UpdateSpecialOffersCommand>(UpdateSpecialOffersCommand::ALIAS);
}

} // namespace mrv
