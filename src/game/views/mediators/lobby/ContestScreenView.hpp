#pragma once
// The mediator of the contest list. Each showing asks for the list again; every list that arrives rebuilds the
// cards, shown or not. A contest card leads to the join confirmation, whose answer asks to join with the room's
// stake; the create button and card start the creation of a contest.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class ConfirmContestPopupUI;
class ContestScreenUI;
class LobbyRoomListModel;
struct ContestRoom;
class ConfirmContestPopupUI;

struct ContestScreenViewMessage {
    static constexpr MessageType IS_SHOWN{"IS_SHOWN"};
    static constexpr MessageType REFRESH_CLICKED{"REFRESH_CLICKED"};
    static constexpr MessageType CREATE_CLICKED{"CREATE_CLICKED"};
    static constexpr MessageType JOIN_CLICKED{"JOIN_CLICKED"};
    static constexpr MessageType HELP_CLICKED{"HELP_CLICKED"};
    static constexpr MessageType CONFIRM_CONTEST_POPUP{"CONFIRM_CONTEST_POPUP"};
};

/// The join request's named values for a contest: its id, type and stake.
Json contestJoinData(const ContestRoom& room);

class ContestScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    void dispose() override;
    ContestScreenUI& screen() const;
    ConfirmContestPopupUI& popup() const { return *popup_; }
    /// The player confirmed joining the contest touched last.
    void confirmJoin();

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;

private:
    void listPopulated();
    void joinClicked();

    Autowired<const LobbyRoomListModel> roomListModel{this, orElse()};
    std::shared_ptr<ConfirmContestPopupUI> popup_;
};

using IContestScreenView = ContestScreenView;

} // namespace mrv
