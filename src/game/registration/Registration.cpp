/*
 * Fills the class registry that leads from a qualified name in data to a C++ class.
 * registerClasses is the way in: it hands one registry to a series of group functions, some local
 * to the anonymous namespace and others declared beside their features, and each local group adds
 * pairs of name and class. The creator lambdas for PreInit and DisablerUI are only stored here and
 * run later, when an object is made with arguments. The names are text, so they have to match the
 * data letter for letter and do not follow a rename of the C++ class.
 */
#include "game/registration/Registration.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/oneSignal/OneSignalService.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/social/SocialModel.hpp"
#include "game/PreInit.hpp"
#include "game/commands/common/AdsCommands.hpp"
#include "game/commands/game/player/ControlClasses.hpp"
#include "game/commands/guards/GuardClasses.hpp"
#include "game/commands/main/DebugEnumCommands.hpp"
#include "game/commands/main/DebugSettingCommands.hpp"
#include "game/commands/main/FailureCommands.hpp"
#include "game/commands/main/LifecycleCommands.hpp"
#include "game/commands/main/LoadMainResourcesCommand.hpp"
#include "game/commands/main/NetworkCommands.hpp"
#include "game/commands/main/PreloaderCommands.hpp"
#include "game/commands/main/SpecialOfferCommands.hpp"
#include "game/commands/main/UserAndPollingCommands.hpp"
#include "game/contexts/MainContext.hpp"
#include "game/contexts/MainContextRegistration.hpp"
#include "game/contexts/game/MatchClasses.hpp"
#include "game/contexts/lobby/LobbyContext.hpp"
#include "game/engine/Engine.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/SocketModelAssembly.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/server/ServerRegistration.hpp"
#include "game/views/mediators/MediatorClasses.hpp"
#include "game/views/ui/containers/ConstantSizeUIContainer.hpp"
#include "game/views/ui/disabler/DisablerUI.hpp"
#include "game/views/ui/system/SystemUI.hpp"
#include "game/views/ui/video/VideoUI.hpp"
#include "game/views/world/WorldUIClasses.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// PreInit cannot be made without its loading info, so its entry gets a creator that unpacks the
// argument list. Engine and MainContext are entered by add alone.
void registerStartUpClasses(ClassRegistry& r) {
    r.add<PreInit>(PreInit::NAME).createWithArgs = [](const ConstructorArgs& args) {
        // The empty list is tested first because front() needs at least one element. Only the
        // first argument is looked at, and further ones are ignored.
        auto info = args.empty() ? nullptr : args.front().get<LoadingInfo>();
        // An empty list and a null first argument both end here, so a wrong call fails at creation
        // with a clear message and the dereference below has a valid pointer.
        if (!info) throw std::invalid_argument("PreInit is made with the loading info");
        return std::make_shared<PreInit>(*info);
    };
    // The name is the interface's while the class is the concrete one. Data that spells out the
    // concrete class's name is not served by this entry or the next.
    r.add<Engine>("com.tarvo.mrv.engine.IEngine");
    r.add<MainContext>("com.tarvo.mrv.contexts.IMainContext");
}

// AppModel and StateModel answer to their interface names only, LocaleModel to its class name as
// well.
void registerAppModelClasses(ClassRegistry& r) {
    r.add<AppModel>("com.tarvo.mrv.models.app.IAppModel");
    r.add<StateModel>("com.tarvo.mrv.models.state.IStateModel");
    // One class under two names: a request by the interface and a request by the class both lead
    // to LocaleModel. Replacing the implementation behind the interface means changing this line
    // and leaving the next.
    r.add<LocaleModel>("com.tarvo.mrv.models.locale.ILocaleModel");
    r.add<LocaleModel>("com.tarvo.mrv.models.locale.LocaleModel");
}

