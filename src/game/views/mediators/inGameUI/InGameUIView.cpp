/*
 * Connects the round, room, profile and settings models to the HUD, the event effects and the kill
 * log, and turns HUD input into messages. initView builds the three parts and subscribes; each
 * show of the layer then follows the player's own records and writes the whole current state,
 * after which messages refresh single parts. Round and sub-round states drive two clocks on the
 * global timer; a round clock that reaches zero starts the match point sequence, and a finished
 * round can start a delayed exit. clear stops the clocks, delays and player listeners, and dispose
 * runs it before releasing the parts.
 */
#include "game/views/mediators/inGameUI/InGameUIView.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/UiClock.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "game/views/ui/hud/InGameUI.hpp"
#include "game/views/ui/hud/KillFeed.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/FrameClock.hpp"

#include <cmath>

namespace mrv {

namespace {

/// The record as shared, or null when nothing owns it that way (shared_from_this would throw then).
template <typename T>
std::shared_ptr<const T> sharedOf(const T* object) {
    if (!object) return nullptr;
    // An object that no shared pointer owns locks to null, and both casts pass that null on. The
    // constness is taken off only for the step through Injectable and comes back in the result.
    return std::dynamic_pointer_cast<const T>(std::const_pointer_cast<Injectable>(object->weak_from_this().lock()));
}

} // namespace

// Both delayed calls are only built here; they start to count when startMatchPoint or
// startAutoExit puts them on the UI clock.
InGameUIView::InGameUIView()
    : matchPointDelayedCall_(std::make_unique<DelayedCall>(MATCH_POINT_BADGE_DELAY, [this] { showMatchPoint(); }))
    , autoExitDelayedCall_(
          std::make_unique<DelayedCall>(AUTO_EXIT_DELAY, [this] { notify(InGameUIViewMessage::EXIT_CLICKED); })) {}

// The clock callbacks hold a bare pointer to this view, so both leave the global timer here even
// when dispose was not called.
InGameUIView::~InGameUIView() {
    Timer::leaveGlobal(&roundClock_);
    Timer::leaveGlobal(&subRoundClock_);
}

bool InGameUIView::roundClockRunning() const { return Timer::onGlobal(&roundClock_); }
bool InGameUIView::subRoundClockRunning() const { return Timer::onGlobal(&subRoundClock_); }
bool InGameUIView::autoExitPending() const { return autoExitDelayedCall_->isOnClock(); }
bool InGameUIView::matchPointPending() const { return matchPointDelayedCall_->isOnClock(); }

// The address of the member is the key of the registration: leaveGlobal and onGlobal are asked
// with the same one.
void InGameUIView::registerRoundClock() {
    Timer::global().add(&roundClock_, [this] { updateRoundTimeLeft(); });
}

void InGameUIView::registerSubRoundClock() {
    Timer::global().add(&subRoundClock_, [this] { updateSubRoundTimeLeft(); });
}

void InGameUIView::initView() {
    GameView::initView();
    eventEffectUI_ = uiFactory->get<PlayerEventEffectUI>();
    inGameUI_ = uiFactory->get<InGameUI>();
    logUI_ = uiFactory->get<LogUI>();
    listenToHud();
    // On the game layer itself, above the round panels: the feed over the badge over the HUD. The layer places
    // nothing, so they share one stage-sized group that lays them out by their anchors.
    overlay_ = std::make_shared<LayoutGroup>();
    overlay_->setSizeToStage(true);
    overlay_->setLayout(std::make_shared<AnchorLayout>());
    overlay_->addChild(inGameUI_->canvasPtr());
    overlay_->addChild(eventEffectUI_->canvasPtr());
    overlay_->addChild(logUI_->canvasPtr());
    gameViewContainer->canvas().addChild(overlay_);
    // Last, because these handlers use the HUD, the effects and the log without a null check.
    listenToForwarded();
}

void InGameUIView::listenToHud() {
    InGameUI& hud = *inGameUI_;
    using M = InGameUIMessage;
    using V = InGameUIViewMessage;
    hud.addMessageListener(M::SCORE_GRID_CLICKED, this, &InGameUIView::scoreClicked);
    hud.addMessageListener(M::RELOAD_CLICKED, [this](IMessage&) { sendWithUser(V::RELOAD_CLICKED); });
    hud.addMessageListener(M::GRENADE_CLICKED, [this](IMessage&) { sendWithUser(V::GRENADE_CLICKED); });
    hud.addMessageListener(M::SELECTED_WEAPON_CHANGED, this, &InGameUIView::selectedWeaponChanged);
    hud.addMessageListener(M::EXIT_CLICKED, [this](IMessage&) { notify(V::EXIT_CLICKED); });
    hud.addMessageListener(M::SFX_CLICKED, [this](IMessage&) { notify(V::SFX_CLICKED); });
    hud.addMessageListener(M::SOUND_EFFECTS_CLICKED, [this](IMessage&) {
        // One button for both: the effects and the music flip together.
        notify(V::SOUND_EFFECTS_CLICKED);
        notify(V::MUSIC_CLICKED);
    });
    hud.addMessageListener(M::TOGGLE_CONTROLS_CLICKED, [this](IMessage&) { notify(V::CONTROLS_CLICKED); });
    hud.addMessageListener(M::TOGGLE_CROUCH_CLICKED, [this](IMessage&) { sendWithUser(V::TOGGLE_CROUCH_CLICKED); });
    hud.addMessageListener(M::SHOOT_BUTTON_CLICKED, [this](IMessage&) { sendWithUser(V::SHOOT_BUTTON_CLICKED); });
    hud.addMessageListener(M::CHAT, this, &InGameUIView::chat);
}

void InGameUIView::listenToForwarded() {
    using C = ConditionModelMessage;
    // The two flags tell onCondition which amounts to refresh: silver alone, gold alone, or both
    // when the finish data arrives.
    addMessageListener(C::SILVER_CHANGED, [this](IMessage& m) { onCondition(m, true, false); });
    addMessageListener(C::GOLD_CHANGED, [this](IMessage& m) { onCondition(m, false, true); });
    addMessageListener(C::GAME_FINISH_DATA_POPULATED, [this](IMessage& m) { onCondition(m, true, true); });
    addMessageListener(C::IS_DEAD_CHANGED, [this](IMessage&) { inGameUI_->updateScoreValues(); });
    addMessageListener(RoundInfoViewMessage::SCORE_SHOWN, this, &InGameUIView::scoreShown);
    addMessageListener(RoundInfoViewMessage::SCORE_HIDDEN, this, &InGameUIView::scoreHidden);
    addMessageListener(RoundInfoViewMessage::WINNER_SHOWN, this, &InGameUIView::winnerShown);
    addMessageListener(RoundInfoViewMessage::WINNER_HIDDEN, this, &InGameUIView::winnerHidden);
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &InGameUIView::roundStateChanged);
    addMessageListener(RoundModelMessage::RESETED, this, &InGameUIView::roundReseted);
    addMessageListener(SubRoundModelMessage::STATE_CHANGED, this, &InGameUIView::subRoundStateChanged);
    addMessageListener(SubRoundModelMessage::RESETED, this, &InGameUIView::subRoundReseted);
    // The settings live above the game context; they are heard on the model itself.
    using S = SettingsModelMessage;
    // Named methods instead of lambdas, because dispose has to pass the same methods again to take
    // them off.
    settingsModel->addMessageListener(S::SFX_CHANGED, this, &InGameUIView::sfxChanged);
    settingsModel->addMessageListener(S::SOUND_EFFECTS_CHANGED, this, &InGameUIView::soundChanged);
    settingsModel->addMessageListener(S::MUSIC_CHANGED, this, &InGameUIView::soundChanged);
    settingsModel->addMessageListener(S::CROUCH_WITH_JOYSTICK_CHANGED, this, &InGameUIView::crouchSettingChanged);
    settingsModel->addMessageListener(S::ALTERNATIVE_CONTROLS_CHANGED, this, &InGameUIView::controlsChanged);
    addMessageListener(StatsModelMessage::FRAGS_CHANGED, [this](IMessage&) { inGameUI_->updateScoreValues(); });
    addMessageListener(MapConsoleModelMessage::ITEM_ADDED, this, &InGameUIView::consoleItemAdded);
    using W = WorldRoomModelMessage;
    // Three different events after which the scores are simply read again, so they share one
    // handler.
    for (const MessageType* type : {&W::USER_REMOVED, &W::PLAYER_REMOVED, &W::ENEMY_FLAG_DELIVERED})
        addMessageListener(*type, [this](IMessage&) { inGameUI_->updateScoreValues(); });
    addMessageListener(W::TOTAL_BOT_COUNT_DECREASED, [this](IMessage&) { inGameUI_->updateBotCount(); });
    addMessageListener(W::TOTAL_OBJECT_COUNT_DECREASED, [this](IMessage&) { inGameUI_->updateObjectCount(); });
    addMessageListener(W::PLAYER_LIVES_DECREASED, [this](IMessage&) { inGameUI_->lifeLost(); });
    addMessageListener(C::HEALTH_CHANGED, this, &InGameUIView::onHealthChanged);
}

