#pragma once
// Conditions on the app's own state: the platform, the lock, activity, adverts, the debug switch, the lobby's
// screens and the requests the app model holds for after the map. Guards only read; the ads guards also write a
// line to the command log.

#include "game/commands/guards/AbstractAlertGuards.hpp"
#include "game/models/app/AppModel.hpp"

namespace mrv {

class AdsModel;
class GameServicesModel;
class NetworkMonitorModel;
class StateModel;
class VideoLimitModel;
class AbstractState;

/// The platform is a phone.
class AppIsMobileGuards final : public AbstractAppGuards {
public:
    bool allows() const override;
};

/// The app is locked while a request is pending; player actions carry it as a guard that must refuse.
class AppIsLockedGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->locked(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// No rewarded video is left; the command log tells the count and the wait either way.
class RewardedVideoLimitReachedGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<VideoLimitModel> videoLimitModel{this};
};

/// The app must be updated first: the update alert opens and the app is unlocked.
class AppMustBeUpdatedGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

/// The app is in the foreground.
class AppActiveGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->appActive(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// An ads service is present and shows an interstitial.
class IsShowingInterAdGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<AdsModel> adsModel{this, orElse()};
};

/// An ads service is present and shows a video.
class IsShowingVideoAdGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<AdsModel> adsModel{this, orElse()};
};

/// An ads service is present; otherwise the command log says so.
class AdsEnabledGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<AdsModel> adsModel{this, orElse()};
};

class IsDebugModeGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->isDebugMode(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// The play screen's choice asks to join or create a room at once.
class IsFastStartGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return *fastStart; }

private:
    Autowired<bool> fastStart{this, "fastStart", orElse(false)};
};

/// A mode is selected and it is answered in process (practice, missions).
class IsOfflineSelectedGameModGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<IAppModel> appModel{this};
};

/// A mode is selected and it is played online (arena, career).
class IsOnlineSelectedGameModGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<IAppModel> appModel{this};
};

/// The app asks to switch to the career after the map, and the device is online.
class ChangeModToCareerGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<NetworkMonitorModel> networkMonitor{this};
};

/// A next mission is waiting to be started.
class PlayNextMissionGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->nextMissionId() != 0; }

private:
    Autowired<IAppModel> appModel{this};
};

class IsCreatingContestGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->isCreatingContest(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// The guided tour is enabled.
class WizardEnabledGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->wizardEnabled(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// The account id can come from the phone's game services.
class CanReceiveAccountIdFromExternalServiceGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<GameServicesModel> gameServices{this};
};

/// Base of the guards on the lobby's screen history (the lobby's own state model).
class AbstractLobbyStateGuards : public AbstractAppGuards {
protected:
    bool currentIs(const AbstractState& state) const;
    Autowired<StateModel> stateModel{this};
};

class CurrentLobbyStateIsProfileGuards final : public AbstractLobbyStateGuards {
public:
    bool allows() const override;
};

class CurrentLobbyStateIsPlayGuards final : public AbstractLobbyStateGuards {
public:
    bool allows() const override;
};

class CurrentLobbyStateIsMissionSelectionGuards final : public AbstractLobbyStateGuards {
public:
    bool allows() const override;
};

class CurrentLobbyStateIsContestGuards final : public AbstractLobbyStateGuards {
public:
    bool allows() const override;
};

class CurrentLobbyStateIsClothesGuards final : public AbstractLobbyStateGuards {
public:
    bool allows() const override;
};

/// The screen before the current one is the play screen; none with fewer than two screens in the history.
class PrevLobbyStateIsPlayGuards final : public AbstractLobbyStateGuards {
public:
    bool allows() const override;
};

} // namespace mrv