/// The development kit's services, by the names the configuration files give them.
void registerServiceClasses(ClassRegistry& r) {
    // The interface name leads to AdsModel itself, and the desktop and native variants have names
    // of their own. The name that the data gives therefore decides which of the three classes is
    // used.
    r.add<AdsModel>("com.olven.devkit.ads.IAdsModel");
    r.add<DesktopAdsModel>("com.olven.devkit.ads.DesktopAdsModel");
    r.add<NativeAdmobAdsModel>("com.olven.devkit.ads.NativeAdmobAdsModel");
    // Game services follow the same pattern as the ads: the interface name gives the general
    // class, and a variant has to be named explicitly.
    r.add<GameServicesModel>("com.olven.devkit.gameServices.IGameServicesModel");
    r.add<DesktopGameServicesModel>("com.olven.devkit.gameServices.DesktopGameServicesModel");
    r.add<NativeGameServicesModel>("com.olven.devkit.gameServices.NativeGameServicesModel");
    // Social, permission and network each have a single class, entered under both the interface
    // and the class name, so either spelling in the data works.
    r.add<SocialModel>("com.olven.devkit.social.ISocialModel");
    r.add<SocialModel>("com.olven.devkit.social.SocialModel");
    r.add<PermissionCheckerModel>("com.olven.devkit.permission.IPermissionCheckerModel");
    r.add<PermissionCheckerModel>("com.olven.devkit.permission.PermissionCheckerModel");
    r.add<NetworkMonitorModel>("com.olven.devkit.network.INetworkMonitorModel");
    r.add<NetworkMonitorModel>("com.olven.devkit.network.NetworkMonitorModel");
    // Saving again has variants. SaveModel is reachable through the interface name only, while the
    // local cache and desktop variants are reachable through their class names.
    r.add<SaveModel>("com.olven.devkit.save.ISaveModel");
    r.add<LocalCacheSaveModel>("com.olven.devkit.save.LocalCacheSaveModel");
    r.add<DesktopSaveModel>("com.olven.devkit.save.DesktopSaveModel");
    r.add<GameAnalyticsService>("com.olven.devkit.gameAnalytics.IGameAnalyticsService");
    r.add<GameAnalyticsService>("com.olven.devkit.gameAnalytics.GameAnalyticsService");
    r.add<OneSignalService>("com.olven.devkit.oneSignal.IOneSignalService");
    r.add<OneSignalService>("com.olven.devkit.oneSignal.OneSignalService");
}

// No model in this group has a platform variant, so where an interface and a class name stand in a
// pair, both lead to the same class. When such a class moves to another path, both strings of its
// pair are affected.
void registerMainServiceModelClasses(ClassRegistry& r) {
    r.add<SettingsModel>("com.tarvo.mrv.models.settings.ISettingsModel");
    r.add<SettingsModel>("com.tarvo.mrv.models.settings.SettingsModel");
    r.add<PreloaderModel>("com.tarvo.mrv.models.preloader.IPreloaderModel");
    r.add<PreloaderModel>("com.tarvo.mrv.models.preloader.PreloaderModel");
    r.add<MainResourceModel>("com.tarvo.mrv.models.resources.IMainResourceModel");
    r.add<MainResourceModel>("com.tarvo.mrv.models.resources.MainResourceModel");
    // This model has no interface name beside it, so data has to use the class name.
    r.add<GameResourcesModel>("com.tarvo.mrv.models.resources.GameResourcesModel");
    r.add<SocialConfigModel>("com.tarvo.mrv.models.config.social.ISocialConfigModel");
    r.add<SocialConfigModel>("com.tarvo.mrv.models.config.social.SocialConfigModel");
    r.add<EngineConfigModel>("com.tarvo.mrv.models.config.engine.IEngineConfigModel");
    r.add<EngineConfigModel>("com.tarvo.mrv.models.config.engine.EngineConfigModel");
}

