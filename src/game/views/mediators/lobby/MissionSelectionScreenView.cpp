#include "game/views/mediators/lobby/MissionSelectionScreenView.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/views/ui/lobby/MissionSelectionScreenUI.hpp"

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
    AbstractLobbyStateView::dispose();
}

void MissionSelectionScreenView::missionSelected() {
    notify(MissionSelectionViewMessage::MISSION_SELECTED);
    // The mission's information popup with its start button goes here once the lobby has popups; until then a
    // tap starts the mission.
    startMission();
}

void MissionSelectionScreenView::startMission() {
    const MissionItemVo* mission = screen().selectedMissionData();
    if (!mission) return;
    Json& data = clearMappingData();
    data["id"] = mission->id();
    data["unlocked"] = !mission->isLocked();
    notify(MissionSelectionViewMessage::PLAY_CLICKED, data);
}

} // namespace mrv
