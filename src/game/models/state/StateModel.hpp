#pragma once
// Which state the player sees, with a history for back steps: one instance follows the app's top-level states
// (lobby, game, preloader), another the lobby screens. The fade views follow them.

#include "core/mvc/model/Model.hpp"
#include "game/models/state/States.hpp"

#include <vector>

namespace mrv {

struct StateModelMessage {
    static constexpr MessageType STATE_CHANGED{"STATE_CHANGED"};
};

class StateModel final : public AbstractModel {
public:
    const AbstractState* currentState() const { return current_; }
    const Value& stateData() const { return data_; }
    /// The entry before the last one, or null without a previous state.
    const AbstractState* prevState() const { return hasPrevState() ? history_[history_.size() - 2] : nullptr; }
    bool hasPrevState() const { return history_.size() > 1; }
    const std::vector<const AbstractState*>& history() const { return history_; }

    /// Makes the state current with its data and records it; nothing happens when it is current already.
    StateModel& setCurrentState(const AbstractState& state, Value data = {});
    /// Steps back one entry; without a previous state it does nothing.
    StateModel& setPrevState();
    StateModel& clearHistory(const AbstractState* firstState = nullptr);
    /// Keeps the entries up to the first occurrence of `state`; without one the history becomes empty.
    StateModel& clearHistoryAfterState(const AbstractState& state);
    StateModel& addStateToHistory(const AbstractState& state);

private:
    const AbstractState* current_ = nullptr;
    Value data_;
    std::vector<const AbstractState*> history_;
};

using IStateModel = StateModel;
using IStateModelImmutable = const StateModel;

} // namespace mrv
