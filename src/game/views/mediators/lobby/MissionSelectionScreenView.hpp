#pragma once
// The mediator of the mission selection screen. A tapped card is reported at once (for its click) and leads to
// the start of that mission; the lobby table refuses a locked one with an alert. The screen's lists depend only on
// its own show, on the network state and on the language, so the player-data, money and mode refreshes of the base
// do nothing here.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class MissionInfoPopupUI;

class MissionSelectionScreenUI;

struct MissionSelectionViewMessage {
    static constexpr MessageType PLAY_CLICKED{"PLAY_CLICKED"};
    static constexpr MessageType MISSION_SELECTED{"MISSION_SELECTED"};
};

class MissionSelectionScreenView final : public AbstractLobbyStateView {
public:
    void dispose() override;
    MissionSelectionScreenUI& screen() const;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
    void personalDataUpdated() override {}
    void selectedModChanged() override {}
    void moneyChanged() override {}

private:
    void missionSelected();
    /// The popup's start button: the popup goes, the mission starts.
    void popupStartClicked();
    /// The player asked to start the selected mission.
    void startMission();

    std::shared_ptr<MissionInfoPopupUI> popup_;
};

using IMissionSelectionScreenView = MissionSelectionScreenView;

} // namespace mrv
