/*
 * Answers each question afresh from the injected models and keeps nothing between calls. The ads
 * model is optional and the selected mode may be null; in both cases the guards that need them
 * refuse. The forced-update guard also acts: it runs a command whenever it allows.
 */
#include "game/commands/guards/AppGuards.hpp"

#include "devkit/ads/AdsModel.hpp"
#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "game/commands/lobby/LobbyAlertCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

bool AppIsMobileGuards::allows() const { return PlatformUtils::isMobile(); }

bool IsShowingInterAdGuards::allows() const { return adsModel && adsModel->isShowingInterstitial(); }

bool IsShowingVideoAdGuards::allows() const { return adsModel && adsModel->isShowingVideo(); }

bool AdsEnabledGuards::allows() const {
    if (adsModel) return true;
    logcmd("AdsEnabledGuards", "Ads are disabled.");
    return false;
}

// Allowing means that the limit is reached: 0 videos available gives true, 3 gives false.
bool RewardedVideoLimitReachedGuards::allows() const {
    const int available = videoLimitModel->videoCountAvailable();
    if (available == 0) logcmd("RewardedVideoLimitReachedGuards", "Video limit reached.");
    logcmd("RewardedVideoLimitReachedGuards", "Video count available: {}", available);
    logcmd("RewardedVideoLimitReachedGuards", "Seconds until next video: {}",
           videoLimitModel->secondsUntilNextVideoAvailable());
    return available == 0;
}

// Here true is the blocking answer. Each evaluation while the update is forced runs the command
// again, so the guard should be asked once per request.
bool AppMustBeUpdatedGuards::allows() const {
    if (!appModel->forceUpdate()) return false;
    commandMapper->execute<UpdateGameCommand>();
    return true;
}

// Not the plain opposite of the online guard: without a selected mode both refuse.
bool IsOfflineSelectedGameModGuards::allows() const {
    const Mod* mod = appModel->selectedMod();
    return mod && !mod->isOnline();
}

bool IsOnlineSelectedGameModGuards::allows() const {
    const Mod* mod = appModel->selectedMod();
    return mod && mod->isOnline();
}

// The network is asked only once the switch to the career has been requested.
bool ChangeModToCareerGuards::allows() const { return appModel->changeModToCareer() && networkMonitor->online(); }

bool CanReceiveAccountIdFromExternalServiceGuards::allows() const {
    return PlatformUtils::isMobile() && gameServices->enabled();
}

// Compares addresses, so the current state must be the very LobbyState object; an equal copy would
// not match, and a null state matches none.
bool AbstractLobbyStateGuards::currentIs(const AbstractState& state) const {
    return stateModel->currentState() == &state;
}

bool CurrentLobbyStateIsProfileGuards::allows() const { return currentIs(LobbyState::PROFILE); }

bool CurrentLobbyStateIsPlayGuards::allows() const { return currentIs(LobbyState::PLAY); }

bool CurrentLobbyStateIsMissionSelectionGuards::allows() const { return currentIs(LobbyState::MISSION_SELECTION); }

bool CurrentLobbyStateIsContestGuards::allows() const { return currentIs(LobbyState::CONTEST); }

bool CurrentLobbyStateIsClothesGuards::allows() const { return currentIs(LobbyState::CLOTHES); }

bool PrevLobbyStateIsPlayGuards::allows() const { return stateModel->prevState() == &LobbyState::PLAY; }

} // namespace mrv
