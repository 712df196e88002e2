/*
 * Ties the messages of models, views and both communicators to the commands they set off, each row
 * optionally narrowed by guards that must pass or, with addGuardsNot, must not. As used here, map1
 * lists several commands for one message, map2 gives one command to several messages, and map3
 * takes lists of both. One message can match several rows: a failed JSON login answer on the
 * socket is stored, drops the connection and unlocks the app. The app lock is the thread running
 * through the table: requests, connecting and the video take it, while failures, disconnects and
 * ads give it back.
 */
#include "game/contexts/MainContextMessagesToCommandsMapping.hpp"

#include "devkit/ads/AdsModel.hpp"
#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/game/video/VideoCommands.hpp"
#include "game/commands/guards/gameState/GameStateGuards.hpp"
#include "game/commands/guards/net/NetGuards.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/commands/lobby/LobbyAccountCommands.hpp"
#include "game/commands/lobby/LobbyEconomyCommands.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/lobby/LobbyRewardCommands.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/commands/main/FailureCommands.hpp"
#include "game/commands/main/LifecycleCommands.hpp"
#include "game/commands/main/LoadMainResourcesCommand.hpp"
#include "game/commands/main/PoolCommands.hpp"
#include "game/commands/main/PreloaderCommands.hpp"
#include "game/commands/main/PrivacyPolicyCommands.hpp"
#include "game/commands/main/ServerErrorCommands.hpp"
#include "game/commands/main/SettingsCommands.hpp"
#include "game/commands/main/SpecialOfferCommands.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/commands/net/PingCommands.hpp"
#include "game/contexts/ContextMessage.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/models/pool/PoolManagerModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/video/VideoModel.hpp"
#include "game/views/mediators/main/AlertViewMessage.hpp"
#include "game/views/mediators/main/AppControllerViews.hpp"
#include "game/views/mediators/main/FadeViews.hpp"
#include "game/views/mediators/main/MainOverlayViews.hpp"

