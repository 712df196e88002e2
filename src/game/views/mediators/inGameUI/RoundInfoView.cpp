/*
 * Drives the round panels of the game layer: warm-up, sub-round notices, score grid, winner
 * banner, summary and mission result. Round and sub-round state messages choose what is visible,
 * and most changes first go through `hideAll`, so panels of the previous state do not linger.
 * After a finished non-mission round the panels follow in a chain, each link started by the timer
 * message of the one before: winner banner, then score grid, then summary. A mission round skips
 * that chain and goes straight to its result or its special reward. Button presses and visibility
 * changes leave as `RoundInfoViewMessage` values, and panels may be touched only while
 * `panelsMade_` is true.
 */
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/businessDataItem/ProfileBusinessDataItemModel.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/mediators/inGameUI/InGameViewMessages.hpp"
#include "game/views/ui/containers/UIContainer.hpp"
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"
#include "game/views/ui/roundInfo/missionComplete/MissionInfoUI.hpp"
#include "game/views/ui/roundInfo/missionSpecialReward/MissionSpecialRewardUI.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/ui/roundInfo/summary/SummaryUI.hpp"
#include "game/views/ui/roundInfo/toggle/GridAndSummaryToggleUI.hpp"
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

RoundInfoView::RoundInfoView() = default;
RoundInfoView::~RoundInfoView() = default;

void RoundInfoView::init() {
    GameView::init();
    // The base makes the container untouchable; the toggle's, summary's and mission panels' buttons need touches.
    setTouchable(true);
}

// Fetches a panel of the requested interface type from the UI factory and, unless told otherwise,
// adds its canvas to this view. The caller keeps the returned pointer, because `hideAll` and
// `dispose` reach the panels through the members.
template <typename T>
std::shared_ptr<T> RoundInfoView::panel(bool addToContainer) {
    auto component = uiFactory->get<T>();
    if (addToContainer) addChild(component->canvasPtr());
    return component;
}