// ---- the layer ----

bool InGameUIView::isSpectator() const { return userModel->isSpectator(); }

// Writes the complete state on each show, since the HUD object is reused and clear has stopped
// what the previous show had started. A spectator follows no player and gets no weapon list.
void InGameUIView::onContextViewContainerShown() {
    InGameUI& hud = *inGameUI_;
    const Mod* mod = worldRoomModel->selectedMod();
    hud.hideComponentsForSinglePlayer(mod == &Mod::SINGLE);
    if (!isSpectator()) {
        // Must come before the weapon code below, which reads the profile stored by this call.
        followPlayer(true);
        if (playerProfileModel_) {
            InGameUI::WeaponList list;
            if (const auto equipped = playerProfileModel_->equippedWeaponListImmutable())
                for (const auto& weapon : *equipped)
                    list.push_back(weapon);
            hud.setEquippedWeaponModelList(std::move(list));
        }
        equippedWeaponsReseted();
        selectedWeaponSwitched();
        hud.showNonSpectatorComponents();
        hud.showActionComponents();
    } else {
        hud.showSpectatorComponents();
    }
    hud.hideSettingGroup()
        .resetRoundInfoButton()
        .setAlternativeControls(settingsModel->alternativeControls())
        .setSfx(settingsModel->sfx())
        .setSoundEffects(settingsModel->effects())
        .setSilver(userModel->silver())
        .setGold(userModel->gold())
        .updateKillStreakValue(0)
        .updateKillStreakGroup()
        .updateLivesCount()
        .update();
    // The round may already be running when the layer shows, so the handlers for its time and
    // state are called directly instead of waiting for a message.
    roundReseted();
    bindBackButtonToFunction([this] { backButtonClicked(); });
    roundStateChanged();
    // Applied after roundStateChanged, so a layer that opens on a finished round has its action
    // and setting groups hidden.
    if (roundIs(&RoundState::FINISHED) || subRoundIs(&RoundState::FINISHED)) winnerShown();
}

