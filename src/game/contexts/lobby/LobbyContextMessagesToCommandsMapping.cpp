/*
 * Binds messages from the lobby's screens, models and communicators to commands, row by row, with
 * guards and optional fixed data. Rows for one message are tried in the order they are written; a
 * row that runs ends the search unless its third argument is false, so moving a row or changing
 * that flag changes behaviour. Commands lead to new server answers and model changes, which start
 * further rows: connecting, login, item catalogue, personal data and profile form one such chain.
 * Two constructor flags choose between normal and presentation rows, and between manual and
 * automatic server choice.
 */
#include "game/contexts/lobby/LobbyContextMessagesToCommandsMapping.hpp"

#include "devkit/gameServices/GameServicesModel.hpp"
#include "game/commands/businessOperation/BusinessOperationCommands.hpp"
#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/game/events/RosterEventCommands.hpp"
#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/commands/guards/AppGuards.hpp"
#include "game/commands/guards/BusinessOperationGuards.hpp"
#include "game/commands/guards/gameState/GameStateGuards.hpp"
#include "game/commands/guards/mission/MissionGuards.hpp"
#include "game/commands/guards/mod/ModGuards.hpp"
#include "game/commands/guards/net/NetGuards.hpp"
#include "game/commands/guards/player/AccountGuards.hpp"
#include "game/commands/guards/player/EconomyGuards.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/commands/guards/settings/SettingsGuards.hpp"
#include "game/commands/lobby/LobbyAccountCommands.hpp"
#include "game/commands/lobby/LobbyAlertCommands.hpp"
#include "game/commands/lobby/LobbyChatCommands.hpp"
#include "game/commands/lobby/LobbyEconomyCommands.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyRewardCommands.hpp"
#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/commands/lobby/LobbyRoomListCommands.hpp"
#include "game/commands/lobby/LobbyServerConfigCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/commands/lobby/LobbyTourCommands.hpp"
#include "game/commands/main/NetworkCommands.hpp"
#include "game/commands/main/RewardedAdsCommands.hpp"
#include "game/commands/main/SettingsCommands.hpp"
#include "game/commands/main/SpecialOfferCommands.hpp"
#include "game/commands/net/LoginToSocketServerCommand.hpp"
#include "game/commands/net/PingCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"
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
#include "game/views/mediators/main/AppControllerViews.hpp"
#include "game/views/mediators/popups/RegisterView.hpp"
#include "game/views/mediators/wizard/WizardView.hpp"

