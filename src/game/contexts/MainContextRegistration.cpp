/*
 * Binds class path strings to C++ types in the registry it is given, so that text such as a
 * configuration entry can lead to a type. Models are bound twice to one concrete class, while
 * contexts and UI parts bind the interface name to the interface itself. Commands are bound under
 * a package prefix plus their simple name. The strings are the contract: renaming or moving a C++
 * class does not require changing them, but changing a string breaks whatever refers to it.
 */
#include "game/contexts/MainContextRegistration.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/commands/main/PreloaderCommands.hpp"
#include "game/commands/main/RewardedAdsCommands.hpp"
#include "game/commands/main/SettingsCommands.hpp"
#include "game/commands/main/VideoLimitSnapshotCommands.hpp"
#include "game/contexts/game/IGameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/views/ui/fade/FadeUI.hpp"
#include "game/views/ui/preloader/PreloaderUI.hpp"

namespace mrv {

// Has to run before one of these names is looked up, since a lookup can find only what has been
// added by then.
void registerMainContextClasses(ClassRegistry& r) {
    // The module contexts are asked for by interface; their owners register "LobbyContext" and "GameContext"
    // beside these names, and the factory finds them by dropping the leading "I".
    r.add<ILobbyContext>("com.tarvo.mrv.contexts.lobby.ILobbyContext");
    // Just the interface is bound here, so asking for the game context works only once its owner
    // has added the concrete class under the matching name without the "I".
    r.add<IGameContext>("com.tarvo.mrv.contexts.game.IGameContext");

    // Both names of a model lead to the same concrete class, so a text may use the interface name
    // or the class name and gets an AdsConfigModel either way. The pairs below follow the same
    // pattern, and a new model needs both lines.
    r.add<AdsConfigModel>("com.tarvo.mrv.models.config.ads.IAdsConfigModel");
    r.add<AdsConfigModel>("com.tarvo.mrv.models.config.ads.AdsConfigModel");
    r.add<PaymentsConfigModel>("com.tarvo.mrv.models.config.payments.IPaymentsConfigModel");
    r.add<PaymentsConfigModel>("com.tarvo.mrv.models.config.payments.PaymentsConfigModel");
    r.add<VideoLimitModel>("com.tarvo.mrv.models.videoLimit.IVideoLimitModel");
    r.add<VideoLimitModel>("com.tarvo.mrv.models.videoLimit.VideoLimitModel");
    r.add<AlertModel>("com.tarvo.mrv.models.alert.IAlertModel");
    r.add<AlertModel>("com.tarvo.mrv.models.alert.AlertModel");
    r.add<VideoModel>("com.tarvo.mrv.models.video.IVideoModel");
    r.add<VideoModel>("com.tarvo.mrv.models.video.VideoModel");

    // Unlike the models, the interface name here stands for the interface type itself. The
    // concrete FadeUI is reached through its own name on the next line, so neither line can
    // replace the other. The preloader works the same way.
    r.add<IFadeUI>("com.tarvo.mrv.views.ui.fade.IFadeUI");
    r.add<FadeUI>("com.tarvo.mrv.views.ui.fade.FadeUI");
    r.add<IPreloaderUI>("com.tarvo.mrv.views.ui.preloader.IPreloaderUI");
    r.add<PreloaderUI>("com.tarvo.mrv.views.ui.preloader.PreloaderUI");

    // Commands that the command list names by class path.
    constexpr std::string_view common = "com.tarvo.mrv.commands.common.";
    // Joins the two parts into an owned string, converting both because a string_view cannot
    // simply be added to another. Nothing is put between them, so the package must end with its
    // dot: "a.b." and "C" give "a.b.C", while "a.b" would give "a.bC".
    auto named = [](std::string_view package, std::string_view simple) {
        return std::string(package) + std::string(simple);
    };
    // The package in the name need not match the header's folder: these alert commands come from a
    // header under commands/main but are registered under common. The message table also runs them
    // directly by type, so the name is a second way to the same classes.
    r.add<AlertOkCommand>(named(common, "AlertOkCommand"));
    r.add<AlertCancelCommand>(named(common, "AlertCancelCommand"));
    r.add<AlertCloseCommand>(named(common, "AlertCloseCommand"));
    r.add<AlertHideCommand>(named(common, "AlertHideCommand"));
    r.add<ShowVideoAdsLimitInfoCommand>(named(common, "ShowVideoAdsLimitInfoCommand"));
    r.add<ShowAdsRewardedCommand>(named(common, "ShowAdsRewardedCommand"));
    r.add<DebugShowAdsRewardedCommand>(named(common, "DebugShowAdsRewardedCommand"));
    r.add<ChangeLocaleCommand>(named(common, "ChangeLocaleCommand"));
    constexpr std::string_view main = "com.tarvo.mrv.commands.main.";
    // These two belong to the main package, so they take the other prefix; under the common one a
    // lookup by their proper path would find nothing.
    r.add<LoadVideoLimitSnapshotCommand>(named(main, "LoadVideoLimitSnapshotCommand"));
    r.add<SetLobbyOrGameStateCommand>(named(main, "SetLobbyOrGameStateCommand"));
}

} // namespace mrv