// Moves the listeners to the player's current room record and profile, or only takes them off when
// on is false. The old ones go first in either case, so repeated calls never leave a listener
// twice. The shared pointers keep both records alive for as long as this view listens to them.
void InGameUIView::followPlayer(bool on) {
    using C = ConditionModelMessage;
    using P = ProfileModelMessage;
    // Taken off the stored record and not off the one the room names now, which may be a different
    // object.
    if (playerRoomModel_) {
        const RoomUserModel& r = *playerRoomModel_;
        r.removeMessageListener(C::TOTAL_GRENADES_CHANGED, this, &InGameUIView::onTotalGrenades);
        r.removeMessageListener(C::MULTI_KILL_CHANGED, this, &InGameUIView::onMultiKill);
        r.removeMessageListener(C::LEVEL_CHANGED, this, &InGameUIView::onLevelChanged);
        r.removeMessageListener(C::IS_DEAD_CHANGED, this, &InGameUIView::onPlayerDeadChanged);
        r.removeMessageListener(StatsModelMessage::KILLING_SPREE_CHANGED, this, &InGameUIView::onKillingSpree);
    }
    if (playerProfileModel_) {
        const ProfileModel& p = *playerProfileModel_;
        p.removeMessageListener(ProfileWeaponModelMessage::AMMO_CHANGED, this, &InGameUIView::onAmmoChanged);
        p.removeMessageListener(P::EQUIPPED_WEAPONS_RESETED, this, &InGameUIView::equippedWeaponsReseted);
        p.removeMessageListener(P::SELECTED_WEAPON_CHANGED, this, &InGameUIView::selectedWeaponSwitched);
    }
    playerRoomModel_.reset();
    playerProfileModel_.reset();
    if (!on) return;

    // A room without the player's record, or a user without a profile, leaves that part unfollowed.
    playerRoomModel_ = sharedOf(worldRoomModel->getPlayerByIdImmutable(userModel->id()));
    if (playerRoomModel_) {
        const RoomUserModel& r = *playerRoomModel_;
        r.addMessageListener(C::TOTAL_GRENADES_CHANGED, this, &InGameUIView::onTotalGrenades);
        r.addMessageListener(C::MULTI_KILL_CHANGED, this, &InGameUIView::onMultiKill);
        r.addMessageListener(C::LEVEL_CHANGED, this, &InGameUIView::onLevelChanged);
        r.addMessageListener(C::IS_DEAD_CHANGED, this, &InGameUIView::onPlayerDeadChanged);
        r.addMessageListener(StatsModelMessage::KILLING_SPREE_CHANGED, this, &InGameUIView::onKillingSpree);
    }
    playerProfileModel_ = sharedOf(userModel->currentProfileImmutable());
    if (playerProfileModel_) {
        const ProfileModel& p = *playerProfileModel_;
        p.addMessageListener(ProfileWeaponModelMessage::AMMO_CHANGED, this, &InGameUIView::onAmmoChanged);
        p.addMessageListener(P::EQUIPPED_WEAPONS_RESETED, this, &InGameUIView::equippedWeaponsReseted);
        p.addMessageListener(P::SELECTED_WEAPON_CHANGED, this, &InGameUIView::selectedWeaponSwitched);
    }
}

