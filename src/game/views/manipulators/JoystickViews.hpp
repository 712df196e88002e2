#pragma once
// The phones' input: a movement joystick in the left half of the screen and an aiming joystick in the right
// half. Each tracks one finger, turns its offset from the stick's centre into the joystick rule evaluation's
// values (dx, dy, length, angle) and evaluates its table at the touch's start, on every world update and at its
// end. The aiming joystick starts each touch at the fighter's aim and, under the alternative controls, leaves
// the aiming to an auto-aim AI and fires while the finger rests.

#include "game/views/manipulators/AbstractManipulatorView.hpp"
#include "game/views/manipulators/ManipulatorRules.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class AppFactory;
class AttackJoystickUI;
class AutoAimAI;
class ContextViewContainer;
class FrameClock;
class JoystickUI;
class Quad;
class SettingsModel;
class Stage;
class Timer;
class TimelineClipBundle;
class TouchEvent;

class JoystickView : public AbstractManipulatorView {
public:
    struct Area {
        double x = 0, y = 0, width = 0, height = 0; ///< percent of the stage
    };

    explicit JoystickView(std::string assetName);
    ~JoystickView() override;

    /// Stores the configuration and, once initialised, rebuilds the joystick with it.
    JoystickView& configure(Area area, std::optional<double> maxRadius = {}, bool snap = false,
                            std::optional<double> paddingRight = {}, std::optional<double> paddingBottom = {},
                            std::optional<double> paddingLeft = {}, std::optional<double> paddingTop = {});
    JoystickView& setAlwaysShow(bool value);
    /// Moves the drawing's ring and stick there (showing a floating joystick).
    JoystickView& setPosition(double x, double y);
    JoystickView& forceShow();
    /// Points the stick: the angle, the drawing clamp and the drawing.
    JoystickView& setAngle(double angle);

    void onContextViewContainerShown() override;
    void onContextViewContainerHidden() override;
    void moveToLayerTop() override;
    void dispose() override;

    bool isTracking() const { return touchId_ >= 0; }
    double dx() const { return dx_; }
    double dy() const { return dy_; }
    double length() const { return length_; }
    double angle() const { return angle_; }
    const Point& centre() const { return centre_; }
    bool isStationary() const;
    JoystickUI* widget() const { return widget_.get(); }

protected:
    void initialize() override;
    void onUpdateWorld() override;
    virtual void updateJoystickType();
    virtual double touchBeganAngle() const { return 0; }
    virtual bool canTouchMove() const { return true; }
    virtual bool appliesTouchBeganOffset() const { return true; }
    virtual std::shared_ptr<JoystickUI> makeWidget();
    /// The rule evaluation with the current values.
    virtual void tryToApplyAction(bool press, bool release);
    void setCentre(Point touch, std::optional<double> startAngle);
    void updateStickAngle(bool fast = true);
    void layout();
    Stage* stage() const;

    Autowired<const SettingsModel> settingsModel{this, orElse()};
    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer", orElse()};

    std::string assetName_;
    std::shared_ptr<JoystickUI> widget_;
    Point centre_{0, 0}, current_{0, 0}, offset_{0, 0};
    double dx_ = 0, dy_ = 0, length_ = 0, angle_ = 0;
    int touchId_ = -1;
    std::optional<double> maxRadius_;
    bool snap_ = false;
    Area area_{};
    std::optional<double> paddingRight_, paddingBottom_, paddingLeft_, paddingTop_;
    bool alwaysShow_ = false;
    /// Where the last touch began, in the game layer.
    std::optional<Point> lastTouch_;

private:
    void rebuild();
    void onTouch(TouchEvent& event);
    void takeTouch(const TouchEvent& event);
    void dropTouch(bool evaluate);
    void alternativeControlsChanged();

    Autowired<TimelineClipBundle> uiBundle{this, "uiBundle", orElse()};
    Autowired<JoystickPositionsToActionsTable> table{this};

    JoystickRuleEvaluator evaluator_;
    std::shared_ptr<Quad> touchArea_;
    Listener touch_, resize_;
    bool initialised_ = false;
};

using IJoystickView = JoystickView;

class AttackJoystickView final : public JoystickView {
public:
    AttackJoystickView();
    explicit AttackJoystickView(std::string assetName);
    ~AttackJoystickView() override;

    AbstractManipulatorView& connectPlayerById(std::int32_t userId) override;
    void onContextViewContainerShown() override;
    void onContextViewContainerHidden() override;
    void dispose() override;

    bool hasAutoAim() const { return ai_ != nullptr; }

protected:
    void initialize() override;
    void onUpdateWorld() override;
    void updateJoystickType() override;
    double touchBeganAngle() const override;
    bool canTouchMove() const override { return !ai_; }
    bool appliesTouchBeganOffset() const override { return !ai_; }
    std::shared_ptr<JoystickUI> makeWidget() override;
    void tryToApplyAction(bool press, bool release) override;

private:
    AttackJoystickUI* attackWidget() const;
    void createAutoAim();
    void disposeAutoAim();
    void onAIAction();
    void onAIRayCast();
    void onPlayerAdded();
    bool fighterRotatedLeft() const;

    Autowired<FrameClock> clock{this, orElse()};
    Autowired<AppFactory> viewFactory{this, "viewFactory", orElse()};

    std::shared_ptr<AutoAimAI> ai_;
    std::unique_ptr<Timer> seldomTimer_;
    Listener seldomTick_;
    bool rotatedLeft_ = false;
    bool listeningForPlayer_ = false;
};

using IAttackJoystickView = AttackJoystickView;

} // namespace mrv
