#include "game/contexts/game/GameContextMessagesToCommandsMapping.hpp"
#include "game/achievementObservers/AchievementObservers.hpp"
#include "game/commands/lobby/LobbyRewardCommands.hpp"

#include "game/bots/BotManipulatorView.hpp"
#include "game/commands/common/AdsCommands.hpp"
#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/game/cinematic/CinematicCommands.hpp"
#include "game/commands/game/events/GameEventRows.hpp"
#include "game/commands/game/events/RosterEventCommands.hpp"
#include "game/commands/game/events/RoundEventCommands.hpp"
#include "game/commands/game/interactive/AddInteractiveObjectToSpaceCommand.hpp"
#include "game/commands/game/interactive/HandleInteractiveObjectEventCommand.hpp"
#include "game/commands/game/map/MapScriptCommands.hpp"
#include "game/commands/game/physics/WorldStepCommands.hpp"
#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/commands/game/player/PlayerAttackCommands.hpp"
#include "game/commands/game/player/PlayerItemCommands.hpp"
#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/commands/guards/AppGuards.hpp"
#include "game/commands/guards/attack/AttackGuards.hpp"
#include "game/commands/guards/cinematic/CinematicGuards.hpp"
#include "game/commands/guards/mod/ModGuards.hpp"
#include "game/commands/guards/player/PlayerGuards.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/commands/guards/room/RoomGuards.hpp"
#include "game/commands/guards/round/RoundGuards.hpp"
#include "game/commands/guards/settings/SettingsGuards.hpp"
#include "game/commands/lobby/LobbyAlertCommands.hpp"
#include "game/commands/lobby/LobbyChatCommands.hpp"
#include "game/commands/main/LifecycleCommands.hpp"
#include "game/commands/main/RewardedAdsCommands.hpp"
#include "game/commands/main/SettingsCommands.hpp"
#include "game/commands/main/StatisticsCommands.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/manipulators/ManipulatorViewMessage.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "game/views/mediators/map/MapUsersView.hpp"
#include "game/views/mediators/world/CinematicView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"