void InGameUIView::onTotalGrenades() {
    if (playerRoomModel_) inGameUI_->setTotalGrenades(playerRoomModel_->conditionModelImmutable().totalGrenades());
}

// Shows nothing once the round is finished, and nothing when the condition has no multi kill
// level.
void InGameUIView::onMultiKill() {
    if (roundFinished() || !playerRoomModel_) return;
    if (const MultiKill* level = playerRoomModel_->conditionModelImmutable().multiKill())
        eventEffectUI_->showMultiKill(*level);
}

void InGameUIView::onLevelChanged() {
    if (!roundFinished()) eventEffectUI_->showLevelUp();
}

void InGameUIView::onPlayerDeadChanged() { inGameUI_->enableWeaponList(); }

// The target of the message is the weapon whose ammo changed, so only its entry in the list is
// refreshed. A target of another type is ignored.
void InGameUIView::onAmmoChanged(IMessage& m) {
    if (const auto* weapon = dynamic_cast<const ProfileWeaponModel*>(m.target()))
        inGameUI_->updateWeaponInList(*weapon);
}

void InGameUIView::sfxChanged() { inGameUI_->setSfx(settingsModel->sfx()); }
// Also runs when the music setting changes, but the button follows the effects setting, as it
// stands for both.
void InGameUIView::soundChanged() { inGameUI_->setSoundEffects(settingsModel->effects()); }
void InGameUIView::crouchSettingChanged() { inGameUI_->updateToggleCrouchButton(); }
void InGameUIView::controlsChanged() { inGameUI_->setAlternativeControls(settingsModel->alternativeControls()); }

