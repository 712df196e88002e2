#include "game/views/mediators/lobby/MissionSelectionScreenView.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/views/ui/lobby/MissionSelectionScreenUI.hpp"
#include "game/views/ui/popups/MissionInfoPopupUI.hpp"
#include "platform/controls/Button.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> MissionSelectionScreenView::createUI() {
    return uiFactory->get<MissionSelectionScreenUI>();
}

MissionSelectionScreenUI& MissionSelectionScreenView::screen() const {
    return static_cast<MissionSelectionScreenUI&>(ui());
}

bool MissionSelectionScreenView::isOwnState(const AbstractState* state) const {
    return state == &LobbyState::MISSION_SELECTION;
}

void MissionSelectionScreenView::setUp() {
    screen().addMessageListener(MissionSelectionScreenUIMessage::MISSION_SELECTED, this,
                                &MissionSelectionScreenView::missionSelected);
    popup_ = uiFactory->get<MissionInfoPopupUI>();
    popup_->startButton().setName("missionInfoPopup.startBtn");
    popup_->addMessageListener(MissionInfoPopupUIMessage::START_MISSION, this,
                               &MissionSelectionScreenView::startMission);
    if (networkMonitorModel) {
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                &MissionSelectionScreenView::networkChanged);
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                &MissionSelectionScreenView::networkChanged);
    }
}

void MissionSelectionScreenView::dispose() {
    if (networkMonitorModel) {
        networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                   &MissionSelectionScreenView::networkChanged);
        networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                   &MissionSelectionScreenView::networkChanged);
    }
    if (popup_) {
        popup_->removeMessageListener(MissionInfoPopupUIMessage::START_MISSION, this,
                                      &MissionSelectionScreenView::startMission);
        popup_->dispose();
        popup_.reset();
    }
    AbstractLobbyStateView::dispose();
}

void MissionSelectionScreenView::missionSelected() {
    notify(MissionSelectionViewMessage::MISSION_SELECTED);
    const MissionItemVo* selected = screen().selectedMissionData();
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    const ProfileMissionModel* mission =
        selected && profile ? profile->getMissionByIdImmutable(selected->id()) : nullptr;
    if (!mission) return;
    popup_->setData(*mission, *profile);
    popup_->update();
    popup_->show();
}

void MissionSelectionScreenView::startMission() {
    if (popup_) popup_->hide();
    const MissionItemVo* mission = screen().selectedMissionData();
    if (!mission) return;
    Json& data = clearMappingData();
    data["id"] = mission->id();
    data["unlocked"] = !mission->isLocked();
    notify(MissionSelectionViewMessage::PLAY_CLICKED, data);
}

} // namespace mrv
