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
#include "game/commands/guards/mod/ModGuards.hpp"
#include "game/commands/guards/player/PlayerGuards.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/commands/guards/round/RoundGuards.hpp"
#include "game/commands/guards/settings/SettingsGuards.hpp"
#include "game/commands/lobby/LobbyAlertCommands.hpp"
#include "game/commands/main/RewardedAdsCommands.hpp"
#include "game/commands/main/SettingsCommands.hpp"
#include "game/commands/main/StatisticsCommands.hpp"
#include "game/commands/net/SocketResponseGuards.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/manipulators/ManipulatorViewMessage.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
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
    // Server answers, by action id.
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
    map<HandleLevelUpResponseCommand>(RESPONSE, {}, false).addGuards<LevelUpGuards>();
    mapGameEventRowsAfterReady(cm());
    // An achievement the client detected during the round is reported to the server.
    map<UnlockUserAchievementCommand>(AchievementObserverMessage::UNLOCK_ACHIEVEMENT);

    // World and frame.
    map<UpdateWorldCommand>(WorldViewMessage::UPDATE_WORLD);
    map<RemoveExplosiveFromSpaceCommand>(ExplosiveMessage::READY_TO_EXPLODE);
    map<CreateBotCommand>(WorldViewMessage::CREATE_BOT).addGuardsNot<SelectedGameModIsSingleGuards>();
    map<HandleInteractiveObjectEventCommand>(InteractiveBodyModelMessage::EVENT);
    map<ExecutePlayerLevelConfigCommand>(PlayerDyingMessage::IS_DEAD_CHANGED);
    map<AddInteractiveObjectToSpaceCommand>(RoomInteractiveObjectModelMessage::RESPAWN_TIMEOUT_COMPLETE);

    // Cinematics.
    map<LockAppCommand>(CinematicModelMessage::START, Json{{"silent", true}});
    map<ExecuteCinematicOnCompleteCommandListCommand>(CinematicModelMessage::COMPLETE, {}, false);
    map<GotoNextCinematicPointCommand>(CinematicViewMessage::POINT_REACHED);

    // Level extension.
    map<ExecuteLevelExtensionCommand>(LevelExtensionMessage::EXECUTE_COMMAND);

    mapPlayerControlCommands();
    mapRoundInfoCommands();
}