namespace mrv {

void MainContextMessagesToCommandsMapping::mapMessagesToCommands() {
    using Socket = SocketCommunicatorModelMessage;
    using Http = HTTPCommunicatorModelMessage;
    using Settings = SettingsModelMessage;
    using Pools = PoolManagerModelMessage;

    // The video plays with the app locked silently; its end unlocks.
    map1<VideoPlayCommand, LockAppCommand>(VideoModelMessage::PLAY, Json{{"silent", true}});
    // The lock is taken on the model's message but released on the view's, so it lasts until
    // playback has really stopped, not just until a stop is asked for.
    map1<VideoStopCommand, UnLockAppCommand>(VideoViewMessage::STOPPED);
    map<DisconnectFromSocketServerCommand>(IdleTimeoutViewMessage::TIMEOUT).addGuards<ConnectedToSocketGuards>();

    // Every JSON answer but a ping's is stored first; the lobby and game tables read it from there.
    map<CommonSocketJSONResponseCommand>(Socket::RESPONSE, {}, false)
        .addGuards<LatestSocketResponseIsJSONGuards>()
        .addGuardsNot<PingResponseGuards>();
    // HTTP answers need no ping exclusion, because the ping guard concerns the socket rows alone.
    map<CommonHTTPJSONResponseCommand>(Http::RESPONSE, {}, false).addGuards<LatestHTTPResponseIsJSONGuards>();
    // Both guards must pass, so a successful login keeps its connection. A refused one is cut
    // here, and the disconnect rows further down then do the cleaning up.
    map<DisconnectFromSocketServerCommand>(Socket::RESPONSE)
        .addGuards<LoginResponseGuards, LatestResponseFailOrUnknownGuards>();
    // A refused register answer does not drop the socket as a refused login does: it leads to a
    // new login to the career instead.
    map<ReloginToCareerCommand>(Socket::RESPONSE)
        .addGuards<GoogleRegisterResponseGuards, LatestResponseFailOrUnknownGuards>();
    // A failed answer unlocks, except those of the round's own traffic and of the maintenance pushes.
    map<UnLockAppCommand>(Socket::RESPONSE)
        .addGuards<LatestSocketResponseIsJSONGuards, LatestResponseFailOrUnknownGuards>()
        .addGuardsNot<ChatResponseGuards, BotJoinedResponseGuards, SelectTeamResponseGuards, PlayerQuitResponseGuards,
                      PrepareForMaintenanceResponseGuards, MaintenanceCanceledResponseGuards>();
    // The HTTP counterpart has no exclusions: a failed JSON answer there unlocks whatever it was
    // about.
    map<UnLockAppCommand>(Http::RESPONSE)
        .addGuards<LatestHTTPResponseIsJSONGuards, LatestResponseFailOrUnknownGuards>();
    // An unknown action is handled and the app unlocked whether or not the socket is still
    // connected. The disconnect has a row of its own because it alone needs the connection guard.
    map1<HandleUnknownSocketActionCommand, UnLockAppCommand>(Socket::RESPONSE, {}, false)
        .addGuards<UnknownSocketActionResponseGuards>();
    map<DisconnectFromSocketServerCommand>(Socket::RESPONSE)
        .addGuards<UnknownSocketActionResponseGuards, ConnectedToSocketGuards>();
    // Money the server sends unasked, in the lobby and during rounds.
    map<HandleGetMoneyResponseCommand>(Socket::RESPONSE).addGuards<GetMoneyResponseGuards>();
    map<AddSilverForRewardedVideoCommand>(AdsModelMessage::REWARDED_COMPLETE);

    // Connecting locks without a guard. The rows for a disconnect, an I/O error and a security
    // error each contain an unlock, so a connection that fails does not leave the app locked.
    map<LockAppCommand>(Socket::PRE_CONNECT);
    // Only requests whose action the guard accepts lock the app; the others go out while the
    // player carries on. A new request that must block the screen has to be known to that guard.
    map<LockAppCommand>(Socket::PRE_REQUEST).addGuards<RequestSocketActionLocksAppGuards>();
    map<LockAppCommand>(Http::PRE_REQUEST).addGuards<RequestHTTPActionLocksAppGuards>();

    // The settings wait for the pooled models. Their loading leads on to the POPULATED message,
    // which opens the privacy gate below.
    map<LoadSettingsCommand>(Pools::MODELS_CREATED);
    map<AddUserSkinsToPoolCommand>(Pools::ALL_SOUNDS_COMPLETE);

    // A lost connection: the offers' progress is saved first, then the login state is cleared, the offers reset,
    // the game services signed out silently, the app unlocked, the polling stopped and a waiting HTTP request
    // abandoned; a round in play returns to the lobby.
    map1<SaveSpecialOffersSnapshotCommand, HandleSocketDisconnectCommand, ResetSpecialOffersCommand,
         SignOutSilentCommand, UnLockAppCommand, StopPollingCommand, CloseHTTPCommunicatorCommand>(Socket::DISCONNECT,
                                                                                                   {}, false);
    // Both errors run the chain of a plain disconnect with one command more: the error is handled
    // after the offers are saved and before the login state is cleared. A step added to the
    // disconnect row usually belongs here too, as the two lists are kept separately.
    for (const MessageType* error : {&Socket::IO_ERROR, &Socket::SECURITY_ERROR})
        map1<SaveSpecialOffersSnapshotCommand, HandleSocketServerErrorCommand, HandleSocketDisconnectCommand,
             ResetSpecialOffersCommand, SignOutSilentCommand, UnLockAppCommand, StopPollingCommand,
             CloseHTTPCommunicatorCommand>(*error, {}, false);
    // The offers are also saved whenever one starts, restarts or has time pass, so the save made
    // on a lost connection is not the only one.
    map2<SaveSpecialOffersSnapshotCommand>({&SpecialOfferItemModelMessage::ACTIVATED,
                                            &SpecialOfferItemModelMessage::REACTIVATED,
                                            &SpecialOfferItemModelMessage::TIME_PASSED});
    // An HTTP error leaves the login state, the offers and the socket alone: the app is unlocked
    // first and the error handled after that.
    map3<UnLockAppCommand, HandleAPIServerErrorCommand>({&Http::IO_ERROR, &Http::SECURITY_ERROR}, {}, false);
    // This is a row of its own because its guard would otherwise hold back the whole cleanup. In
    // the lobby the guard fails and just the chains above run; in a round both do.
    map3<GotoLobbyCommand>({&Socket::DISCONNECT, &Socket::IO_ERROR, &Socket::SECURITY_ERROR}, {}, false)
        .addGuards<IsInWorldGuards>();

    // Each button runs its own command first and hides the alert second, and each has its own
    // hiding command, so the three ways of closing stay distinct.
    map1<AlertOkCommand, AlertHideOnOkCommand>(AlertViewMessage::OK);
    map1<AlertCancelCommand, AlertHideOnCancelCommand>(AlertViewMessage::CANCEL);
    map1<AlertCloseCommand, AlertHideCommand>(AlertViewMessage::CLOSE);

    // The privacy gate, then the first lobby.
    map<ShowPrivacyPolicyAlertCommand>(Settings::POPULATED).addGuardsNot<PrivacyPolicyAcceptedGuards>();
    // The same guard stands here and, negated, in the row above, so exactly one of the two runs
    // when the settings are populated: the alert or the launch.
    map<InitialLaunchCommand>(Settings::POPULATED).addGuards<PrivacyPolicyAcceptedGuards>();
    // This is the way on for a player who first saw the alert: accepting changes the setting, and
    // the launch follows. The guard keeps a change back to not accepted from launching anything.
    map<InitialLaunchCommand>(Settings::PRIVACY_POLICY_ACCEPTED_CHANGED, {}, false)
        .addGuards<PrivacyPolicyAcceptedGuards>();
    // A setting is saved by this table only if its change message is listed here, so a new setting
    // needs its own entry. Accepting the privacy policy matches this row as well as the launch row
    // above, so it is both stored and acted on.
    map2<SaveSettingsCommand>({&Settings::INITIAL_LAUNCH_CHANGED, &Settings::SFX_CHANGED, &Settings::MUSIC_CHANGED,
                               &Settings::SOUND_EFFECTS_CHANGED, &Settings::CROUCH_WITH_JOYSTICK_CHANGED,
                               &Settings::ALTERNATIVE_CONTROLS_CHANGED, &Settings::SHOW_GAME_EVENTS_CHANGED,
                               &Settings::LOCALE_CHANGED, &Settings::IS_SIGNED_IN_CHANGED,
                               &Settings::IS_FIRST_SIGN_IN_CHANGED, &Settings::RATE_US_IS_SHOWN_CHANGED,
                               &Settings::PRIVACY_POLICY_ACCEPTED_CHANGED, &Settings::ENABLED_BOTS_CHANGED});

    map<SetLobbyOrGameStateCommand>(ContextMessage::READY);
    map<CallGarbageCollector>(FadeViewMessage::FADE_IN_COMPLETE);
    map<LoadMainResourcesCommand>(PreloaderViewMessage::PRELOADER_ASSETS_LOADED);
    // Either message unlocks, so a lock held while the ad is being fetched ends as soon as it
    // shows and does not wait for it to be hidden.
    map2<UnLockAppCommand>({&AdsModelMessage::REWARDED_SHOWN, &AdsModelMessage::REWARDED_HIDDEN});
    // The answer to this ping is the one kept out of the stored socket answers near the top, so it
    // does not replace the answer other rows read.
    map<PingCommand>(PingModelMessage::PING);
    // The two maintenance rows have no success guard, so they run whatever result the push
    // carries. That fits their exclusion from the unlocking row for failed answers above.
    map<HandlePrepareForMaintenanceCommand>(Socket::RESPONSE).addGuards<PrepareForMaintenanceResponseGuards>();
    map<HandleMaintenanceCanceledCommand>(Socket::RESPONSE).addGuards<MaintenanceCanceledResponseGuards>();
}

} // namespace mrv
