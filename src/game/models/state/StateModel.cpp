/*
 * Keeps a current state and a history whose last entry normally is that state. Forward and back
 * steps update both and send STATE_CHANGED, while the other history methods edit only the history,
 * silently. States are held and compared by address, so each must be a single object that outlives
 * the model.
 */
#include "game/models/state/StateModel.hpp"

#include "core/common/EnumRegistry.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mrv {

const LobbyState& LobbyState::fromName(std::string_view name) {
    static const EnumRegistry<LobbyState> all{
        &MAIN_MENU,         &ACHIEVEMENTS, &CHAT,   &SETTINGS, &LEADERS, &PLAY,        &CONTEST,   &MAP_SELECTION,
        &MISSION_SELECTION, &PROFILE,      &SKILLS, &WEAPONS,  &CLOTHES, &SHOP_SILVER, &SHOP_GOLD, &CURRENCY};
    // An unknown name throws rather than giving a default screen.
    if (const LobbyState* s = all.findByName(name)) return *s;
    throw std::invalid_argument("Invalid enum name: " + std::string(name));
}

StateModel& StateModel::setCurrentState(const AbstractState& state, Value data) {
    if (current_ == &state) return *this;
    history_.push_back(&state);
    data_ = std::move(data);
    current_ = &state;
    notify(StateModelMessage::STATE_CHANGED);
    return *this;
}

StateModel& StateModel::setPrevState() {
    if (!hasPrevState()) return *this;
    // From A, B, C this drops C and makes B current.
    history_.pop_back();
    current_ = history_.back();
    notify(StateModelMessage::STATE_CHANGED);
    return *this;
}

StateModel& StateModel::clearHistory(const AbstractState* firstState) {
    history_.clear();
    if (firstState) history_.push_back(firstState);
    return *this;
}

StateModel& StateModel::clearHistoryAfterState(const AbstractState& state) {
    auto it = std::find(history_.begin(), history_.end(), &state);
    // With A, B, C, B and state B, only A, B remain.
    history_.erase(it == history_.end() ? history_.begin() : it + 1, history_.end());
    return *this;
}

StateModel& StateModel::addStateToHistory(const AbstractState& state) {
    history_.push_back(&state);
    return *this;
}

} // namespace mrv