// The list is rebuilt before the selection is set on it. Without a profile the selection becomes
// null.
void InGameUIView::equippedWeaponsReseted() {
    inGameUI_->refreshWeaponList();
    inGameUI_->setSelectedWeapon(playerProfileModel_ ? playerProfileModel_->selectedWeaponModelImmutable() : nullptr);
}

// Unlike equippedWeaponsReseted this ignores a missing weapon, so the HUD keeps its last
// selection.
void InGameUIView::selectedWeaponSwitched() {
    if (const ProfileWeaponModel* weapon =
            playerProfileModel_ ? playerProfileModel_->selectedWeaponModelImmutable() : nullptr)
        inGameUI_->setSelectedWeapon(weapon);
}

// The value is read from the room by the user's id; when the room no longer has that user, the
// group stays as it was.
void InGameUIView::onKillingSpree() {
    if (roundFinished()) return;
    const RoomUserModel* me = worldRoomModel->getUserByIdImmutable(userModel->id());
    if (!me) return;
    inGameUI_->updateKillStreakValue(me->statsModelImmutable().killingSpree()).updateKillStreakGroup();
}

// Stops whatever could still fire while the layer is not in use: both delays, both clocks and the
// player's listeners. After dispose has dropped the HUD, a further call goes straight to the base
// class.
void InGameUIView::clear() {
    if (inGameUI_) {
        cancelAutoExit();
        clearMatchPointDelay();
        inGameUI_->hideMatchPoint().hideKillStreak();
        Timer::leaveGlobal(&roundClock_);
        Timer::leaveGlobal(&subRoundClock_);
        inGameUI_->setTotalGrenades(0);
        followPlayer(false);
        if (logUI_) logUI_->clear();
    }
    GameView::clear();
}

void InGameUIView::dispose() {
    // Has to run while the HUD and the player's records are still held, as it uses both.
    clear();
    followBoss(false);
    // These listeners were added to the settings model itself and not to this view, so they are
    // removed there one by one.
    if (settingsModel) {
        using S = SettingsModelMessage;
        settingsModel->removeMessageListener(S::SFX_CHANGED, this, &InGameUIView::sfxChanged);
        settingsModel->removeMessageListener(S::SOUND_EFFECTS_CHANGED, this, &InGameUIView::soundChanged);
        settingsModel->removeMessageListener(S::MUSIC_CHANGED, this, &InGameUIView::soundChanged);
        settingsModel->removeMessageListener(S::CROUCH_WITH_JOYSTICK_CHANGED, this,
                                             &InGameUIView::crouchSettingChanged);
        settingsModel->removeMessageListener(S::ALTERNATIVE_CONTROLS_CHANGED, this, &InGameUIView::controlsChanged);
    }
    if (inGameUI_) inGameUI_->dispose();
    if (eventEffectUI_) eventEffectUI_->dispose();
    if (logUI_) logUI_->dispose();
    inGameUI_.reset();
    eventEffectUI_.reset();
    logUI_.reset();
    // Repeated here because clear takes the delays off the clock only when there is a HUD.
    offUiClock(*matchPointDelayedCall_);
    offUiClock(*autoExitDelayedCall_);
    if (overlay_) {
        overlay_->removeFromParent();
        overlay_->dispose();
        overlay_.reset();
    }
    GameView::dispose();
}

// ---- round states ----

bool InGameUIView::roundIs(const void* state) const { return roundModel->currentState() == state; }
// The states are single objects compared by address, so an untyped pointer is enough.
bool InGameUIView::subRoundIs(const void* state) const { return subRoundModel->currentState() == state; }
bool InGameUIView::roundFinished() const { return roundIs(&RoundState::FINISHED); }