void RoundInfoView::initView() {
    GameView::initView();
    // The game layer lays nothing out, so the panels' layer takes the stage's size itself.
    container().canvas().setSizeToStage(true);
    // The order of these calls is also the order in which the panels become children of the
    // container, with the overlay first.
    overlayUI_ = panel<IOverlayUI>();
    scoreGridUI_ = panel<IScoreGridUI>();
    // Second link of the end-of-round chain: when the grid's timed showing ends, the summary takes
    // its place. The handler reads `summaryUI_` through `this` when it runs, so it may be
    // registered before that panel is made below.
    scoreGridUI_->addMessageListener(ScoreGridUIMessage::SHOW_TIMER_COMPLETE, [this](IMessage&) {
        summaryUI_->show();
        scoreGridUI_->hide();
    });
    summaryUI_ = panel<ISummaryUI>();
    summaryUI_->addMessageListener(SummaryUIMessage::DOUBLE_REWARD,
                                   [this](IMessage&) { notify(RoundInfoViewMessage::DOUBLE_REWARD); });
    // The banner puts itself on the pop-up layer.
    winnerUI_ = panel<IWinnerUI>(false);
    winnerUI_->addMessageListener(WinnerUIMessage::SHOW_TIMER_COMPLETE, this,
                                  &RoundInfoView::winnerUIShowTimerComplete);
    timerUI_ = panel<ITimerUI>();
    toggleUI_ = panel<IGridAndSummaryToggleUI>();
    // Grid and summary exclude each other, so both toggle handlers show one and hide the other.
    toggleUI_->addMessageListener(GridAndSummaryToggleUIMessage::SHOW_GRID, [this](IMessage&) {
        scoreGridUI_->show();
        summaryUI_->hide();
    });
    toggleUI_->addMessageListener(GridAndSummaryToggleUIMessage::SHOW_SUMMARY, [this](IMessage&) {
        summaryUI_->show();
        scoreGridUI_->hide();
    });
    warmUp_ = panel<IWarmUpUI>();
    subRoundInfoUI_ = panel<ISubRoundInfoUI>();
    zeroZoneUI_ = panel<IZeroZoneUI>();
    missionInfoUI_ = panel<IMissionInfoUI>();
    missionInfoUI_->addMessageListener(MissionInfoUIMessage::REPLAY_CLICKED,
                                       [this](IMessage&) { notify(RoundInfoViewMessage::REPLAY_MISSION); });
    missionInfoUI_->addMessageListener(MissionInfoUIMessage::UPGRADE_CLICKED,
                                       [this](IMessage&) { notify(RoundInfoViewMessage::OPEN_CAREER); });
    missionInfoUI_->addMessageListener(MissionInfoUIMessage::NEXT_CLICKED,
                                       [this](IMessage&) { notify(RoundInfoViewMessage::PLAY_NEXT_MISSION); });
    missionInfoUI_->addMessageListener(MissionInfoUIMessage::EXIT_CLICKED,
                                       [this](IMessage&) { notify(RoundInfoViewMessage::EXIT); });
    missionSpecialRewardUI_ = panel<IMissionSpecialRewardUI>();
    missionSpecialRewardUI_->addMessageListener(MissionSpecialRewardUIMessage::SKIP_CLICKED, [this](IMessage&) {
        missionSpecialRewardUI_->hide();
        missionInfoUI_->showComplete(false);
    });
    missionSpecialRewardUI_->addMessageListener(MissionSpecialRewardUIMessage::MY_CLICKED, [this](IMessage&) {
        // The mapping data object is reused between sends, so it is emptied first; otherwise a
        // `stateData` left from an earlier send would travel with a lobby screen that takes none.
        clearMappingData();
        mappingData[InGameViewMessageKey::CHANGE_MOD_TO_CAREER] = true;
        if (const LobbyState* state = missionSpecialRewardUI_->lobbyState())
            mappingData[InGameViewMessageKey::LOBBY_STATE] = std::string(state->name());
        if (!missionSpecialRewardUI_->stateData().is_null())
            mappingData[InGameViewMessageKey::STATE_DATA] = missionSpecialRewardUI_->stateData();
        notify(RoundInfoViewMessage::OPEN_MY_ITEMS, mappingData);
    });
    // Set only once all panels exist, since `hideAll` and `onContextViewContainerShown` take it as
    // leave to dereference each of them.
    panelsMade_ = true;

    addMessageListener(InGameUIViewMessage::ROUND_INFO_CLICKED, this, &RoundInfoView::showOrHideScore);
    addMessageListener(InGameUIViewMessage::SUB_ROUND_TIMER_EXPIRED, [this](IMessage&) { zeroZoneUI_->show(); });
    // Any of these changes can alter a row of the grid. The refresh is not forced, so while the
    // grid is hidden these messages cost no grid update.
    for (const MessageType* type :
         {&ConditionModelMessage::IS_DEAD_CHANGED, &IdentityModelMessage::TEAM_CHANGED,
          &StatsModelMessage::FRAGS_CHANGED, &StatsModelMessage::DEATHS_CHANGED, &ConditionModelMessage::LEVEL_CHANGED})
        addMessageListener(*type, [this](IMessage&) { updateScoreData(); });
    addMessageListener(WorldRoomModelMessage::USER_REMOVED, this, &RoundInfoView::updateContestUserCount);
    addMessageListener(WorldRoomModelMessage::PLAYER_REMOVED, this, &RoundInfoView::updateContestUserCount);
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &RoundInfoView::checkRoundState);
    addMessageListener(RoundModelMessage::NEXT_ROUND_START_DELAY_CHANGED, this, &RoundInfoView::setNextRoundStartDelay);
    addMessageListener(SubRoundModelMessage::STATE_CHANGED, this, &RoundInfoView::subRoundStateChanged);
    // The network monitor lives in the main context, whose messages never reach this context's views.
    if (networkMonitorModel) {
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                &RoundInfoView::netStatusChanged);
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                &RoundInfoView::netStatusChanged);
    }
    // The listeners report only later changes, so the mission panel is given the current network
    // state once by hand.
    netStatusChanged();
}

void RoundInfoView::onContextViewContainerShown() {
    GameView::onContextViewContainerShown();
    // The round may already be in some state when the container appears, with no further state
    // message to come, so the panels are brought in line with it here. Before `initView` has made
    // them there is nothing to update.
    if (panelsMade_) checkRoundState();
}

