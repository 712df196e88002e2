#include "game/views/mediators/MediatorClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/views/mediators/debug/PhysDebugView.hpp"
#include "game/views/mediators/inGameUI/InGameUIView.hpp"
#include "game/views/mediators/inGameUI/RoundInfoView.hpp"
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"
#include "game/views/ui/roundInfo/missionComplete/MissionInfoUI.hpp"
#include "game/views/ui/roundInfo/missionSpecialReward/MissionSpecialRewardUI.hpp"
#include "game/views/ui/roundInfo/scoreGrid/ScoreGridUI.hpp"
#include "game/views/ui/roundInfo/summary/SummaryUI.hpp"
#include "game/views/ui/roundInfo/toggle/GridAndSummaryToggleUI.hpp"
#include "game/views/ui/roundInfo/winner/WinnerUI.hpp"

namespace mrv {

void registerRoundInfoClasses(ClassRegistry& r) {
    r.add<RoundInfoView>("com.tarvo.mrv.views.mediators.scoreGrid.IRoundInfoView");
    r.add<RoundInfoView>("com.tarvo.mrv.views.mediators.scoreGrid.RoundInfoView");
    r.add<OverlayUI>("com.tarvo.mrv.views.ui.roundInfo.overlay.IOverlayUI");
    r.add<OverlayUI>("com.tarvo.mrv.views.ui.roundInfo.overlay.OverlayUI");
    r.add<ScoreGridUI>("com.tarvo.mrv.views.ui.roundInfo.scoreGrid.IScoreGridUI");
    r.add<ScoreGridUI>("com.tarvo.mrv.views.ui.roundInfo.scoreGrid.ScoreGridUI");
    r.add<SummaryUI>("com.tarvo.mrv.views.ui.roundInfo.summary.ISummaryUI");
    r.add<SummaryUI>("com.tarvo.mrv.views.ui.roundInfo.summary.SummaryUI");
    r.add<WinnerUI>("com.tarvo.mrv.views.ui.roundInfo.winner.IWinnerUI");
    r.add<WinnerUI>("com.tarvo.mrv.views.ui.roundInfo.winner.WinnerUI");
    r.add<TimerUI>("com.tarvo.mrv.views.ui.roundInfo.timer.ITimerUI");
    r.add<TimerUI>("com.tarvo.mrv.views.ui.roundInfo.timer.TimerUI");
    r.add<GridAndSummaryToggleUI>("com.tarvo.mrv.views.ui.roundInfo.toggle.IGridAndSummaryToggleUI");
    r.add<GridAndSummaryToggleUI>("com.tarvo.mrv.views.ui.roundInfo.toggle.GridAndSummaryToggleUI");
    r.add<WarmUpUI>("com.tarvo.mrv.views.ui.roundInfo.warmUp.IWarmUpUI");
    r.add<WarmUpUI>("com.tarvo.mrv.views.ui.roundInfo.warmUp.WarmUpUI");
    r.add<SubRoundInfoUI>("com.tarvo.mrv.views.ui.roundInfo.subRound.ISubRoundInfoUI");
    r.add<SubRoundInfoUI>("com.tarvo.mrv.views.ui.roundInfo.subRound.SubRoundInfoUI");
    r.add<ZeroZoneUI>("com.tarvo.mrv.views.ui.roundInfo.zeroZone.IZeroZoneUI");
    r.add<ZeroZoneUI>("com.tarvo.mrv.views.ui.roundInfo.zeroZone.ZeroZoneUI");
    r.add<MissionInfoUI>("com.tarvo.mrv.views.ui.roundInfo.missionComplete.IMissionInfoUI");
    r.add<MissionInfoUI>("com.tarvo.mrv.views.ui.roundInfo.missionComplete.MissionInfoUI");
    r.add<MissionSpecialRewardUI>("com.tarvo.mrv.views.ui.roundInfo.missionSpecialReward.IMissionSpecialRewardUI");
    r.add<MissionSpecialRewardUI>("com.tarvo.mrv.views.ui.roundInfo.missionSpecialReward.MissionSpecialRewardUI");
}

void registerMediatorClasses(ClassRegistry& r) {
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.IPhysDebugView");
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.PhysDebugView");
    registerRoundInfoClasses(r);
    r.add<InGameUIView>("com.tarvo.mrv.views.mediators.inGameUI.IInGameUIView");
    r.add<InGameUIView>("com.tarvo.mrv.views.mediators.inGameUI.InGameUIView");
}

} // namespace mrv