namespace mrv {

// In the rows below, map ties one command to one message, map1 several commands to one message,
// map2 one command to several messages, and map3 several to several.
void LobbyContextMessagesToCommandsMapping::mapMessagesToCommands() {
    mapViewMessages();
    mapModelMessages();
    // These rows share the socket answer with mapSocketMessages and must be added after it: the
    // room list has to be handled before RoomListIsEmptyGuards is asked about it.
    if (isPresentationMode_) mapPresentationMessages();
}

// clang-format off
void LobbyContextMessagesToCommandsMapping::mapViewMessages() {
    using MainMsg = MainScreenViewMessage;
    using PlayMsg = PlayScreenViewMessage;
    using MapMsg = MapSelectionViewMessage;
    using MissionMsg = MissionSelectionViewMessage;
    using StateMsg = LobbyStateViewMessage;
    using SetMsg = SettingsScreenViewMessage;
    using CurMsg = ContestCurrencyScreenViewMessage;
    using ContestMsg = ContestScreenViewMessage;
    using ProfileMsg = ProfileScreenViewMessage;
    const Json career{{"modId", Mod::CAREER.id()}};

    // Screen changes whose data names the screen.
    map2<ChangeLobbyStateCommand>({&StateMsg::CHAT_CLICKED, &StateMsg::ADD_SILVER_CLICKED, &StateMsg::ADD_GOLD_CLICKED,
                                   &MainMsg::SETTINGS_CLICKED});
    map2<ChangeLobbyStateCommand>({&ProfileMsg::SETTINGS_CLICKED, &ProfileMsg::PLAY_CLICKED, &ProfileMsg::CLOTHES_CLICKED,
                                   &ProfileMsg::WEAPONS_CLICKED, &ProfileMsg::SKILLS_CLICKED,
                                   &ProfileMsg::EQUIPPED_WEAPON_CLICKED, &ProfileMsg::ACHIEVEMENTS_CLICKED});
    // Stands apart from the list above, since a guard added there would hold back the other
    // profile links too.
    map<ChangeLobbyStateCommand>(ProfileMsg::CONTEST_CLICKED).addGuards<PlayerLevelAllowsContestGuards>();
    map2<ChangeLobbyStateCommand>({&SkillsScreenViewMessage::WEAPONS_CLICKED, &SkillsScreenViewMessage::ARMORS_CLICKED});
    map<ShowLeaderBoardsCommand>(ProfileMsg::LEADERS_CLICKED).addGuards<GooglePlayServicesSignInGuards>();
    map<ShowPlayerAccountCommand>(ProfileMsg::CHANGE_NAME_CLICKED).addGuards<GooglePlayServicesSignInGuards>();
    // Both conditions must be met: ads enabled, and the video limit not yet reached. The lock
    // comes first, so the app is already locked when the ad is asked for.
    map1<LockAppCommand, ShowAdsRewardedCommand>(ProfileMsg::REWARDED_VIDEO_CLICKED)
        .addGuards<AdsEnabledGuards>().addGuardsNot<RewardedVideoLimitReachedGuards>();
    map<ShareImageCommand>(ProfileMsg::SHARE_CLICKED, {}, false);
    // The image row above has no guard and does not stop, so a click shares the image even when
    // the reward was already received. The lock taken here is released by the
    // ShareRewardResponseGuards row.
    map1<LockAppCommand, GetShareRewardCommand>(ProfileMsg::SHARE_CLICKED).addGuardsNot<ShareRewardReceivedGuards>();
    // The skills screen's choices.
    using SkillsMsg = SkillsScreenViewMessage;
    map<IncSkillCommand>(SkillsMsg::INCREASE).addGuards<HasSkillPointsGuards>();
    // Three conditions at once: the armour and the weapons must still allow the lower skill, and
    // the money must suffice.
    map<DecSkillCommand>(SkillsMsg::DECREASE)
        .addGuards<ArmorsAllowToDecreaseSkillGuards, WeaponsAllowToDecreaseSkillGuards, PlayerHasEnoughMoneyGuards>();
    map<StartBusinessOperationCommand>(SkillsMsg::RENT_ARTIFACT_CLICKED).addGuards<PlayerHasEnoughMoneyGuards>();
    // Meets the same armour and weapon checks as lowering a skill, but no money check.
    map<StartBusinessOperationCommand>(SkillsMsg::SELL_ARTIFACT_CLICKED)
        .addGuards<WeaponsAllowToDecreaseSkillGuards, ArmorsAllowToDecreaseSkillGuards>();
    // Weapons: buy, sell, equip, unequip, upgrade; the required-skill links open the skills.
    using WeaponsMsg = WeaponsScreenViewMessage;
    using ClothesMsg = ClothesScreenViewMessage;
    // The item operations share one command. Their answer comes back to the
    // BusinessOperationResponseGuards row, which completes the operation before it unlocks the
    // app.
    map<StartBusinessOperationCommand>(WeaponsMsg::RENT_CLICKED).addGuards<PlayerHasEnoughMoneyGuards, PlayerHasEnoughSkillsForWeaponGuards>();
    // Together with the unequip guard below, this keeps the player from giving up the last weapon,
    // whether owned or equipped.
    map<StartBusinessOperationCommand>(WeaponsMsg::SELL_CLICKED).addGuards<IsNotLastPlayerInventoryWeaponGuards, PlayerCanSellWeaponGuards>();
    map<StartBusinessOperationCommand>(WeaponsMsg::EQUIP_CLICKED).addGuards<PlayerHasEnoughSkillsForWeaponGuards, PlayerHasFreeWeaponSlotsGuards>();
    map<StartBusinessOperationCommand>(WeaponsMsg::UNEQUIP_CLICKED).addGuards<IsNotLastPlayerEquippedWeaponGuards, IsNotMeleeWeaponsGuards>();
    map<UpgradeWeaponCommand>(WeaponsMsg::INCREASE_SKILL);
    // The links belong to two screens but lead to the same one, so the row itself names SKILLS
    // instead of relying on the message's data.
    map2<ChangeLobbyStateCommand>({&WeaponsMsg::REQUIRED_STRENGTH_CLICKED, &WeaponsMsg::REQUIRED_ACCURACY_CLICKED,
                                   &WeaponsMsg::REQUIRED_EXPLOSIONS_CLICKED, &ClothesMsg::REQUIRED_DEFENCE_CLICKED},
                                  Json{{"stateName", "SKILLS"}});
    // Clothes: skins and armour.
    map<StartBusinessOperationCommand>(ClothesMsg::RENT_CLICKED).addGuards<PlayerHasEnoughMoneyGuards>();
    // No guard here: putting on a skin, taking armour off and selling it are not tied to money or
    // skills.
    map2<StartBusinessOperationCommand>({&ClothesMsg::EQUIP_SKIN_CLICKED, &ClothesMsg::UNEQUIP_ARMOR_CLICKED, &ClothesMsg::SELL_ARMOR_CLICKED});
    map<StartBusinessOperationCommand>(ClothesMsg::EQUIP_ARMOR_CLICKED).addGuards<PlayerHasEnoughSkillsForArmorGuards>();
    // A repair has its own answer row, behind RepairArmorResponseGuards, and does not go through
    // the business operation rows.
    map<RepairArmorCommand>(ClothesMsg::REPAIR_CLICKED).addGuards<PlayerHasEnoughMoneyGuards>();
    // The choice of a mode. The online modes, and the missions while online, first look at the newest configuration.
    const Json online{{"nextCommand", "com.tarvo.mrv.commands.lobby.UpdateSelectedModCommand"},
                      {"oppositeGuardList", Json::array({"com.tarvo.mrv.commands.guards.HTTPServerIsUnderMaintenanceGuards",
                                                         "com.tarvo.mrv.commands.guards.AppMustBeUpdatedGuards"})}};
    // The follow-up command and the guards that must not hold travel as text in the data. The
    // compiler cannot catch a renamed class there, so the strings have to be changed by hand.
    map2<LoadServerConfigCommand>({&MainMsg::PLAY_CAREER_CLICKED, &MainMsg::PLAY_ARENA_MP_CLICKED}, online);
    // The single-player arena changes the mode at once, without loading the configuration first.
    map<UpdateSelectedModCommand>(MainMsg::PLAY_ARENA_SP_CLICKED);
    // This row and the next carry opposite guards, so a click runs just one of them. Online the
    // same command is still the goal, but as the follow-up of the configuration load.
    map<UpdateSelectedModAndGameTypeForMissionsCommand>(MainMsg::PLAY_MISSIONS_CLICKED).addGuardsNot<AppIsOnlineGuards>();
    map<LoadServerConfigCommand>(MainMsg::PLAY_MISSIONS_CLICKED,
                                 Json{{"nextCommand", "com.tarvo.mrv.commands.lobby.UpdateSelectedModAndGameTypeForMissionsCommand"}})
        .addGuards<AppIsOnlineGuards>();
    map<PromptToExitGameCommand>(MainMsg::EXIT_CLICKED);
    map<SelectSocketServerCommand>(MainMsg::SELECTED_SOCKET_SERVER_CHANGED);
    map<SelectAPIServerCommand>(MainMsg::SELECTED_API_SERVER_CHANGED);
    // The login form's account.
    map<SpecifyUserAccountIdManuallyCommand>(RegisterViewMessage::LOGIN_CLICKED);
    // The guided tour: a screen's step while the tour is on, and the player's answers.
    map<ShowWizardStepCommand>(WizardViewMessage::SHOW_STEP).addGuards<WizardEnabledGuards>();
    map<WizardOKCommand>(WizardViewMessage::OK_CLICKED);
    map<WizardTriggerCommand>(WizardViewMessage::TRIGGER_COMPONENT_CLICKED);
    // Game type and maps.
    map<UpdateSelectedGameTypeCommand>(PlayMsg::GAME_TYPE_SELECTED, {}, false);
    // Like the row above, it must not stop: the type and the full map selection are set first,
    // then one of the next two rows decides where to go.
    map<SelectAllMapsCommand>(PlayMsg::GAME_TYPE_SELECTED, {}, false);
    map<ChangeLobbyStateCommand>(PlayMsg::GAME_TYPE_SELECTED, Json{{"stateName", "MAP_SELECTION"}}).addGuardsNot<IsFastStartGuards>();
    map<JoinOrCreateRoomCommand>(PlayMsg::GAME_TYPE_SELECTED).addGuards<IsFastStartGuards>();
    map<ToggleEnableBotsCommand>(PlayMsg::ENABLE_BOTS_CHANGED);
    // Silent, so that the screen change on DISCONNECT is skipped. Not stopping lets the next row
    // set the mode and game type, whether or not there was a connection to close.
    map<DisconnectFromSocketServerCommand>(PlayMsg::PLAY_MISSIONS, Json{{"silent", true}}, false).addGuards<ConnectedToSocketGuards>();
    map1<UpdateSelectedModCommand, UpdateSelectedGameTypeCommand>(PlayMsg::PLAY_MISSIONS, Json{{"gameType", 0}});
    map<CreateTutorialRoomCommand>(PlayMsg::PLAY_TUTORIAL);
    // Fast start takes three rows: clear the game type, select all maps, then ask for a room. The
    // first two must not stop, or the room request would not be reached.
    map<ClearSelectedGameTypeCommand>(PlayMsg::FAST_START, {}, false);
    map<SelectAllMapsCommand>(PlayMsg::FAST_START, {}, false);
    // A click on the map screen comes straight here and so keeps the maps and game type chosen
    // before.
    map2<JoinOrCreateRoomCommand>({&MapMsg::PLAY_CLICKED, &PlayMsg::FAST_START});
    map<CreateMissionRoomCommand>(MissionMsg::PLAY_CLICKED).addGuards<MissionIsEnabledGuards>();
    // Settings.
    map<ChangeMusicStateCommand>(SetMsg::TOGGLE_MUSIC);
    map<ChangeSoundEffectsStateCommand>(SetMsg::TOGGLE_SOUND_EFFECTS);
    map<ChangeSfxStateCommand>(SetMsg::TOGGLE_SFX);
    map<ChangeToggleCrouchCommand>(SetMsg::TOGGLE_CROUCH);
    map<AlternativeControlsChangeCommand>(SetMsg::TOGGLE_CONTROLS);
    map<ChangeLocaleCommand>(SetMsg::CHANGE_LOCALE);
    // This disconnect carries no silent flag, unlike the one before the missions.
    map1<SignOutCommand, DisconnectFromSocketServerCommand>(SetMsg::SIGN_OUT);
    map<SignInCommand>(SetMsg::SIGN_IN);
    // The shop's free video; its packs are sold by no row.
    map1<LockAppCommand, ShowAdsRewardedCommand>(ShopScreenViewMessage::SHOW_VIDEO)
        .addGuards<AdsEnabledGuards>().addGuardsNot<RewardedVideoLimitReachedGuards>();
    // The lobby chat.
    map<ClearChatNotificationsCommand>(ChatScreenViewMessage::IS_SHOWN);
    map<SendChatMessageCommand>(ChatScreenViewMessage::MESSAGE_SEND);
    map<ShowGameEventsChangeCommand>(ChatScreenViewMessage::TOGGLE_SHOW_GAME_EVENTS);
    map<JoinRoomCommand>(ChatScreenViewMessage::JOIN_ROOM);
    // Achievements.
    map<AchievementGetRewardCommand>(AchievementsScreenViewMessage::CLAIM_PRIZE);
    // Back, tried in this order.
    map<PromptToExitToMainScreenCommand>(StateMsg::SHOW_PREV_STATE).addGuards<CurrentLobbyStateIsProfileGuards, PlayerIsLoggedInToSocketGuards>();
    // Only disconnects and then stops, so ShowPrevLobbyStateCommand is not reached; the change of
    // screen is left to the DISCONNECT rows.
    map<DisconnectFromSocketServerCommand>(StateMsg::SHOW_PREV_STATE).addGuards<CurrentLobbyStateIsPlayGuards, SelectedGameModIsArenaGuards>();
    map<DisconnectFromSocketServerCommand>(StateMsg::SHOW_PREV_STATE)
        .addGuards<CurrentLobbyStateIsMissionSelectionGuards, SelectedGameModIsSingleGuards>().addGuardsNot<PrevLobbyStateIsPlayGuards>();
    // Example: single mode, with the mission selection opened from the play screen. The row above
    // is passed over; offline this one disconnects and ends the search, while online the two rows
    // below disconnect silently and return to career.
    map<DisconnectFromSocketServerCommand>(StateMsg::SHOW_PREV_STATE)
        .addGuards<CurrentLobbyStateIsMissionSelectionGuards, SelectedGameModIsSingleGuards>().addGuardsNot<AppIsOnlineGuards>();
    map<DisconnectFromSocketServerCommand>(StateMsg::SHOW_PREV_STATE, Json{{"silent", true}}, false)
        .addGuards<CurrentLobbyStateIsMissionSelectionGuards, PrevLobbyStateIsPlayGuards, SelectedGameModIsSingleGuards, AppIsOnlineGuards>();
    // Stops here, so the general step back does not run on top of the mode change.
    map<UpdateSelectedModCommand>(StateMsg::SHOW_PREV_STATE, career)
        .addGuards<CurrentLobbyStateIsMissionSelectionGuards, PrevLobbyStateIsPlayGuards, AppIsOnlineGuards>();
    // The general step back, for whatever the rows above did not settle. It lets the next row have
    // its turn, which gives up a contest that is being created.
    map<ShowPrevLobbyStateCommand>(StateMsg::SHOW_PREV_STATE, {}, false).addGuardsNot<CurrentLobbyStateIsProfileGuards>();
    map<StopCreatingContestCommand>(StateMsg::SHOW_PREV_STATE, {}, false).addGuards<IsCreatingContestGuards, CurrentLobbyStateIsContestGuards>();
    // Contests: the list, joining one, creating one.
    map2<GetRoomListCommand>({&ContestMsg::IS_SHOWN, &ContestMsg::REFRESH_CLICKED});
    map<JoinRoomCommand>(ContestMsg::JOIN_CLICKED).addGuards<PlayerHasEnoughMoneyGuards>();
    // Starts a path that other rows carry on: IS_CREATING_CONTEST_CHANGED opens PLAY, a game type
    // leads to MAP_SELECTION unless fast start is on, a map leads to CURRENCY, and there silver or
    // gold is picked before CREATE_CONTEST.
    map<StartCreatingContestCommand>(ContestMsg::CREATE_CLICKED);
    map<ReplayContestScreenWizardStepsCommand>(ContestMsg::HELP_CLICKED);
    // The message tells of a change in either direction; the guard lets only the switch to
    // creating open the screen.
    map<ChangeLobbyStateCommand>(AppModelMessage::IS_CREATING_CONTEST_CHANGED, Json{{"stateName", "PLAY"}}).addGuards<IsCreatingContestGuards>();
    // The map list is updated on any selection. Only while a contest is being created does the
    // same tap also move on to CURRENCY, which is why this row must not stop.
    map<UpdateSelectedMapListCommand>(MapMsg::MAP_SELECTED, {}, false);
    map<ChangeLobbyStateCommand>(MapMsg::MAP_SELECTED, Json{{"stateName", "CURRENCY"}}).addGuards<IsCreatingContestGuards>();
    map<SelectSilverContestTypeCommand>(CurMsg::SILVER_CLICKED).addGuards<IsCreatingContestGuards>();
    map<SelectGoldContestTypeCommand>(CurMsg::GOLD_CLICKED).addGuards<IsCreatingContestGuards>();
    map<CreateContestCommand>(CurMsg::CREATE_CONTEST).addGuards<PlayerHasEnoughMoneyGuards>();
    // Outside pages.
    map<ShareCommand>(MainMsg::SHARE_CLICKED);
    map<OpenInMarketCommand>(MainMsg::RATE_CLICKED);
    map<OpenFacebookPageCommand>(MainMsg::FB_CLICKED);
    map<OpenVkPageCommand>(MainMsg::VK_CLICKED);
    map<OpenInMarketCommand>(MainMsg::UPDATE_GAME_CLICKED);
}

void LobbyContextMessagesToCommandsMapping::mapSocketMessages() {
    using Socket = SocketCommunicatorModelMessage;
    // The socket's answers all arrive as this one message, and the response guards tell them
    // apart. A new row therefore needs a guard that names its answer, and a place that no earlier
    // stopping row cuts off.
    const MessageType& answer = Socket::RESPONSE;
    // True in normal use. It is false in presentation mode, where the show's own rows must still
    // see the room list's answer.
    const bool roomStops = !isPresentationMode_;

    // Does not stop, so a failed answer still reaches its own row: a failed weapon upgrade can be
    // handled here and then unlock the app further down. Google registration is left entirely to
    // its own row.
    map<HandleFailResponseCommand>(answer, {}, false)
        .addGuards<LatestResponseFailGuards, LatestSocketResponseThrowErrorOnFailGuards>().addGuardsNot<GoogleRegisterResponseGuards>();
    map<HandleGetMoneyResponseCommand>(answer).addGuards<AddSilverForRewardedVideoResponseGuards>();
    // Asks for no success, so the lock is released after a failed upgrade as well.
    map1<HandleUpgradeWeaponResponseCommand, UnLockAppCommand>(answer).addGuards<UpgradeWeaponResponseGuards>();
    // Must leave the answer to the next row, which starts polling, but only for online modes.
    map<HandleLoginResponseCommand>(answer, {}, false).addGuards<LoginResponseGuards, LatestResponseSuccessGuards>();
    map<StartPollingCommand>(answer).addGuards<SelectedGameModIsOnlineGuards, LoginResponseGuards, LatestResponseSuccessGuards>();
    map<HandleGameItemsResponseCommand>(answer).addGuards<GameItemsResponseGuards>();
    // Runs in any mode and passes the answer on; the special offers are then updated in career
    // only, after the data has been handled.
    map<HandlePersonalDataResponseCommand>(answer, {}, false).addGuards<PersonalDataResponseGuards>();
    map<UpdateSpecialOffersCommand>(answer).addGuards<PersonalDataResponseGuards, SelectedGameModIsCareerGuards>();
    map<HandleChooseFirstProfileResponseCommand>(answer).addGuards<FirstProfileResponseGuards>();
    // Rooms: only an answer that holds a room opens a map; the achievements push shares an id with one of them.
    map<HandleJoinOrCreateRoomResponseCommand>(answer, {}, false).addGuards<JoinOrCreateRoomResponseGuards>();
    map<HandleJoinRoomResponseCommand>(answer, {}, false).addGuards<JoinRoomResponseGuards, LatestResponseSuccessGuards>();
    // A failed join asks for the rooms again; the room list's row then handles that answer and
    // unlocks the app.
    map<GetRoomListCommand>(answer).addGuards<JoinRoomResponseGuards, LatestResponseFailGuards>();
    map<HandleCreateRoomResponseCommand>(answer, {}, false).addGuards<CreateRoomResponseGuards>();
    // In presentation mode these answers open no map; there a successful spectate answer does, in
    // mapPresentationMessages.
    if (!isPresentationMode_) {
        // Must not stop, or the unlock in the next row would be skipped.
        map<GotoWorldCommand>(answer, {}, false).addGuards<JoinOrCreateRoomResponseGuards, LatestResponseSuccessGuards, LatestResponseHoldsRoomGuards>();
        map<UnLockAppCommand>(answer, {}, roomStops).addGuards<JoinOrCreateRoomResponseGuards, LatestResponseSuccessGuards, LatestResponseHoldsRoomGuards>();
        // An answer without a room unlocks the app but does not stop, so an achievements push with
        // the same id still gets to its rows further down.
        map<UnLockAppCommand>(answer, {}, false).addGuards<JoinOrCreateRoomResponseGuards, LatestResponseSuccessGuards>().addGuardsNot<LatestResponseHoldsRoomGuards>();
        map<GotoWorldCommand>(answer, {}, false).addGuards<CreateRoomResponseGuards, LatestResponseSuccessGuards, LatestResponseHoldsRoomGuards>();
        // Asks for success but not for a room, so the app is unlocked even when the row above
        // opened nothing.
        map<UnLockAppCommand>(answer, {}, roomStops).addGuards<CreateRoomResponseGuards, LatestResponseSuccessGuards>();
        map<GotoWorldCommand>(answer, {}, false).addGuards<JoinRoomResponseGuards, LatestResponseSuccessGuards, LatestResponseHoldsRoomGuards>();
        map<UnLockAppCommand>(answer, {}, roomStops).addGuards<JoinRoomResponseGuards, LatestResponseSuccessGuards>();
    }
    map1<HandleSkillChangeResponseCommand, UnLockAppCommand>(answer).addGuards<SkillChangeResponseGuards>();
    // The waiting flag goes last, after the unlock, so that each command of the row asks for it again.
    map1<CompleteBusinessOperationCommand, UnLockAppCommand, BusinessOperationAnswerHandledCommand>(answer, {}, false)
        .addGuards<BusinessOperationResponseGuards, BusinessOperationModelIsWaitingForServerValidationGuards>();
    map<HandleBalanceChangeResponseCommand>(answer).addGuards<BalanceChangeResponseGuards>();
    map<HandleSessionCloseCommand>(answer).addGuards<SessionCloseResponseGuards>();
    map<HandleCreateAchievementsResponseCommand>(answer).addGuards<CreateUserAchievementsResponseGuards>();
    map1<HandleAchievementsUpdateResponseCommand, UnlockPlatformAchievementsCommand>(answer).addGuards<AchievementsUpdateResponseGuards>();
    // Fetches the personal data again after the reward, so the rows on PERSONAL_DATA_POPULATED get
    // another turn.
    map1<HandleGetMoneyResponseCommand, GetPersonalDataCommand>(answer).addGuards<AchievementGetRewardResponseGuards>();
    // Chat, its history and users joining or leaving are handled by these rows only while the
    // player is in the lobby.
    map<HandleChatMessageCommand>(answer).addGuards<ChatResponseGuards, IsInLobbyGuards>();
    map1<HandleGoogleRegisterResponseCommand, UnLockAppCommand>(answer).addGuards<GoogleRegisterResponseGuards, IsInLobbyGuards>();
    map<HandleChatHistoryResponseCommand>(answer).addGuards<ChatHistoryResponseGuards, IsInLobbyGuards>();
    map<HandleRoomUsersResponseCommand>(answer).addGuards<RoomUsersResponseGuards>();
    map<HandleOtherUserJoinedLobbyCommand>(answer).addGuards<OtherUserJoinedResponseGuards, IsInLobbyGuards>();
    map<HandleOtherUserLeftLobbyCommand>(answer).addGuards<OtherUserLeftResponseGuards, IsInLobbyGuards>();
    map1<HandleRepairArmorResponseCommand, UnLockAppCommand>(answer).addGuards<RepairArmorResponseGuards>();
    // Leaving a map: the account again, or back to career, or the next mission.
    map1<HandlePlayerQuitMapCommand, GetPersonalDataCommand>(answer).addGuards<PlayerQuitResponseGuards>().addGuardsNot<ChangeModToCareerGuards, PlayNextMissionGuards>();
    // Silent and not stopping: the disconnect must not change the screen by itself, and the next
    // row still has to select career.
    map1<HandlePlayerQuitMapCommand, DisconnectFromSocketServerCommand>(answer, Json{{"silent", true}}, false).addGuards<PlayerQuitResponseGuards, ChangeModToCareerGuards>();
    map<UpdateSelectedModCommand>(answer, Json{{"modId", Mod::CAREER.id()}}).addGuards<PlayerQuitResponseGuards, ChangeModToCareerGuards>();
    map<PlayNextMissionCommand>(answer).addGuards<PlayerQuitResponseGuards, PlayNextMissionGuards>();
    map<HandleDailyBonusResponseCommand>(answer).addGuards<DailyBonusResponseGuards>();
    // In normal use the search ends here. In presentation mode it goes on to the show's rows,
    // which then find the list already handled.
    map1<HandleRoomListResponseCommand, UnLockAppCommand>(answer, {}, roomStops).addGuards<RoomListResponseGuards>();
    // Whatever the mission sync's answer, the catalogue follows.
    map<GetGameItemsCommand>(answer).addGuards<SyncMissionsWithServerResponseGuards>();
    map1<HandleGetMoneyResponseCommand, UpdateShareRewardFlagCommand, UnLockAppCommand>(answer).addGuards<ShareRewardResponseGuards>();

    // Tied to the connection and not to a button, so a reconnect logs in again by the same row.
    map<LoginToSocketServerCommand>(Socket::CONNECT);
    // A closed connection ends the wait for an item operation's answer: none will come.
    map<BusinessOperationAnswerHandledCommand>(Socket::DISCONNECT, {}, false);
    // Skipped after a silent disconnect, where the rows that asked for it settle what comes next.
    // Not stopping leaves the return to career below its turn.
    map<ChangeLobbyStateAfterDisconnectCommand>(Socket::DISCONNECT, {}, false).addGuardsNot<DisconnectedFromSocketSilentlyGuards>();
    map<UpdateSelectedModCommand>(Socket::DISCONNECT, Json{{"modId", Mod::CAREER.id()}}).addGuards<ChangeModToCareerGuards>();
    // Personal data waits for the item specifications, so it follows the catalogue's answer and
    // not the login itself.
    map<GetPersonalDataCommand>(GameItemsSpecModelMessage::POPULATED);
}

void LobbyContextMessagesToCommandsMapping::mapHttpMessages() {
    using Http = HTTPCommunicatorModelMessage;
    // Passes the failure on, so the server list and leader list rows below still unlock the app.
    map<HandleFailResponseCommand>(Http::RESPONSE, {}, false).addGuards<LatestResponseFailGuards, LatestHTTPResponseThrowErrorOnFailGuards>();
    map<HandleRegisterPlayerResponseCommand>(Http::RESPONSE).addGuards<RegisterPlayerResponseGuards>();
    map<HandleRegisterGooglePlayerResponseCommand>(Http::RESPONSE).addGuards<RegisterGooglePlayerResponseGuards>();
    map1<HandleSocketServerListResponseCommand, UnLockAppCommand>(Http::RESPONSE).addGuards<SocketServerListResponseGuards>();
    map1<HandleLeaderListResponseCommand, UnLockAppCommand>(Http::RESPONSE).addGuards<LeaderListResponseGuards>();
    // Another base URL can offer other socket servers, so the list is loaded anew.
    map<GetSocketServerListCommand>(Http::SELECTED_BASE_URL_CHANGED);
}

void LobbyContextMessagesToCommandsMapping::mapModelMessages() {
    mapSocketMessages();
    mapHttpMessages();
    using App = AppModelMessage;
    using User = UserModelMessage;
    using Servers = SocketServerDataListModelMessage;
    // Chosen by hand, a loaded list opens the main menu, and the API login connects. Otherwise the
    // API login loads the list, and the selection of a server connects.
    if (socketServerManuallySelected_) {
        map<ChangeLobbyStateCommand>(Servers::POPULATED, Json{{"stateName", "MAIN_MENU"}});
        map<ConnectToSocketServerCommand>(App::IS_LOGGED_IN_TO_API_CHANGED)
            .addGuards<AppIsOnlineGuards, PlayerIsLoggedInToAPIGuards, IsOnlineSelectedGameModGuards, SocketServerListIsPopulatedGuards>()
            .addGuardsNot<SocketServerIsUnderMaintenanceGuards>();
    } else {
        map<GetSocketServerListCommand>(App::IS_LOGGED_IN_TO_API_CHANGED)
            .addGuards<AppIsOnlineGuards, PlayerIsLoggedInToAPIGuards, IsOnlineSelectedGameModGuards>();
        // The conditions are asked again, since the connection state or the mode may have changed
        // while the list was loading.
        map<ConnectToSocketServerCommand>(Servers::SELECTED_SERVER_CHANGED)
            .addGuards<AppIsOnlineGuards, PlayerIsLoggedInToAPIGuards, IsOnlineSelectedGameModGuards, SocketServerListIsPopulatedGuards>()
            .addGuardsNot<SocketServerIsUnderMaintenanceGuards>();
    }
    // An online mode begins with the account id; ACCOUNT_ID_SPECIFIED then leads on to the
    // registration.
    map<GetAccountIdFromExternalServiceCommand>(App::SELECTED_MOD_CHANGED)
        .addGuards<AppIsOnlineGuards, CanReceiveAccountIdFromExternalServiceGuards, IsOnlineSelectedGameModGuards>();
    // An offline mode needs neither account nor server list here: it connects at once, unless a
    // connection already stands.
    map<ConnectToSocketServerCommand>(App::SELECTED_MOD_CHANGED).addGuards<IsOfflineSelectedGameModGuards>().addGuardsNot<ConnectedToSocketGuards>();

    // Either message can be the one that completes the profile, so both get the same rows. The
    // guard on a specified profile holds back personal data that arrives before a profile is
    // chosen.
    const MessageTypeList profileKnown{&User::CURRENT_PROFILE_SPECIFIED, &User::PERSONAL_DATA_POPULATED};
    // The first launch ends here: the tutorial room, and nothing else of these rows.
    // Each message's own row stops: a statement of several messages would stop only the last one's.
    for (const MessageType* type : profileKnown)
        map<CreateTutorialRoomCommand>(*type).addGuards<PlayerCurrentProfileIsSpecifiedGuards, IsInitialLaunchGuards>().addGuardsNot<IsDebugModeGuards>();
    // Debug mode takes this row in place of the tutorial, the screen change, the unlock and the
    // loads below, which all exclude it.
    map2<CreateDebugRoomCommand>(profileKnown, {}, false).addGuards<PlayerCurrentProfileIsSpecifiedGuards, IsDebugModeGuards>();
    // Left out on the clothes screen, so a refresh of the data there does not move the player
    // elsewhere.
    map2<ChangeStateAfterPersonalDataPopulatedCommand>(profileKnown, {}, false)
        .addGuards<PlayerCurrentProfileIsSpecifiedGuards>().addGuardsNot<IsDebugModeGuards, IsInitialLaunchGuards, CurrentLobbyStateIsClothesGuards>();
    // The unlock does not wait on the screen: the change above may itself open the clothes screen (a round left
    // for it), and a refresh on that screen may come while a request holds the lock; either would lock for good.
    map2<UnLockAppCommand>(profileKnown, {}, false)
        .addGuards<PlayerCurrentProfileIsSpecifiedGuards>().addGuardsNot<IsDebugModeGuards, IsInitialLaunchGuards>();
    // Loads and refreshes for career only, skipped when the data is merely refreshed on the
    // clothes screen.
    map3<LoadSpecialOffersSnapshotCommand, UpdateSpecialOffersCommand, GetRoomUsersCommand, GetChatHistoryCommand,
         UnlockPlatformAchievementsCommand, UpdateLeaderBoardsCommand>(profileKnown, {}, false)
        .addGuards<SelectedGameModIsCareerGuards, PlayerCurrentProfileIsSpecifiedGuards>()
        .addGuardsNot<IsDebugModeGuards, IsInitialLaunchGuards, CurrentLobbyStateIsClothesGuards>();
    // The counterpart of the rows above: data is there, but no profile. Once one is chosen,
    // CURRENT_PROFILE_SPECIFIED brings those rows into play.
    map<ChooseFirstProfileCommand>(User::PERSONAL_DATA_POPULATED).addGuardsNot<PlayerCurrentProfileIsSpecifiedGuards>();
    // An account id takes one of two ways: without a socket login the player is registered, with
    // one the Google registration follows.
    map<RegisterPlayerCommand>(User::ACCOUNT_ID_SPECIFIED).addGuards<AppIsOnlineGuards, IsOnlineSelectedGameModGuards>().addGuardsNot<PlayerIsLoggedInToSocketGuards>();
    map<GoogleRegisterCommand>(User::ACCOUNT_ID_SPECIFIED).addGuards<AppIsOnlineGuards, IsOnlineSelectedGameModGuards, PlayerIsLoggedInToSocketGuards>();
    // The message covers logging out too, hence the login guard in all three rows. After a login
    // one of them runs: outside career, or in career with nothing to sync, the items are fetched
    // at once; otherwise the missions are synced first, and the items follow that answer.
    map<GetGameItemsCommand>(App::IS_LOGGED_IN_TO_SOCKET_CHANGED).addGuards<PlayerIsLoggedInToSocketGuards>().addGuardsNot<SelectedGameModIsCareerGuards>();
    map<SyncMissionsWithServerCommand>(App::IS_LOGGED_IN_TO_SOCKET_CHANGED)
        .addGuards<PlayerIsLoggedInToSocketGuards, SelectedGameModIsCareerGuards, NeedToSyncMissionsGuards>();
    map<GetGameItemsCommand>(App::IS_LOGGED_IN_TO_SOCKET_CHANGED)
        .addGuards<PlayerIsLoggedInToSocketGuards, SelectedGameModIsCareerGuards>().addGuardsNot<NeedToSyncMissionsGuards>();
    // Covers the return from a map to the lobby; the answer goes to the PlayerQuitResponseGuards
    // rows, which decide what follows.
    map<PlayerQuitMapCommand>(App::APP_MAP_CHANGED).addGuards<ConnectedToSocketGuards, PlayerPersonalDataPopulatedGuards, IsInLobbyGuards>();
    // The end of a game-services sign-in names the account, which goes on to its registration and the answer that
    // frees the app locked for the sign-in; a failed one makes up a guest account.
    map<SpecifyUserAccountIdFromModelCommand>(GameServicesModelMessage::SIGN_IN_SUCCESS);
    map<SpecifyUserAccountIdManuallyCommand>(GameServicesModelMessage::SIGN_IN_FAIL, Json{{"generateAccount", true}});
    map<SaveWizardSnapshotCommand>(WizardStepModelMessage::IS_COMPLETE_CHANGED);
}

void LobbyContextMessagesToCommandsMapping::mapPresentationMessages() {
    using Show = PresentationControllerViewMessage;
    const MessageType& answer = SocketCommunicatorModelMessage::RESPONSE;
    map<ChangeLobbyStateCommand>(Show::SHOW_LEADERS, Json{{"stateName", "LEADERS"}}).addGuards<IsInLobbyGuards>();
    // Asks only for the room list; the spectating itself grows out of the answer rows below.
    map<GetRoomListCommand>(Show::SPECTATE_GAME);
    // With no room to watch, the app is unlocked and the search ends.
    map<UnLockAppCommand>(answer).addGuards<RoomListResponseGuards, RoomListIsEmptyGuards>();
    // Must come before the next row and let it through: a room is selected first, then spectated.
    map<SelectRandomRoomCommand>(answer, {}, false).addGuards<RoomListResponseGuards>().addGuardsNot<RoomListIsEmptyGuards>();
    map<SpectateRoomCommand>(answer).addGuards<RoomListResponseGuards>().addGuardsNot<RoomListIsEmptyGuards>();
    map<HandleSpectateRoomResponseCommand>(answer, {}, false).addGuards<SpectateRoomResponseGuards>();
    // The map opens on success only, while the handler above also runs for a failed answer.
    map<GotoWorldCommand>(answer).addGuards<SpectateRoomResponseGuards, LatestResponseSuccessGuards>();
}
// clang-format on

} // namespace mrv