// Maps the round state to panels. FINISHED opens the result, and any other state clears
// everything, after which WARM_UP alone puts a panel back up.
void RoundInfoView::checkRoundState() {
    const RoundState* state = roundModel->currentState();
    if (state == &RoundState::FINISHED) {
        scoreGridUI_->hide();
        summaryUI_->hide();
        // A mission has no winner banner, overlay or countdown, so it leaves before those are
        // shown and sends SCORE_SHOWN without WINNER_SHOWN.
        if (worldRoomModel->gameType() == &GameType::MISSION) {
            missionEnd();
            notify(RoundInfoViewMessage::SCORE_SHOWN);
            return;
        }
        // Runs before the timer panel is shown, so that the panel already holds the new delay when
        // it appears.
        setNextRoundStartDelay();
        // The countdown is pointless when the player is about to be sent back to the lobby, and in
        // a contest the delay goes to the warm-up panel instead.
        if (!worldRoomModel->isContest() && !appModel->returnPlayerToLobbyOnRoundComplete()) timerUI_->show();
        overlayUI_->show();
        winnerUI_->show();
        notify(RoundInfoViewMessage::SCORE_SHOWN);
        notify(RoundInfoViewMessage::WINNER_SHOWN);
        return;
    }
    notify(RoundInfoViewMessage::SCORE_HIDDEN);
    hideAll();
    if (state == &RoundState::WARM_UP) {
        warmUp_->show();
        updateContestUserCount();
    }
}

// Picks the closing panel of a mission. No completion data or zero stars counts as a loss and
// shows the plain result; a win shows either the special reward or the result with its reward
// tier.
void RoundInfoView::missionEnd() {
    const WorldRoomModel& room = *worldRoomModel;
    const auto& complete = room.missionCompleteData();
    if (!complete || complete->stars() <= 0) {
        missionInfoUI_->showComplete(false);
        return;
    }
    const ProfileModel* profile = userModel->currentProfileImmutable();
    const int mapId = room.mapSpec() ? room.mapSpec()->id() : 0;
    const ProfileMissionModel* mission = profile ? profile->getMissionByIdImmutable(mapId) : nullptr;
    const MissionRewardVo* tier = mission ? mission->receivedRewardSpec() : nullptr;
    // A won mission the profile holds no record or tier of still gets its result, with no rewards to read.
    if (!tier) {
        missionInfoUI_->showComplete(false);
        return;
    }
    // The won item joins the inventory only after this check: a prize the player does not own yet is new and is
    // announced; one already owned is paid out as money in the result.
    const ProfileBusinessDataItemModel* item = grantedProfileItem(*profile, *mission);
    // A rented item is not announced and falls through to the ordinary result. When the special
    // reward is shown, the result follows only after its skip button is clicked.
    if (item && !item->isRented()) {
        missionSpecialRewardUI_->show();
        return;
    }
    missionInfoUI_->showComplete(tier->isItem());
}

// Restarts the countdown from the model's value. With a delay of zero or less no timer is started,
// but the value is still passed to the panel.
void RoundInfoView::setNextRoundStartDelay() {
    delay_ = roundModel->nextRoundStartDelaySec();
    // The timer entry is registered under `this`, the same identity that `onDelayTimer` and
    // `dispose` use to remove it.
    if (delay_ > 0) Timer::global().add(this, [this] { onDelayTimer(); });
    updateNextRoundStartDelay();
}

void RoundInfoView::updateNextRoundStartDelay() {
    if (worldRoomModel->isContest())
        warmUp_->setRoundStartDelay(delay_);
    else
        timerUI_->setNextRoundDelay(delay_);
}

// One tick of the countdown. Starting from 3, the panel has already been given 3, then gets 2 and
// 1; the third tick reaches 0, removes the timer and returns without updating the panel.
void RoundInfoView::onDelayTimer() {
    --delay_;
    if (delay_ <= 0) {
        Timer::global().remove(this);
        return;
    }
    updateNextRoundStartDelay();
}

// Refreshes the grid only if it is visible or `force` is set, which callers use to fill it before
// showing it. Once the round is FINISHED the grid is left as it is, even with `force`, so late
// changes to the users do not alter the rows. The warm-up user count is updated in every case.
void RoundInfoView::updateScoreData(bool force) {
    if (roundModel->currentState() != &RoundState::FINISHED && (scoreGridUI_->isShown() || force))
        scoreGridUI_->update();
    updateContestUserCount();
}

void RoundInfoView::updateContestUserCount() {
    if (warmUp_->isShown()) warmUp_->setUserCount(worldRoomModel->userCount(), worldRoomModel->maxUserCount());
}