/// Commands that the command list names, under "com.tarvo.mrv.commands." and their class path.
void registerServiceCommandClasses(ClassRegistry& r) {
    // The prefix ends with a dot, so the paths below start with the package and not with a dot of
    // their own.
    constexpr std::string_view p = "com.tarvo.mrv.commands.";
    // Joins the prefix and a path into an owned string: "common.HideAdsBannerCommand" becomes
    // "com.tarvo.mrv.commands.common.HideAdsBannerCommand". The capture by reference is fine
    // because the lambda is used only inside this function.
    auto name = [&](std::string_view path) { return std::string(p) + std::string(path); };
    r.add<CallGarbageCollector>(name("common.CallGarbageCollector"));
    r.add<HideAdsBannerCommand>(name("common.HideAdsBannerCommand"));
    r.add<ShowAdsBannerCommand>(name("common.ShowAdsBannerCommand"));
    // From here on the paths begin with "main." instead of "common.". The package is part of the
    // name, so a command entered under the wrong one is not found by the command list.
    r.add<DebugThrowUnhandledErrorCommand>(name("main.DebugThrowUnhandledErrorCommand"));
    r.add<ReportUnhandledErrorCommand>(name("main.ReportUnhandledErrorCommand"));
    r.add<PopulateDynamicEnumsCommand>(name("main.PopulateDynamicEnumsCommand"));
    r.add<DebugExportEnumJsonsCommand>(name("main.DebugExportEnumJsonsCommand"));
    r.add<DebugClearSpecialOffersCacheCommand>(name("main.DebugClearSpecialOffersCacheCommand"));
    r.add<DebugSetActiveSpecialOffersLowTimeLeftCommand>(name("main.DebugSetActiveSpecialOffersLowTimeLeftCommand"));
    r.add<DebugClearAllCacheCommand>(name("main.DebugClearAllCacheCommand"));
    r.add<DebugClearUserModelCacheCommand>(name("main.DebugClearUserModelCacheCommand"));
    r.add<ForceChangeNetworkStatusCommand>(name("main.ForceChangeNetworkStatusCommand"));
    r.add<SetAPIServerURLCommand>(name("main.SetAPIServerURLCommand"));
    r.add<SetBotCanAttackCommand>(name("main.SetBotCanAttackCommand"));
    r.add<SetBotCanMoveCommand>(name("main.SetBotCanMoveCommand"));
    r.add<SetContestMaxUserCountCommand>(name("main.SetContestMaxUserCountCommand"));
    r.add<SetContestScoreLimitCommand>(name("main.SetContestScoreLimitCommand"));
    r.add<SetContestTimeLimitCommand>(name("main.SetContestTimeLimitCommand"));
    r.add<SetMultiTeamBotCountCommand>(name("main.SetMultiTeamBotCountCommand"));
    r.add<SetPreloaderStateCommand>(name("main.SetPreloaderStateCommand"));
    r.add<SetSingleTeamBotCountCommand>(name("main.SetSingleTeamBotCountCommand"));
    r.add<ShowOrHideVisualsCommand>(name("main.ShowOrHideVisualsCommand"));
    r.add<ShowCurrentUserInfoCommand>(name("main.ShowCurrentUserInfoCommand"));
    r.add<LoadMainResourcesCommand>(name("main.LoadMainResourcesCommand"));
    r.add<LoadAdditionalMainResourcesCommand>(name("main.LoadAdditionalMainResourcesCommand"));
}

/// The components and containers of the main layer, which the configuration names by their interfaces.
void registerMainUIClasses(ClassRegistry& r) {
    r.add<UIContainer>("com.tarvo.mrv.views.ui.containers.UIContainer");
    r.add<ConstantSizeUIContainer>("com.tarvo.mrv.views.ui.containers.ConstantSizeUIContainer");
    // DisablerUI needs a container at construction, so this entry carries its own creator, built
    // like the one for PreInit.
    r.add<DisablerUI>("com.tarvo.mrv.views.ui.disabler.IDisablerUI").createWithArgs = [](const ConstructorArgs& args) {
        auto container = args.empty() ? nullptr : args.front().get<DisplayObjectContainer>();
        // Without this check a null container would go straight into the constructor and show up
        // only later, far from the call that left it out.
        if (!container) throw std::invalid_argument("DisablerUI is made with the container of its pop-ups");
        // The local pointer is moved because it is not used again.
        return std::make_shared<DisablerUI>(std::move(container));
    };
    r.add<SystemUI>("com.tarvo.mrv.views.ui.system.ISystemUI");
    r.add<VideoUI>("com.tarvo.mrv.views.ui.video.IVideoUI");
}

} // namespace

// A group function has no effect until it is called from this list, so a new feature's group needs
// a line here besides its own definition.
void registerClasses(ClassRegistry& registry) {
    registerStartUpClasses(registry);
    registerAppModelClasses(registry);
    registerServiceClasses(registry);
    registerMainServiceModelClasses(registry);
    registerServiceCommandClasses(registry);
    // This group and several below are defined with their features. They get the same registry, so
    // their names share one space with the names entered above.
    registerNetClasses(registry);
    registerWorldModelClasses(registry);
    registerServerClasses(registry);
    registerControlClasses(registry);
    registerMainUIClasses(registry);
    registerWorldUIClasses(registry);
    registerMainContextClasses(registry);
    registerMediatorClasses(registry);
    registerMatchClasses(registry);
    registerLobbyClasses(registry);
    registerGuardClasses(registry);
}

} // namespace mrv
