#pragma once
// The mediator of the stake currency screen. A currency touch becomes the lobby message that selects it (only
// while a contest is being created); every selection of a currency opens the stake confirmation, whose answer
// asks for the contest with the stake in that currency.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class ConfirmContestPopupUI;

class CurrencyScreenUI;

struct ContestCurrencyScreenViewMessage {
    static constexpr MessageType SILVER_CLICKED{"SILVER_CLICKED"};
    static constexpr MessageType GOLD_CLICKED{"GOLD_CLICKED"};
    static constexpr MessageType CREATE_CONTEST{"CREATE_CONTEST"};
    static constexpr MessageType CONFIRM_CONTEST_POPUP{"CONFIRM_CONTEST_POPUP"};
};

class ContestCurrencyScreenView final : public AbstractLobbyStateView {
public:
    void dispose() override;
    CurrencyScreenUI& screen() const;
    /// The player confirmed a stake: one of the two is 0.
    void createContest(int stakeSilver, int stakeGold);

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;

private:
    void currencyUpdated();

    std::shared_ptr<ConfirmContestPopupUI> popup_;
};

using IContestCurrencyScreenView = ContestCurrencyScreenView;

} // namespace mrv
