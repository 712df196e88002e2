/*
 * Turns a tracked finger's offset into input actions and builds the rule tables that decide which.
 * A view calls the evaluator with its table and the current offset, and each matching rule hands
 * its action to the callback, so one position can start several actions. Between evaluations the
 * only memory is the last once-action. The setting for alternative controls edits the aim table in
 * place, so views that share the table see the change without being given a new one.
 */
#include "game/views/manipulators/ManipulatorRules.hpp"

#include "game/enums/ManipulatorAction.hpp"
#include "platform/display/InputEvents.hpp"

#include <algorithm>

namespace mrv {

// A rule matches when its four range tests hold and both flags are equal. For the climb-up rule,
// whose maximum dy is -20, an offset of -20 fails and -20.5 passes.
bool JoystickPositionToActionMappingVo::matches(double dx, double dy, double length, bool press, bool release) const {
    auto atLeast = [](double v, Bound min) { return !min || v >= *min; };
    auto below = [](double v, Bound max) { return !max || v < *max; };
    return atLeast(dx, minDeltaX_) && below(dx, maxDeltaX_) && atLeast(dy, minDeltaY_) && below(dy, maxDeltaY_) &&
           atLeast(length, minDeltaXY_) && below(length, maxDeltaXY_) && press == press_ && release == release_;
}

void JoystickRuleEvaluator::evaluate(const JoystickPositionsToActionsTable& table, double dx, double dy, double length,
                                     bool press, bool release,
                                     const std::function<void(const ManipulatorAction&)>& fire) {
    // The callback must not add or erase rules of this table, because that would invalidate the
    // iterators of this loop.
    for (const auto& rule : table) {
        if (rule->matches(dx, dy, length, press, release)) {
            if (!rule->once()) {
                // Once-actions are told apart by address, and a single slot holds the last one.
                // Dragging to dy -60 fires the jump, staying there stays silent, and a return to
                // -40 clears the slot so the next push beyond -50 jumps again.
                fire(rule->action());
            } else if (once_ != &rule->action()) {
                once_ = &rule->action();
                fire(rule->action());
            }
        }
        // A once rule re-arms only on the way back past its own threshold.
        if (rule->once() && rule->maxDeltaY() && dy > *rule->maxDeltaY()) once_ = nullptr;
    }
}

ManipulatorRuleTables ManipulatorRuleTables::build() {
    using A = ManipulatorAction;
    using R = JoystickPositionToActionMappingVo;
    constexpr unsigned left = keys::Left, up = keys::Up, right = keys::Right, down = keys::Down;
    constexpr unsigned a = keys::A, d = keys::D, e = keys::E, r = keys::R, s = keys::S, w = keys::W;
    ManipulatorRuleTables t;
    // Arrow and letter keys get rows of their own because the held keys of one row count only
    // together. Jump and climb up share their keys on purpose of the table: both fire.
    t.keysToAction = std::make_shared<KeysToActionTable>(KeysToActionTable{
        // action, keys held, keys released
        {A::RUN_LEFT, {left}, {}},
        {A::RUN_LEFT, {a}, {}},
        {A::RUN_RIGHT, {right}, {}},
        {A::RUN_RIGHT, {d}, {}},
        {A::JUMP, {up}, {}},
        {A::JUMP, {w}, {}},
        {A::CLIMB_UP, {up}, {}},
        {A::CLIMB_UP, {w}, {}},
        {A::STOP_HORIZONTAL, {}, {left, right}},
        {A::STOP_HORIZONTAL, {}, {a, d}},
        {A::CLIMB_DOWN, {down}, {}},
        {A::CLIMB_DOWN, {s}, {}},
        {A::STOP_VERTICAL, {}, {up, down}},
        {A::STOP_VERTICAL, {}, {w, s}},
        {A::RELOAD, {}, {r}},
        {A::THROW_GRENADE, {}, {e}},
        {A::CROUCH, {down}, {}},
        {A::CROUCH, {s}, {}},
        {A::STAY, {}, {down, s}},
    });
    t.mouseToAction = std::make_shared<MouseToActionTable>(MouseToActionTable{
        // action, up, down, move
        {A::AIM, false, false, true},
        {A::ATTACK, false, true, false},
    });
    const std::nullopt_t _ = std::nullopt;
    // With dx 3 and dy -60 the run-right, jump and climb-up rules all match. On release only the
    // rules with the release flag match, whatever the offset.
    t.movePositionsToActions = std::make_shared<JoystickPositionsToActionsTable>(JoystickPositionsToActionsTable{
        // action, min dx, max dx, min dy, max dy, min length, max length, press, release, once
        std::make_shared<const R>(A::RUN_LEFT, _, -1.0),
        std::make_shared<const R>(A::RUN_RIGHT, 1.0),
        std::make_shared<const R>(A::JUMP, _, _, _, -50.0, _, _, false, false, true),
        std::make_shared<const R>(A::CLIMB_UP, _, _, _, -20.0),
        std::make_shared<const R>(A::CLIMB_DOWN, _, _, 20.0),
        std::make_shared<const R>(A::STOP_HORIZONTAL, _, _, _, _, _, _, false, true),
        std::make_shared<const R>(A::STOP_VERTICAL, _, _, _, _, _, _, false, true),
        std::make_shared<const R>(A::CROUCH, _, _, 50.0),
        std::make_shared<const R>(A::STAY, _, _, _, _, _, _, false, true),
    });
    t.standardAttackRule = std::make_shared<const R>(A::ATTACK, _, _, _, _, 65.0);
    t.alternativeAttackRule = std::make_shared<const R>(A::ATTACK, _, _, _, _, 0.0);
    t.aimPositionsToActions = std::make_shared<JoystickPositionsToActionsTable>(JoystickPositionsToActionsTable{
        std::make_shared<const R>(A::AIM, _, _, _, _, 5.0),
        t.standardAttackRule,
        std::make_shared<const R>(A::AIM_START, _, _, _, _, _, _, true),
        std::make_shared<const R>(A::AIM_STOP, _, _, _, _, _, _, false, true),
    });
    return t;
}

// Erasing and searching compare the shared pointers, so the members must stay the very objects
// placed in the table. Repeating a call with the same value changes nothing.
void ManipulatorRuleTables::applyAlternativeControls(bool on) const {
    auto& table = *aimPositionsToActions;
    const auto& drop = on ? standardAttackRule : alternativeAttackRule;
    const auto& keep = on ? alternativeAttackRule : standardAttackRule;
    table.erase(std::remove(table.begin(), table.end(), drop), table.end());
    if (std::find(table.begin(), table.end(), keep) == table.end()) table.push_back(keep);
}

} // namespace mrv