// Sets the HUD for the current state, for a change of the round as well as of a sub-round. The
// started case is tested first: while the round is STARTED, a sub-round that is FINISHED still
// gets the started layout, and subRoundStateChanged then adjusts its own parts.
void InGameUIView::roundStateChanged() {
    // Switched off on each change and on again only below, for a started mission of the boss type.
    followBoss(false);
    InGameUI& hud = *inGameUI_;
    const GameType* type = worldRoomModel->gameType();
    if (roundIs(&RoundState::STARTED) || subRoundIs(&RoundState::STARTED)) {
        // A round that starts again before the delay has run out must not be left by the earlier
        // exit.
        cancelAutoExit();
        hud.setTotalGrenades(0).showRoundInfoButton().showLimits().updateLivesCount();
        // Only a limit by time needs the clock; with another limit roundReseted shows the score
        // limit instead.
        if (&roundModel->limitType() == &RoundLimitType::TIME) registerRoundClock();
        if (type == &GameType::MISSION) {
            const MapSpecVo* map = worldRoomModel->mapSpec().get();
            if (map && map->missionType() == &MissionType::BOSS) followBoss(true);
            hud.updateMissionInfo();
        }
    } else if (roundIs(&RoundState::FINISHED) || subRoundIs(&RoundState::FINISHED)) {
        // The round can end between the two steps of the match point sequence, and its label must
        // not appear over the result.
        clearMatchPointDelay();
        hud.hideMatchPoint().hideKillStreak().setTotalGrenades(0).hideRoundInfoButton().hideLimits();
        eventEffectUI_->hide();
        // A mission is never left by itself; other game types are left only when the app model
        // asks for it.
        if (type != &GameType::MISSION && appModel->returnPlayerToLobbyOnRoundComplete()) startAutoExit();
    } else if (roundIs(&RoundState::WARM_UP)) {
        hud.hideLimits();
    }
}

// The shared layout comes first and the parts of the sub-round are set on top of it, so these
// calls have the last word on the users group and the action components.
void InGameUIView::subRoundStateChanged() {
    roundStateChanged();
    InGameUI& hud = *inGameUI_;
    const bool timed = &subRoundModel->limitType() == &RoundLimitType::TIME;
    if (subRoundIs(&RoundState::STARTED)) {
        hud.updateSubRoundNumber().showUsersGroup(true).showActionComponents();
        if (timed) registerSubRoundClock();
    } else if (subRoundIs(&RoundState::FINISHED)) {
        hud.showUsersGroup(false);
        // A sub-round that ends before its time leaves the clock here, so the clock does not
        // announce an expiry for it later.
        if (timed) Timer::leaveGlobal(&subRoundClock_);
    }
}

void InGameUIView::roundReseted() {
    InGameUI& hud = *inGameUI_;
    if (&roundModel->limitType() == &RoundLimitType::TIME) {
        // A match point still waiting belongs to the time before the reset.
        clearMatchPointDelay();
        if (roundIs(&RoundState::STARTED)) {
            const int left = roundModel->secondsLeft();
            hud.updateRoundTime(left);
            // With nothing left the clock is not joined, otherwise its next tick would start the
            // match point sequence at once.
            if (left > 0) registerRoundClock();
        } else if (roundIs(&RoundState::FINISHED)) {
            hud.updateRoundTime(0);
        }
    } else {
        hud.updateScoreLimit();
    }
    // Outside the branches, because mission info and scores are refreshed under any kind of limit.
    hud.updateMissionInfo().updateScoreValues();
}

void InGameUIView::subRoundReseted() {
    if (&subRoundModel->limitType() == &RoundLimitType::TIME) {
        const int left = subRoundModel->secondsLeft();
        inGameUI_->updateSubRoundTime(left);
        // The same rule as for the round: joining at zero would send the expiry message on the
        // next tick.
        if (left > 0) registerSubRoundClock();
    }
    inGameUI_->updateScoreValues();
}

