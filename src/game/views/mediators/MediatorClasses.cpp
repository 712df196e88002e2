#include "game/views/mediators/MediatorClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/views/mediators/debug/PhysDebugView.hpp"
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
    constexpr std::string_view p = "com.tarvo.mrv.views.ui.roundInfo.";
    auto both = [&](auto tag, std::string_view folder, std::string_view simple) {
        using T = typename decltype(tag)::type;
        const std::string base = std::string(p) + std::string(folder);
        r.add<T>(base + "I" + std::string(simple));
        r.add<T>(base + std::string(simple));
    };
    both(std::type_identity<OverlayUI>{}, "overlay.", "OverlayUI");
    both(std::type_identity<ScoreGridUI>{}, "scoreGrid.", "ScoreGridUI");
    both(std::type_identity<SummaryUI>{}, "summary.", "SummaryUI");
    both(std::type_identity<WinnerUI>{}, "winner.", "WinnerUI");
    both(std::type_identity<TimerUI>{}, "timer.", "TimerUI");
    both(std::type_identity<GridAndSummaryToggleUI>{}, "toggle.", "GridAndSummaryToggleUI");
    both(std::type_identity<WarmUpUI>{}, "warmUp.", "WarmUpUI");
    both(std::type_identity<SubRoundInfoUI>{}, "subRound.", "SubRoundInfoUI");
    both(std::type_identity<ZeroZoneUI>{}, "zeroZone.", "ZeroZoneUI");
    both(std::type_identity<MissionInfoUI>{}, "missionComplete.", "MissionInfoUI");
    both(std::type_identity<MissionSpecialRewardUI>{}, "missionSpecialReward.", "MissionSpecialRewardUI");
}

void registerMediatorClasses(ClassRegistry& r) {
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.IPhysDebugView");
    r.add<PhysDebugView>("com.tarvo.mrv.views.mediators.debug.PhysDebugView");
    registerRoundInfoClasses(r);
}

} // namespace mrv