// Toggles the score view on the HUD's button. In a mission the pause form of the mission panel
// stands in for the grid; both branches send the same pair of messages, so the HUD need not know
// which panel is up.
void RoundInfoView::showOrHideScore() {
    const MessageType* message = nullptr;
    if (worldRoomModel->gameType() != &GameType::MISSION) {
        if (!scoreGridUI_->isShown()) {
            // Updates were skipped while the grid was hidden, so its rows may be stale and are
            // refreshed before it is shown.
            updateScoreData(true);
            scoreGridUI_->show();
            message = &RoundInfoViewMessage::SCORE_SHOWN;
        } else {
            scoreGridUI_->hide();
            message = &RoundInfoViewMessage::SCORE_HIDDEN;
        }
    } else if (!missionInfoUI_->isShown()) {
        missionInfoUI_->showPause();
        message = &RoundInfoViewMessage::SCORE_SHOWN;
    } else {
        missionInfoUI_->hide();
        message = &RoundInfoViewMessage::SCORE_HIDDEN;
    }
    notify(*message);
}

// First link of the end-of-round chain. SCORE_SHOWN is not sent again here, because
// `checkRoundState` sent it when the round finished.
void RoundInfoView::winnerUIShowTimerComplete() {
    winnerUI_->hide();
    notify(RoundInfoViewMessage::WINNER_HIDDEN);
    updateScoreData(true);
    scoreGridUI_->showAndAutoHide();
    toggleUI_->showWithDelay();
}

void RoundInfoView::subRoundStateChanged() {
    hideAll();
    const RoundState* state = subRoundModel->currentState();
    const WorldRoomModel& room = *worldRoomModel;
    if (state == &RoundState::STARTED) {
        subRoundInfoUI_->roundStarted(room.subRoundNumber());
    } else if (state == &RoundState::FINISHED) {
        // `hideAll` has just hidden the grid, so the refresh must be forced. If the whole round
        // then becomes FINISHED, updates stop and these are the rows the player sees at the end.
        updateScoreData(true);
        // The last sub-round gets no notice of its own, as the round result follows. In the others
        // a missing winner is passed on as `Team::NOT_SPECIFIED`, since the panel takes a
        // reference and not a pointer.
        if (!room.lastSubRound()) {
            const Team* winner = room.subRoundModelImmutable().winnerTeam();
            subRoundInfoUI_->roundFinished(room.subRoundNumber(), winner ? *winner : Team::NOT_SPECIFIED);
        }
    }
}

void RoundInfoView::netStatusChanged() {
    // Having no network monitor counts as being offline.
    missionInfoUI_->appOnline(networkMonitorModel && networkMonitorModel->online());
}

void RoundInfoView::hideAll() {
    // `clear` can come before `initView` or after `dispose`, when there are no usable panels.
    if (!panelsMade_) return;
    scoreGridUI_->hide();
    toggleUI_->hide();
    summaryUI_->hide();
    timerUI_->hide();
    overlayUI_->hide();
    warmUp_->hide();
    subRoundInfoUI_->hide();
    zeroZoneUI_->hide();
    missionInfoUI_->hide();
    missionSpecialRewardUI_->hide();
    winnerUI_->hide();
    // Sent whether or not the banner was up, so listeners must accept WINNER_HIDDEN without a
    // preceding WINNER_SHOWN.
    notify(RoundInfoViewMessage::WINNER_HIDDEN);
}

void RoundInfoView::clear() {
    GameView::clear();
    hideAll();
}

void RoundInfoView::dispose() {
    // The global timer and the network monitor hold callbacks into this object and are not owned
    // by it, so both are released before anything is torn down.
    Timer::global().remove(this);
    if (networkMonitorModel) {
        networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                   &RoundInfoView::netStatusChanged);
        networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                   &RoundInfoView::netStatusChanged);
    }
    // Must precede the reset of `panelsMade_`, which would turn it into a no-op, and the disposal
    // loop, after which the panels can no longer be used.
    hideAll();
    panelsMade_ = false;
    // The pointers are empty if `initView` never ran, and a panel may already have been disposed
    // elsewhere, hence both checks.
    for (const auto& component : std::initializer_list<std::shared_ptr<AbstractUIComponent>>{
             overlayUI_, scoreGridUI_, summaryUI_, winnerUI_, timerUI_, toggleUI_, warmUp_, subRoundInfoUI_,
             zeroZoneUI_, missionInfoUI_, missionSpecialRewardUI_})
        if (component && !component->isDisposed()) component->dispose();
    GameView::dispose();
}

} // namespace mrv