namespace mrv {

namespace {
const MessageType& RESPONSE = SocketCommunicatorModelMessage::RESPONSE;
}

void GameContextMessagesToCommandsMapping::mapBeforeContextReadyCommands() {
    // The room data fills the room, whose POPULATED builds the world; the app is unlocked either way.
    map1<HandleRoomDataResponseCommand, UnLockAppCommand>(RESPONSE).addGuards<RoomDataResponseGuards>();
}

void GameContextMessagesToCommandsMapping::mapOnlineModMessages() {
    // Player control: the periodic position sync of the local fighters.
    map<PlayerMovementCommand>(WorldViewMessage::SYNC_PLAYER_POSITION).addGuardsNot<PlayerIsSpectatorGuards>();
    mapGameEventRowsOnline(cm());
}

void GameContextMessagesToCommandsMapping::mapAfterContextReadyCommands() {
    using M = ManipulatorViewMessage;
    using H = InGameUIViewMessage;
    map<UpdateWorldCommand>(WorldViewMessage::UPDATE_WORLD);
    // An AI's ray is cast only when nothing stands right in front of the gun: the refusing guard left its own
    // close ray as the world's latest result.
    map2<PlayerRayCastCommand>({&M::RAY_CAST, &BotManipulatorViewMessage::RAY_CAST})
        .addGuardsNot<PlayerCanAttackUnarmedGuards>();

    // The HUD's settings buttons; the sound button sends the effects and then the music.
    map<ChangeMusicStateCommand>(H::MUSIC_CLICKED);
    map<ChangeSoundEffectsStateCommand>(H::SOUND_EFFECTS_CLICKED);
    map<ChangeSfxStateCommand>(H::SFX_CLICKED);
    map<AlternativeControlsChangeCommand>(H::CONTROLS_CLICKED);
    // The HUD's exit and the panels' exit ask to leave; in debug mode the HUD's exit ends the application.
    map2<PromptToExitWorldCommand>({&H::EXIT_CLICKED, &RoundInfoViewMessage::EXIT}).addGuardsNot<IsDebugModeGuards>();
    map<ExitGameCommand>(H::EXIT_CLICKED).addGuards<IsDebugModeGuards>();

    mapServerAnswers();
    mapPlayerControlCommands();
    mapAppStateCommands();
    mapWorldCommands();

    // Cinematics lock the app silently while they play; one that leaves the map leaves without asking.
    map<LockAppCommand>(CinematicModelMessage::START, Json{{"silent", true}});
    map<UnLockAppCommand>(CinematicModelMessage::STOP).addGuardsNot<CinematicExitsMapOnCompleteGuards>();
    map<ExecuteCinematicOnCompleteCommandListCommand>(CinematicModelMessage::COMPLETE, {}, false);
    map<PromptToExitWorldCommand>(CinematicModelMessage::COMPLETE, Json{{"dontAlert", true}})
        .addGuards<CinematicExitsMapOnCompleteGuards>();
    map<GotoNextCinematicPointCommand>(CinematicViewMessage::POINT_REACHED);

    map<ExecuteLevelExtensionCommand>(LevelExtensionMessage::EXECUTE_COMMAND);
    // An achievement the client detected during the round is reported to the server.
    map<UnlockUserAchievementCommand>(AchievementObserverMessage::UNLOCK_ACHIEVEMENT);
    mapRoundInfoCommands();
    map<AddInteractiveObjectToSpaceCommand>(RoomInteractiveObjectModelMessage::RESPAWN_TIMEOUT_COMPLETE);
}

// The game server's answers, by action id. Only a team selection runs more than one handler: its handler
// publishes the answered "userId", which the respawn and the initial-commands rows read.
void GameContextMessagesToCommandsMapping::mapServerAnswers() {
    map<HandleGamePrepareStartCommand>(RESPONSE).addGuards<GamePrepareStartResponseGuards>();
    map<HandleSelectTeamResponseCommand>(RESPONSE, {}, false).addGuards<SelectTeamResponseGuards>();
    map<PlayerRespawnCommand>(RESPONSE)
        .addGuards<SelectTeamResponseGuards, UserIsPlayerGuards>()
        .addGuardsNot<RoundFinishedGuards, PlayerIsSpectatorGuards, SelectedGameModIsSingleGuards>();
    map<ExecuteMapInitialCommandsCommand>(RESPONSE)
        .addGuards<SelectTeamResponseGuards, UserIsMainPlayerGuards, SelectedGameModIsSingleGuards>()
        .addGuardsNot<PlayerIsSpectatorGuards>();
    map<HandleGameFinishResponseCommand>(RESPONSE).addGuards<GameFinishResponseGuards>();
    map<HandleSubRoundFinishResponseCommand>(RESPONSE).addGuards<SubRoundFinishResponseGuards>();
    map<HandleSubRoundStartResponseCommand>(RESPONSE).addGuards<SubRoundStartResponseGuards>();
    map<HandleCreateBotResponseCommand>(RESPONSE).addGuards<CreateBotResponseGuards>();
    mapGameEventRowsAfterReady(cm());
    map<HandleLevelUpResponseCommand>(RESPONSE, {}, false).addGuards<LevelUpGuards>();
}

// The round panels' buttons: the double reward, replaying a mission, and the ways from a finished round back to
// the lobby.
void GameContextMessagesToCommandsMapping::mapRoundInfoCommands() {
    using M = RoundInfoViewMessage;
    map<ShowAdsInterstitialOnReplayCommand>(M::REPLAY_MISSION, {}, false);
    map<GameStartCommand>(M::REPLAY_MISSION, {}, false);
    map<LogMissionProgressCommand>(M::REPLAY_MISSION, Json{{"result", "replay"}})
        .addGuards<RoundStartedOrWarmUpGuards>();
    map<PromptToExitWorldCommand>(M::OPEN_CAREER, Json{{"changeModToCareer", true}});
    map<PromptToExitWorldCommand>(M::PLAY_NEXT_MISSION, Json{{"playNextMission", true}});
    map<PromptToExitWorldCommand>(M::OPEN_MY_ITEMS);
    // The summary's double reward is a rewarded video, offered on phones. The lock comes first, as in the lobby:
    // a video that reports itself at once, or a platform without videos, then releases it instead of finding
    // it taken afterwards.
    map1<LockAppCommand, ShowDoubleRewardAdCommand>(M::DOUBLE_REWARD).addGuards<AppIsMobileGuards>();
}

// Player control: the input of the player and of the bots, the HUD's buttons and the fighters' own requests to
// the player actions. Every row acts only on a living fighter of this client that is not a spectator, and most
// only while the app is unlocked.
void GameContextMessagesToCommandsMapping::mapPlayerControlCommands() {
    using M = ManipulatorViewMessage;
    using H = InGameUIViewMessage;
    using Locked = AppIsLockedGuards;
    using Dead = PlayerIsDeadGuards;
    using Spectator = PlayerIsSpectatorGuards;
    using Round = RoundStartedOrWarmUpGuards;
    using Unarmed = PlayerCanAttackUnarmedGuards;

    // Touching an item or a flag: the enemy flag is taken and nothing else tried; the own flag's point delivers
    // a carried flag and the item pick-up is still tried after it.
    const MessageType& collect = PlayerCollectingMessage::REQUEST_COLLECT_ITEM;
    map<PlayerCollectEnemyFlagCommand>(collect).addGuards<Round, PlayerEnemyFlagPickUpConditionGuards>();
    map<PlayerDeliveredEnemyFlagCommand>(collect, {}, false)
        .addGuards<Round, PlayerEnemyFlagDeliveredConditionGuards>();
    map<PlayerCollectMapItemCommand>(collect).addGuards<Round, PlayerItemPickUpConditionGuards>();

    map<PlayerAimStopCommand>(M::RELEASE, {}, false).addGuardsNot<Dead, Spectator>();
    map<PlayerMoveRightCommand>(M::LIGHTLY_RIGHT).addGuardsNot<Locked, Dead, Spectator>();
    map<PlayerMoveLeftCommand>(M::LIGHTLY_LEFT).addGuardsNot<Locked, Dead, Spectator>();
    map<PlayerJumpCommand>(M::UP).addGuardsNot<Locked, Dead, Spectator>();
    // The data stays on the sending view's data object, so its later crouch release stands a bot up only when
    // this client crouches with the joystick.
    map1<PlayerClimbUpCommand, PlayerStayCommand>(M::LIGHTLY_UP, Json{{"joystickCrouch", true}})
        .addGuardsNot<Locked, Dead, Spectator>();
    map<PlayerClimbDownCommand>(M::LIGHTLY_DOWN).addGuardsNot<Locked, Dead, Spectator>();
    map<PlayerCrouchCommand>(M::HEAVILY_DOWN)
        .addGuards<CrouchWithJoystickGuards>()
        .addGuardsNot<Locked, Dead, Spectator>();
    map<PlayerStopHorizontalCommand>(M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED).addGuardsNot<Dead, Spectator>();
    map<PlayerStopVerticalCommand>(M::MOVEMENT_VERTICAL_BUTTON_RELEASED).addGuardsNot<Dead, Spectator>();
    map1<PlayerAimCommand, PlayerRotateCommand>(M::DRAG).addGuardsNot<Locked, Dead, Spectator>();
    map<PlayerAimCommand>(M::AIM_CHECK);

    // Fire: a punch when something stands right in front of the gun, a shot otherwise; held fire also starts the
    // reload in the same dispatch as the shot that empties the magazine. The shoot button runs the first that
    // passes of punch, shot, reload and the switch to a loaded weapon.
    map2<PlayerUnarmedAttackStartCommand>({&M::IS_PRESSING, &H::SHOOT_BUTTON_CLICKED})
        .addGuards<PlayerNotCoolingDownGuards, PlayerUnarmedNotCoolingDownGuards, Round, Unarmed>()
        .addGuardsNot<Locked, Spectator, Dead>();
    map2<PlayerAttackCommand>({&M::IS_PRESSING, &H::SHOOT_BUTTON_CLICKED})
        .addGuards<PlayerHasAmmoGuards, PlayerNotCoolingDownGuards, PlayerUnarmedNotCoolingDownGuards, Round>()
        .addGuardsNot<Locked, Spectator, Dead, PlayerMagazineEmptyGuards, Unarmed>();
    map<PlayerStayCommand>(M::CROUCH_BUTTON_RELEASE)
        .addGuards<CrouchWithJoystickGuards>()
        .addGuardsNot<Dead, Spectator>();
    map<PlayerToggleCrouchCommand>(H::TOGGLE_CROUCH_CLICKED)
        .addGuardsNot<CrouchWithJoystickGuards, Locked, Dead, Spectator>();
    map2<PlayerReloadCommand>({&M::PRESS, &M::IS_PRESSING, &H::SHOOT_BUTTON_CLICKED})
        .addGuards<PlayerNotReloadingGuards, PlayerMagazineEmptyGuards, PlayerHasAmmoForReloadGuards>()
        .addGuardsNot<Locked, Spectator, Dead>();
    map2<PlayerChangeToNotEmptyWeaponCommand>({&M::RELEASE, &H::SHOOT_BUTTON_CLICKED})
        .addGuards<PlayerNotReloadingGuards, PlayerOutOfAmmoGuards>()
        .addGuardsNot<Spectator, Dead>();
    map2<PlayerReloadCommand>({&M::RELOAD_BUTTON, &H::RELOAD_CLICKED})
        .addGuards<PlayerNotReloadingGuards, PlayerMagazineNotFullGuards, PlayerHasAmmoForReloadGuards>()
        .addGuardsNot<Locked, Spectator, Dead>();
    map2<PlayerThrowGrenadeCommand>({&M::THROW_GRENADE_BUTTON, &H::GRENADE_CLICKED})
        .addGuards<PlayerHasGrenadesGuards, Round, PlayerGrenadeNotCoolingDownGuards>()
        .addGuardsNot<Locked, Spectator, Dead>();
    map<SendChatMessageCommand>(M::CHAT_BUTTON);
    map<SendChatMessageCommand>(H::CHAT);

    // A completed reload refills the magazine and, while it is still not full, starts the next one.
    map<PlayerRefillMagazineCommand>(MapUsersViewMessage::REFILL_PLAYER_MAGAZINE, {}, false).addGuardsNot<Spectator>();
    map<PlayerReloadCommand>(MapUsersViewMessage::REFILL_PLAYER_MAGAZINE)
        .addGuards<PlayerMagazineNotFullGuards, PlayerHasAmmoForReloadGuards>()
        .addGuardsNot<Locked, Spectator>();
    map<PlayerUnarmedAttackFinishCommand>(MapUsersViewMessage::PLAYER_UNARMED_HIT)
        .addGuards<Unarmed>()
        .addGuardsNot<Locked, Dead, Spectator>();
}

// The app going to the background or being locked stops the main player; on a phone the background leaves the
// map unless an advert is showing, the room is a contest or the mode is single-player.
void GameContextMessagesToCommandsMapping::mapAppStateCommands() {
    const Json mainPlayer{{"userId", mainPlayerId_}};
    map1<PlayerStopHorizontalCommand, PlayerStopVerticalCommand>(AppModelMessage::APP_ACTIVE_CHANGED, mainPlayer, false)
        .addGuardsNot<AppActiveGuards, PlayerIsSpectatorGuards, PlayerIsDeadGuards>();
    map<GotoLobbyCommand>(AppModelMessage::APP_ACTIVE_CHANGED)
        .addGuards<AppIsMobileGuards>()
        .addGuardsNot<AppActiveGuards, IsShowingVideoAdGuards, IsShowingInterAdGuards, CurrentRoomIsContestGuards,
                      SelectedGameModIsSingleGuards>();
    map1<PlayerStopHorizontalCommand, PlayerStopVerticalCommand, PlayerStayCommand>(AppModelMessage::APP_LOCKED_CHANGED,
                                                                                    mainPlayer)
        .addGuards<AppIsLockedGuards>()
        .addGuardsNot<PlayerIsSpectatorGuards, PlayerIsDeadGuards>();
}

// The world's own requests: projectiles, weapon switches, ladders, garbage collection at half the respawn time,
// the bot top-up, prop events, on-die scripts.
void GameContextMessagesToCommandsMapping::mapWorldCommands() {
    using M = ManipulatorViewMessage;
    map<RemoveExplosiveFromSpaceCommand>(ExplosiveMessage::READY_TO_EXPLODE);
    map<PlayerExplosiveAttackFinishCommand>(PlayerExplosiveMessage::READY_TO_EXPLODE)
        .addGuardsNot<PlayerIsSpectatorGuards>();
    map2<PlayerChangeWeaponCommand>({&InGameUIViewMessage::SELECTED_WEAPON_CHANGED, &M::WEAPON_BUTTON})
        .addGuardsNot<PlayerIsSpectatorGuards>();
    map<PlayerClimbCommand>(PlayerClimbingMessage::START_CLIMBING)
        .addGuardsNot<AppIsLockedGuards, PlayerIsDeadGuards, PlayerIsSpectatorGuards>();
    map<CallGarbageCollector>(PlayerDyingMessage::HALF_RESPAWN_TIME_PASSED).addGuards<UserIsMainPlayerGuards>();
    map<CreateBotCommand>(WorldViewMessage::CREATE_BOT).addGuardsNot<SelectedGameModIsSingleGuards>();
    map<HandleInteractiveObjectEventCommand>(InteractiveBodyModelMessage::EVENT);
    map<ExecutePlayerLevelConfigCommand>(PlayerDyingMessage::IS_DEAD_CHANGED);
}

} // namespace mrv