// ---- clocks and delayed effects ----

void InGameUIView::updateRoundTimeLeft() {
    // With readings of 2, 1 and 0, the first two ticks only refresh the text, and the third also
    // takes the clock off the timer. Leaving there keeps the zero branch from running again on the
    // following ticks.
    const int left = roundModel->secondsLeft();
    if (left == 0) {
        Timer::leaveGlobal(&roundClock_);
        // The time is up but the round has not been declared finished yet, which is the case the
        // match point is for.
        if (!roundFinished()) startMatchPoint();
    }
    inGameUI_->updateRoundTime(left);
}

void InGameUIView::updateSubRoundTimeLeft() {
    const int left = subRoundModel->secondsLeft();
    if (left == 0) {
        // Leaves the timer before the message goes out, so the expiry is sent once for each
        // registration, whatever the listeners do in response.
        Timer::leaveGlobal(&subRoundClock_);
        notify(InGameUIViewMessage::SUB_ROUND_TIMER_EXPIRED);
    }
    inGameUI_->updateSubRoundTime(left);
}

// Begins at the first step again, even when the second was already waiting.
void InGameUIView::startMatchPoint() {
    matchPointSecondStep_ = false;
    matchPointDelayedCall_->rearm(MATCH_POINT_BADGE_DELAY);
    onUiClock(*matchPointDelayedCall_);
}

// One delayed call serves two steps, told apart by the flag. The first run plays the effect, sets
// the flag and arms the same call with the label delay; the second clears the flag and shows the
// label in the HUD.
void InGameUIView::showMatchPoint() {
    if (!matchPointSecondStep_) {
        if (!roundFinished()) eventEffectUI_->showMatchPoint();
        matchPointSecondStep_ = true;
        matchPointDelayedCall_->rearm(MATCH_POINT_LABEL_DELAY);
        onUiClock(*matchPointDelayedCall_);
    } else {
        matchPointSecondStep_ = false;
        inGameUI_->showMatchPoint();
    }
}

// Drops the waiting call together with the step, so the two never disagree.
void InGameUIView::clearMatchPointDelay() {
    offUiClock(*matchPointDelayedCall_);
    matchPointSecondStep_ = false;
}

// Armed with the full delay on each start, so the wait counts from the latest finish.
void InGameUIView::startAutoExit() {
    autoExitDelayedCall_->rearm(AUTO_EXIT_DELAY);
    onUiClock(*autoExitDelayedCall_);
}

void InGameUIView::cancelAutoExit() { offUiClock(*autoExitDelayedCall_); }

// ---- requests ----

void InGameUIView::scoreClicked() {
    // The map can be missing, which counts as an ordinary map. On the tutorial map the score
    // button leaves the game instead of opening the round info.
    const MapSpecVo* map = worldRoomModel->mapSpec().get();
    notify(map && map->id() == TUTORIAL_MAP_ID ? InGameUIViewMessage::EXIT_CLICKED
                                               : InGameUIViewMessage::ROUND_INFO_CLICKED);
}

// During the round the back key does the same as the score button, including the exit on the
// tutorial map.
void InGameUIView::backButtonClicked() {
    if (roundFinished())
        notify(InGameUIViewMessage::EXIT_CLICKED);
    else
        scoreClicked();
}

void InGameUIView::sendWithUser(const MessageType& type) {
    // The map is a member used by several requests; without this a weapon id or chat text from an
    // earlier one would travel along.
    clearMappingData();
    mappingData[InGameViewMessageKey::USER_ID] = userModel->id();
    notify(type, mappingData);
}

void InGameUIView::selectedWeaponChanged() {
    // A step of an empty carousel names no weapon, and asks for nothing.
    const auto weapon = inGameUI_->selectedWeapon();
    if (!weapon) return;
    clearMappingData();
    mappingData[InGameViewMessageKey::USER_ID] = userModel->id();
    mappingData[InGameViewMessageKey::WEAPON_ID] = weapon->id();
    notify(InGameUIViewMessage::SELECTED_WEAPON_CHANGED, mappingData);
}

