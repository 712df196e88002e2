#pragma once
// The view of the game layer that owns the panels telling the state of the round: the dimming overlay, the
// score grid, the summary, the winner banner, the next-round countdown, the grid and summary toggle, the
// warm-up, sub-round and zero-zone banners, and the mission result and new-item overlays. It decides from the
// round and sub-round states, the game type and the mission's result what is up, chains the end of a round
// (winner, grid, summary, toggle), tells the HUD when panels come and go, and turns the panels' buttons into
// `RoundInfoViewMessage` values for the game context.

#include "game/views/GameView.hpp"

#include <memory>

namespace mrv {

class AppModel;
class GridAndSummaryToggleUI;
class MissionInfoUI;
class MissionSpecialRewardUI;
class NetworkMonitorModel;
class OverlayUI;
class RoundModel;
class ScoreGridUI;
class SubRoundInfoUI;
class SubRoundModel;
class SummaryUI;
class TimerUI;
class UserModel;
class WarmUpUI;
class WinnerUI;
class WorldRoomModel;
class ZeroZoneUI;

class RoundInfoView final : public GameView {
public:
    RoundInfoView();
    ~RoundInfoView() override;
    void init() override;
    void dispose() override;

    /// The seconds the next-round countdown shows.
    int delay() const { return delay_; }
    OverlayUI& overlayUI() const { return *overlayUI_; }
    ScoreGridUI& scoreGridUI() const { return *scoreGridUI_; }
    SummaryUI& summaryUI() const { return *summaryUI_; }
    WinnerUI& winnerUI() const { return *winnerUI_; }
    TimerUI& timerUI() const { return *timerUI_; }
    GridAndSummaryToggleUI& gridAndSummaryToggleUI() const { return *toggleUI_; }
    WarmUpUI& warmUpUI() const { return *warmUp_; }
    SubRoundInfoUI& subRoundInfoUI() const { return *subRoundInfoUI_; }
    ZeroZoneUI& zeroZoneUI() const { return *zeroZoneUI_; }
    MissionInfoUI& missionInfoUI() const { return *missionInfoUI_; }
    MissionSpecialRewardUI& missionSpecialRewardUI() const { return *missionSpecialRewardUI_; }

protected:
    void initView() override;
    void onContextViewContainerShown() override;
    void clear() override;

private:
    template <typename T>
    std::shared_ptr<T> panel(bool addToContainer = true);
    void checkRoundState();
    void missionEnd();
    void setNextRoundStartDelay();
    void updateNextRoundStartDelay();
    void onDelayTimer();
    void updateScoreData(bool force = false);
    void updateContestUserCount();
    void showOrHideScore();
    void winnerUIShowTimerComplete();
    void subRoundStateChanged();
    void netStatusChanged();
    void hideAll();

    Autowired<const NetworkMonitorModel> networkMonitorModel{this, orElse()};
    Autowired<const AppModel> appModel{this};
    Autowired<const UserModel> userModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this};
    Autowired<const RoundModel> roundModel{this};
    Autowired<const SubRoundModel> subRoundModel{this};

    std::shared_ptr<OverlayUI> overlayUI_;
    std::shared_ptr<ScoreGridUI> scoreGridUI_;
    std::shared_ptr<SummaryUI> summaryUI_;
    std::shared_ptr<WinnerUI> winnerUI_;
    std::shared_ptr<TimerUI> timerUI_;
    std::shared_ptr<GridAndSummaryToggleUI> toggleUI_;
    std::shared_ptr<WarmUpUI> warmUp_;
    std::shared_ptr<SubRoundInfoUI> subRoundInfoUI_;
    std::shared_ptr<ZeroZoneUI> zeroZoneUI_;
    std::shared_ptr<MissionInfoUI> missionInfoUI_;
    std::shared_ptr<MissionSpecialRewardUI> missionSpecialRewardUI_;
    int delay_ = 0;
    bool panelsMade_ = false;
};

using IRoundInfoView = RoundInfoView;

} // namespace mrv