// The round panels' buttons: replaying a mission, and the ways from a finished round back to the lobby.
void GameContextMessagesToCommandsMapping::mapRoundInfoCommands() {
    using M = RoundInfoViewMessage;
    // The HUD's exit and the panels' exit ask to leave; in debug mode the HUD's exit ends the application.
    map2<PromptToExitWorldCommand>({&InGameUIViewMessage::EXIT_CLICKED, &M::EXIT}).addGuardsNot<IsDebugModeGuards>();
    map<ExitGameCommand>(InGameUIViewMessage::EXIT_CLICKED).addGuards<IsDebugModeGuards>();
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

// Player control: the input of the player and of the bots to the player actions, and the requests of the world.
void GameContextMessagesToCommandsMapping::mapPlayerControlCommands() {
    using M = ManipulatorViewMessage;
    using Locked = AppIsLockedGuards;
    using Spectator = PlayerIsSpectatorGuards;
    using Round = RoundStartedOrWarmUpGuards;
    map<PlayerClimbCommand>(PlayerClimbingMessage::START_CLIMBING).addGuardsNot<Locked, Spectator>();
    map<PlayerAimStopCommand>(M::RELEASE, {}, false).addGuardsNot<Spectator>();
    map<PlayerMoveRightCommand>(M::LIGHTLY_RIGHT).addGuardsNot<Locked, Spectator>();
    map<PlayerMoveLeftCommand>(M::LIGHTLY_LEFT).addGuardsNot<Locked, Spectator>();
    map<PlayerJumpCommand>(M::UP).addGuardsNot<Locked, Spectator>();
    map1<PlayerClimbUpCommand, PlayerStayCommand>(M::LIGHTLY_UP, Json{{"joystickCrouch", true}})
        .addGuardsNot<Locked, Spectator>();
    map<PlayerClimbDownCommand>(M::LIGHTLY_DOWN).addGuardsNot<Locked, Spectator>();
    map<PlayerCrouchCommand>(M::HEAVILY_DOWN).addGuards<CrouchWithJoystickGuards>().addGuardsNot<Locked, Spectator>();
    map<PlayerStopHorizontalCommand>(M::MOVEMENT_HORIZONTAL_BUTTON_RELEASED).addGuardsNot<Spectator>();
    map<PlayerStopVerticalCommand>(M::MOVEMENT_VERTICAL_BUTTON_RELEASED).addGuardsNot<Spectator>();
    map1<PlayerAimCommand, PlayerRotateCommand>(M::DRAG).addGuardsNot<Locked, Spectator>();
    map<PlayerAimCommand>(M::AIM_CHECK);
    map<PlayerStayCommand>(M::CROUCH_BUTTON_RELEASE).addGuards<CrouchWithJoystickGuards>().addGuardsNot<Spectator>();

    map2<PlayerRayCastCommand>({&M::RAY_CAST, &BotManipulatorViewMessage::RAY_CAST});
    map<PlayerAttackCommand>(M::IS_PRESSING, {}, false)
        .addGuards<PlayerHasAmmoGuards, Round>()
        .addGuardsNot<Locked, Spectator, PlayerMagazineEmptyGuards>();
    map2<PlayerReloadCommand>({&M::PRESS, &M::IS_PRESSING}, {}, false)
        .addGuards<PlayerMagazineEmptyGuards, PlayerHasAmmoForReloadGuards>()
        .addGuardsNot<Locked, Spectator>();
    map<PlayerChangeToNotEmptyWeaponCommand>(M::RELEASE).addGuards<PlayerOutOfAmmoGuards>().addGuardsNot<Spectator>();
    map<PlayerReloadCommand>(M::RELOAD_BUTTON)
        .addGuards<PlayerMagazineNotFullGuards, PlayerHasAmmoForReloadGuards>()
        .addGuardsNot<Locked, Spectator>();
    map<PlayerThrowGrenadeCommand>(M::THROW_GRENADE_BUTTON)
        .addGuards<PlayerHasGrenadesGuards, Round>()
        .addGuardsNot<Locked, Spectator>();
    map<PlayerChangeWeaponCommand>(M::WEAPON_BUTTON).addGuardsNot<Spectator>();
    map<PlayerExplosiveAttackFinishCommand>(PlayerExplosiveMessage::READY_TO_EXPLODE).addGuardsNot<Spectator>();

    // The HUD's buttons: the same actions as the keys, for the user the message names.
    using H = InGameUIViewMessage;
    map<PlayerReloadCommand>(H::RELOAD_CLICKED)
        .addGuards<PlayerMagazineNotFullGuards, PlayerHasAmmoForReloadGuards>()
        .addGuardsNot<Locked, Spectator>();
    map<PlayerThrowGrenadeCommand>(H::GRENADE_CLICKED)
        .addGuards<PlayerHasGrenadesGuards, Round>()
        .addGuardsNot<Locked, Spectator>();
    map<PlayerToggleCrouchCommand>(H::TOGGLE_CROUCH_CLICKED)
        .addGuardsNot<Locked, Spectator, CrouchWithJoystickGuards>();
    map<PlayerChangeWeaponCommand>(H::SELECTED_WEAPON_CHANGED).addGuardsNot<Spectator>();
    map<AlternativeControlsChangeCommand>(H::CONTROLS_CLICKED);
    map<ChangeMusicStateCommand>(H::MUSIC_CLICKED);
    map<ChangeSoundEffectsStateCommand>(H::SOUND_EFFECTS_CLICKED);
    map<ChangeSfxStateCommand>(H::SFX_CLICKED);
    map<PromptToExitWorldCommand>(H::EXIT_CLICKED);
}

} // namespace mrv