void InGameUIView::chat() {
    // The user id and the text are both written anew after emptying the shared map; the text is
    // the HUD's latest message at this moment.
    clearMappingData();
    mappingData[InGameViewMessageKey::USER_ID] = userModel->id();
    mappingData[InGameViewMessageKey::MESSAGE] = inGameUI_->latestChatMessage();
    notify(InGameUIViewMessage::CHAT, mappingData);
}

// ---- what the round tells ----

void InGameUIView::onCondition(IMessage& m, bool silver, bool gold) {
    // The changed condition is the target of the message and its parent is the user's record.
    // Messages about other users arrive here as well, so the id is compared with the local user's.
    // A target or parent of another type ends as null and is ignored.
    const auto* condition = dynamic_cast<const ConditionModel*>(m.target());
    const auto* record = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
    if (!record || record->identityModelImmutable().id() != userModel->id()) return;
    if (silver) inGameUI_->setSilver(condition->silver());
    if (gold) inGameUI_->setGold(condition->gold());
}

void InGameUIView::consoleItemAdded() {
    // Only the newest entry is read, which fits one call for each added item.
    const auto& entry = mapConsoleModel->lastMessageModel();
    const MapConsoleMessageType* type = entry.type();
    // An entry without data is read as a null JSON value, so there is no null pointer to follow.
    const JsonReader data(entry.data() ? *entry.data() : nullJson());
    // Joining and leaving are not logged in the single player mod, but kills are.
    const bool single = worldRoomModel->selectedMod() == &Mod::SINGLE;
    if (type == &MapConsoleMessageType::KILL) {
        // An empty attack name goes to the log as a null type and is not looked up.
        const std::string attack = data.str("attackType");
        logUI_->killed(data.str("killerNick"), data.str("victimNick"),
                       attack.empty() ? nullptr : AttackType::fromName(attack), data.boolean("isHeadShot"),
                       data.boolean("isSuicide"), data.boolean("isCritical"));
    } else if (type == &MapConsoleMessageType::USER_JOINED && !single) {
        logUI_->userJoined(data.str("nick"));
    } else if (type == &MapConsoleMessageType::USER_LEFT && !single) {
        logUI_->userLeft(data.str("nick"));
    }
}

// Only a flag changes: the health listener stays subscribed and returns early while it is off.
void InGameUIView::followBoss(bool on) { followingBoss_ = on; }

void InGameUIView::onHealthChanged(IMessage& m) {
    if (!followingBoss_) return;
    const auto* condition = dynamic_cast<const ConditionModel*>(m.target());
    const auto* record = condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
    if (!record || record->identityModelImmutable().id() == 1) return;
    // A fraction turned into percent: 0.426 becomes 42.6 and is shown as 43.
    const double progress = worldRoomModel->missionProgress() * 100;
    // Any value that is not finite shows as 0.
    inGameUI_->updateBossProgress(std::isfinite(progress) ? roundHalfUp(progress) : 0);
}

void InGameUIView::scoreShown() {
    // A spectator was given no action components, so those groups are left alone; the log hides
    // for everyone.
    if (!isSpectator()) inGameUI_->hideActionComponents().showSettingGroup();
    logUI_->hide();
}

void InGameUIView::scoreHidden() {
    // Restores for a player what scoreShown changed; the log comes back for spectators too.
    if (!isSpectator()) inGameUI_->showActionComponents().hideSettingGroup();
    logUI_->show();
}

void InGameUIView::winnerShown() { inGameUI_->hideActionComponents().hideSettingGroup(); }

void InGameUIView::winnerHidden() {
    // After the finished round the settings stay within reach; after a sub-round, with the round
    // still going on, they are hidden.
    if (roundFinished())
        inGameUI_->showSettingGroup();
    else
        inGameUI_->hideSettingGroup();
}

} // namespace mrv
