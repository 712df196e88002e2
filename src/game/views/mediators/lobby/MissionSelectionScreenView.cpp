/*
 * Takes a tapped mission through its info popup to the request to start it. The tap looks up the
 * player's record of the mission and fills the popup; the popup's start button hides it and sends
 * PLAY_CLICKED. The mission is not kept between the two steps but read from the screen each time,
 * so the selection must outlast the popup.
 */
#include "game/views/mediators/lobby/MissionSelectionScreenView.hpp"

#include "game/models/profile/ProfileModel.hpp"
#include "game/views/ui/lobby/MissionSelectionScreenUI.hpp"
#include "game/views/ui/popups/MissionInfoPopupUI.hpp"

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
    popup_ = uiFactory->get<IMissionInfoPopupUI>();
    popup_->addMessageListener(MissionInfoPopupUIMessage::START_MISSION, this,
                               &MissionSelectionScreenView::popupStartClicked);
    screen().addMessageListener(MissionSelectionScreenUIMessage::MISSION_SELECTED, this,
                                &MissionSelectionScreenView::missionSelected);
}

void MissionSelectionScreenView::dispose() {
    if (popup_) {
        // The listener goes while popup_ is still set; after the reset there is nothing left to
        // remove it from.
        popup_->removeMessageListener(MissionInfoPopupUIMessage::START_MISSION, this,
                                      &MissionSelectionScreenView::popupStartClicked);
        popup_->dispose();
        popup_.reset();
    }
    AbstractLobbyStateView::dispose();
}

void MissionSelectionScreenView::missionSelected() {
    // Sent before the checks below, so a tap that opens no popup is still reported.
    notify(MissionSelectionViewMessage::MISSION_SELECTED);
    const MissionItemVo* mission = screen().selectedMissionData();
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    // A missing user model, profile or mission all end as a null record. A record that is not null
    // therefore also proves that profile can be dereferenced for setData().
    const ProfileMissionModel* record = mission && profile ? profile->getMissionByIdImmutable(mission->id()) : nullptr;
    // Without the player's record of the mission there is nothing to show, and the mission starts only from the
    // popup: the tap does nothing.
    if (!popup_ || !record) return;
    popup_->setData(*record, *profile);
    popup_->update();
    popup_->show();
}

void MissionSelectionScreenView::popupStartClicked() {
    // No null check is needed: this runs only as the popup's own listener, which dispose() removes
    // before it drops the popup.
    popup_->hide();
    startMission();
}

void MissionSelectionScreenView::startMission() {
    const MissionItemVo* mission = screen().selectedMissionData();
    if (!mission) return;
    Json& data = clearMappingData();
    data["id"] = mission->id();
    // A locked mission is not stopped here; the flag travels with the request. Locked mission 12
    // sends id 12 and unlocked false.
    data["unlocked"] = !mission->isLocked();
    notify(MissionSelectionViewMessage::PLAY_CLICKED, data);
}

} // namespace mrv
