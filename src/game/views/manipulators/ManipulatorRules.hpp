#pragma once
// The input rules: which key, mouse pass or joystick position stands for which input action. They are data,
// held in four tables that the game context builds once and hands to the input views, which keep the very
// lists (the aim table's attack rule is swapped in place when the alternative controls change).

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class ManipulatorAction;

/// Fires on every world update while all of `keysDown` are held, or when one of `keysUp` is released and
/// all of them are then up.
class KeysToActionMappingVo {
public:
    KeysToActionMappingVo(const ManipulatorAction& action, std::vector<unsigned> keysDown, std::vector<unsigned> keysUp)
        : action_(&action)
        , keysDown_(std::move(keysDown))
        , keysUp_(std::move(keysUp)) {}
    const ManipulatorAction& action() const { return *action_; }
    const std::vector<unsigned>& keysDown() const { return keysDown_; }
    const std::vector<unsigned>& keysUp() const { return keysUp_; }

private:
    const ManipulatorAction* action_;
    std::vector<unsigned> keysDown_;
    std::vector<unsigned> keysUp_;
};

/// Fires in the pass whose three flags equal its own.
class MouseToActionMappingVo {
public:
    MouseToActionMappingVo(const ManipulatorAction& action, bool mouseUp, bool mouseDown, bool mouseMove)
        : action_(&action)
        , mouseUp_(mouseUp)
        , mouseDown_(mouseDown)
        , mouseMove_(mouseMove) {}
    const ManipulatorAction& action() const { return *action_; }
    bool mouseUp() const { return mouseUp_; }
    bool mouseDown() const { return mouseDown_; }
    bool mouseMove() const { return mouseMove_; }

private:
    const ManipulatorAction* action_;
    bool mouseUp_, mouseDown_, mouseMove_;
};

/// Bounds on the tracked finger's offset from the stick centre (screen pixels, y down) and its length; an
/// absent bound does not count, a minimum is inclusive and a maximum exclusive. `press` and `release` must
/// equal the evaluation's; a `once` rule fires again only after it was re-armed.
class JoystickPositionToActionMappingVo {
public:
    using Bound = std::optional<double>;

    explicit JoystickPositionToActionMappingVo(const ManipulatorAction& action, Bound minDeltaX = {},
                                               Bound maxDeltaX = {}, Bound minDeltaY = {}, Bound maxDeltaY = {},
                                               Bound minDeltaXY = {}, Bound maxDeltaXY = {}, bool press = false,
                                               bool release = false, bool once = false)
        : action_(&action)
        , minDeltaX_(minDeltaX)
        , maxDeltaX_(maxDeltaX)
        , minDeltaY_(minDeltaY)
        , maxDeltaY_(maxDeltaY)
        , minDeltaXY_(minDeltaXY)
        , maxDeltaXY_(maxDeltaXY)
        , press_(press)
        , release_(release)
        , once_(once) {}

    const ManipulatorAction& action() const { return *action_; }
    Bound minDeltaX() const { return minDeltaX_; }
    Bound maxDeltaX() const { return maxDeltaX_; }
    Bound minDeltaY() const { return minDeltaY_; }
    Bound maxDeltaY() const { return maxDeltaY_; }
    Bound minDeltaXY() const { return minDeltaXY_; }
    Bound maxDeltaXY() const { return maxDeltaXY_; }
    bool press() const { return press_; }
    bool release() const { return release_; }
    bool once() const { return once_; }

    bool matches(double dx, double dy, double length, bool press, bool release) const;

private:
    const ManipulatorAction* action_;
    Bound minDeltaX_, maxDeltaX_, minDeltaY_, maxDeltaY_, minDeltaXY_, maxDeltaXY_;
    bool press_, release_, once_;
};

using KeysToActionTable = std::vector<KeysToActionMappingVo>;
using MouseToActionTable = std::vector<MouseToActionMappingVo>;
/// Shared: the aim table's attack rule is replaced while the views hold it.
using JoystickPositionsToActionsTable = std::vector<std::shared_ptr<const JoystickPositionToActionMappingVo>>;

/// The four tables, each as the input views hold it.
struct ManipulatorRuleTables {
    std::shared_ptr<KeysToActionTable> keysToAction;
    std::shared_ptr<MouseToActionTable> mouseToAction;
    std::shared_ptr<JoystickPositionsToActionsTable> movePositionsToActions;
    std::shared_ptr<JoystickPositionsToActionsTable> aimPositionsToActions;

    static ManipulatorRuleTables build();
    /// Makes the aim table hold exactly one attack rule, the alternative one (fires while touched) or the
    /// standard one (a long push), at its end.
    void applyAlternativeControls(bool on) const;

    std::shared_ptr<const JoystickPositionToActionMappingVo> standardAttackRule;
    std::shared_ptr<const JoystickPositionToActionMappingVo> alternativeAttackRule;
};

/// The joystick rule evaluation, with the once-action it remembers between evaluations.
class JoystickRuleEvaluator {
public:
    /// Calls `fire` for every matching rule in table order; a once rule only when it differs from the
    /// remembered once-action.
    void evaluate(const JoystickPositionsToActionsTable& table, double dx, double dy, double length, bool press,
                  bool release, const std::function<void(const ManipulatorAction&)>& fire);
    void forget() { once_ = nullptr; }

private:
    const ManipulatorAction* once_ = nullptr;
};

} // namespace mrv
