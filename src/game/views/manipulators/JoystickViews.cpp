/*
 * Turns a finger on the screen into an angle and a distance from a stick's centre and feeds both
 * to a table of rules that sends the fighter's actions. Showing the layer registers the touch and
 * resize handlers; a touch is claimed, moves the stick and is dropped on release, while world
 * updates evaluate the rules of a held stick. The attack stick extends this path: it starts at the
 * fighter's own aim and, with alternative controls, runs an auto-aim AI whose actions leave
 * through the same sendAction. Until initialize has made the widget, settings are just stored.
 */
#include "game/views/manipulators/JoystickViews.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/bots/BotAI.hpp"
#include "game/bots/TutorialBotAIs.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/ManipulatorAction.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/manipulators/ManipulatorViewMessage.hpp"
#include "game/views/ui/manipulator/joystick/JoystickUI.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>
#include <numbers>

namespace mrv {

namespace {

// Radii of the circle that bounds the drawn stick, in the layer's units. They do not limit the
// distance measured while the finger moves.
constexpr double kMoveRadius = 40;
constexpr double kAimRadius = 25;
constexpr double kAutoAimRadius = 50;

bool spectating(const UserModel* user) { return user != nullptr && user->isSpectator(); }

} // namespace

// --- JoystickView

JoystickView::JoystickView(std::string assetName)
    : assetName_(std::move(assetName))
    , touchArea_(std::make_shared<Quad>(1, 1, 0x000000)) {
    // Transparent but still visible to the display list: onTouch compares a touch's hit object
    // with this quad.
    touchArea_->setAlpha(0);
}

JoystickView::~JoystickView() = default;

Stage* JoystickView::stage() const { return gameViewContainer.get() ? gameViewContainer->canvas().stage() : nullptr; }

// Tests whether a padding is set, not its value, so a padding of 0 also makes the stick
// stationary.
bool JoystickView::isStationary() const { return paddingRight_ || paddingBottom_ || paddingLeft_ || paddingTop_; }

std::shared_ptr<JoystickUI> JoystickView::makeWidget() { return std::make_shared<JoystickUI>(); }

void JoystickView::initialize() {
    AbstractManipulatorView::initialize();
    widget_ = makeWidget();
    std::shared_ptr<TimelineClip> clip;
    if (uiBundle) {
        try {
            clip = uiBundle->getNewClip(assetName_);
        } catch (const std::exception& e) {
            // A missing clip is not fatal: the widget is given a null clip and the set-up goes on.
            log("JoystickView", "The joystick clip {} is missing: {}", assetName_, e.what());
        }
    }
    widget_->setClipAssets(clip);
    if (gameViewContainer) {
        if (auto drawing = widget_->assetsPtr()) gameViewContainer->canvas().addChild(drawing);
    }
    if (settingsModel)
        settingsModel->addMessageListener(SettingsModelMessage::ALTERNATIVE_CONTROLS_CHANGED, this,
                                          &JoystickView::alternativeControlsChanged);
    // Set before updateJoystickType, because configure rebuilds the stick only once this flag is
    // true.
    initialised_ = true;
    updateJoystickType();
    rebuild();
}

void JoystickView::updateJoystickType() { configure({0, 0, 50, 100}, kMoveRadius); }

void JoystickView::alternativeControlsChanged() {
    if (initialised_) updateJoystickType();
}

// Replaces the whole configuration. The area is in percent of the stage: {50, 0, 50, 100} on an
// 800 by 600 stage covers x from 400 to 800 over the full height. The paddings are in stage units.
JoystickView& JoystickView::configure(Area area, std::optional<double> maxRadius, bool snap,
                                      std::optional<double> paddingRight, std::optional<double> paddingBottom,
                                      std::optional<double> paddingLeft, std::optional<double> paddingTop) {
    area_ = area;
    maxRadius_ = maxRadius;
    snap_ = snap;
    paddingRight_ = paddingRight;
    paddingBottom_ = paddingBottom;
    paddingLeft_ = paddingLeft;
    paddingTop_ = paddingTop;
    if (initialised_) rebuild();
    return *this;
}

void JoystickView::rebuild() {
    if (widget_) widget_->setIsStationary(isStationary());
    layout();
}

void JoystickView::layout() {
    Stage* s = stage();
    if (!s) return;
    const double w = s->stageWidth(), h = s->stageHeight();
    touchArea_->setPosition(w * area_.x / 100, h * area_.y / 100);
    touchArea_->setSize(w * area_.width / 100, h * area_.height / 100);
    if (!widget_) return;
    if (isStationary()) {
        // A stationary centre is derived from the stage size, so it has to be computed again after
        // a resize.
        setCentre({}, touchBeganAngle());
        widget_->setDimmed(true);
    }
    if (snap_) updateStickAngle();
}

JoystickView& JoystickView::setAlwaysShow(bool value) {
    alwaysShow_ = value;
    if (value && widget_) widget_->setAlwaysShow(true);
    return *this;
}

JoystickView& JoystickView::setPosition(double x, double y) {
    if (widget_) widget_->setPositionXY(x, y);
    return *this;
}

JoystickView& JoystickView::forceShow() {
    if (widget_) widget_->forceShow();
    return *this;
}

JoystickView& JoystickView::setAngle(double angle) {
    angle_ = angle;
    const double r = maxRadius_.value_or(0);
    // A snapping stick, or one pulled past its radius, is put on the circle at the new angle:
    // centre (100, 100), radius 50 and angle 0 give (150, 100). Otherwise the stick stays where it
    // is and just the angle changes.
    if (snap_ || length_ > r) current_ = {centre_.x + r * std::cos(angle_), centre_.y + r * std::sin(angle_)};
    if (widget_) widget_->touchMove(current_, angle_, true);
    return *this;
}

void JoystickView::onContextViewContainerShown() {
    // The old handles go before the early returns, so a spectator or a layer without a stage is
    // left with no handlers.
    touch_.reset();
    resize_.reset();
    if (spectating(userModel.get())) return;
    Stage* s = stage();
    if (!s || !gameViewContainer) return;
    if (!touchArea_->parent()) gameViewContainer->canvas().addChild(touchArea_);
    touchArea_->setVisible(true);
    touch_ = s->on<TouchEvent>(events::Touch, [this](TouchEvent& e) { onTouch(e); });
    resize_ = s->on(events::Resize, [this](Event&) { layout(); });
    if (initialised_) updateJoystickType();
}

void JoystickView::moveToLayerTop() {
    if (!gameViewContainer) return;
    // The area is added first, so the stick's drawing ends up above it.
    gameViewContainer->canvas().addChild(touchArea_);
    if (auto drawing = widget_ ? widget_->assetsPtr() : nullptr) gameViewContainer->canvas().addChild(drawing);
}

void JoystickView::onContextViewContainerHidden() {
    touch_.reset();
    resize_.reset();
    touchArea_->setVisible(false);
    // Drops the touch without evaluating it, so hiding the layer fires no release rules.
    dropTouch(false);
    AbstractManipulatorView::onContextViewContainerHidden();
}

void JoystickView::onTouch(TouchEvent& event) {
    const TouchPhase phase = event.phase();
    // A negative id means that no finger is tracked. A floating stick is claimed by a press in its
    // area; a stationary one also by a finger that slides onto its zone, and that same move event
    // is then handled below. Once a finger is tracked, events of other fingers fail the id check.
    if (touchId_ < 0) {
        if (phase != TouchPhase::Began && !(phase == TouchPhase::Moved && isStationary())) return;
        DisplayObject* zone = isStationary() && widget_ ? widget_->touchZone() : touchArea_.get();
        if (!zone || event.hitObject() != zone) return;
        takeTouch(event);
        if (phase == TouchPhase::Began) return;
    }
    if (event.touchId() != touchId_) return;
    if (phase == TouchPhase::Moved) {
        if (!canTouchMove()) return;
        current_ = gameViewContainer ? gameViewContainer->canvas().globalToLocal(event.globalPosition())
                                     : event.globalPosition();
        // Measured before updateStickAngle replaces current_ with the drawn point, so the rules
        // see the finger's real distance: 100 to the right with a radius of 40 gives a length of
        // 100, while the stick is drawn at 40.
        dx_ = current_.x - centre_.x;
        dy_ = current_.y - centre_.y;
        length_ = std::hypot(dx_, dy_);
        updateStickAngle();
    } else if (phase == TouchPhase::Ended) {
        dropTouch(true);
    }
}

void JoystickView::takeTouch(const TouchEvent& event) {
    const Point at =
        gameViewContainer ? gameViewContainer->canvas().globalToLocal(event.globalPosition()) : event.globalPosition();
    if (isStationary() && widget_ && widget_->touchZone()) {
        DisplayObject& zone = *widget_->touchZone();
        const Point inside = zone.globalToLocal(event.globalPosition());
        // Remembers where in the zone the finger landed, relative to the pivot; updateStickAngle
        // subtracts it, so that grabbing the stick off its middle does not count as a pull.
        offset_ = {inside.x - zone.pivotX(), inside.y - zone.pivotY()};
    }
    lastTouch_ = at;
    setCentre(at, touchBeganAngle());
    touchId_ = event.touchId();
    // The press rules run with the start angle but before this touch's distance is computed below;
    // an earlier dropTouch has left that distance at zero.
    tryToApplyAction(true, false);
    updateStickAngle();
    dx_ = current_.x - centre_.x;
    dy_ = current_.y - centre_.y;
    length_ = std::hypot(dx_, dy_);
}

void JoystickView::setCentre(Point touch, std::optional<double> startAngle) {
    Stage* s = stage();
    const double w = s ? s->stageWidth() : 0, h = s ? s->stageHeight() : 0;
    // The right and bottom paddings win over the left and top ones: a stage 800 wide with a right
    // padding of 120 puts the centre at x 680. An axis with no padding set gets 0.
    if (isStationary())
        centre_ = {paddingRight_ ? w - *paddingRight_ : paddingLeft_.value_or(0),
                   paddingBottom_ ? h - *paddingBottom_ : paddingTop_.value_or(0)};
    else
        centre_ = touch;
    current_ = centre_;
    if (snap_) {
        // Without a finite start angle the stick keeps the angle it had.
        if (startAngle && std::isfinite(*startAngle)) angle_ = *startAngle;
        const double r = maxRadius_.value_or(0);
        current_ = {centre_.x + r * std::cos(angle_), centre_.y + r * std::sin(angle_)};
        // Example: a touch at (600, 300) with start angle 0 and radius 25 first gives the stick
        // (625, 300); the centre then moves to (575, 300) and the stick returns under the finger,
        // so the press itself does not change the aim.
        if (!isStationary() && appliesTouchBeganOffset()) {
            // The finger lies on the circle at the start angle: the centre moves back by the same vector.
            centre_ = {centre_.x - (current_.x - centre_.x), centre_.y - (current_.y - centre_.y)};
            current_ = touch;
            if (s) {
                // The shift can push the centre off the stage near an edge. After clamping, the
                // finger may no longer lie on the circle; the updateStickAngle call that follows a
                // claimed touch puts the stick back on it.
                centre_.x = std::min(centre_.x, w);
                centre_.y = std::clamp(centre_.y, 0.0, h);
            }
        }
    }
    if (widget_) widget_->setPosition(centre_);
}

void JoystickView::updateStickAngle(bool fast) {
    const Point at{current_.x - offset_.x, current_.y - offset_.y};
    // The result lies between 0 and 2 pi, with pi / 2 pointing towards larger y. A point exactly
    // on the centre yields pi, since atan2(0, 0) is 0.
    angle_ = std::numbers::pi + std::atan2(centre_.y - at.y, centre_.x - at.x);
    const double r = maxRadius_.value_or(0);
    Point drawn = at;
    // Past the radius the stick is held on the circle; a snapping stick is put there even when the
    // finger is nearer.
    if ((maxRadius_ && std::hypot(at.x - centre_.x, at.y - centre_.y) > r) || snap_)
        drawn = {centre_.x + r * std::cos(angle_), centre_.y + r * std::sin(angle_)};
    // Adjusted after the drawn point is computed, so the small correction affects what is sent and
    // not where the stick stands.
    angle_ = realAngle(angle_);
    current_ = drawn;
    if (widget_) widget_->touchMove(drawn, angle_, fast);
}

// Ends the touch. The distances are zeroed before the release rules run, so these see a length of
// 0, while angle_ still holds the last direction. With no finger tracked, nothing is evaluated and
// just the state and the widget are reset.
void JoystickView::dropTouch(bool evaluate) {
    const bool tracked = touchId_ >= 0;
    offset_ = {0, 0};
    dx_ = dy_ = length_ = 0;
    if (tracked && evaluate) tryToApplyAction(false, true);
    touchId_ = -1;
    if (widget_) widget_->touchEnded();
    evaluator_.forget();
}

void JoystickView::tryToApplyAction(bool press, bool release) {
    if (!table.get()) return;
    // Written before the evaluation, because sendAction sends this record with whatever rule
    // fires.
    actionData["angle"] = angle_;
    evaluator_.evaluate(*table, dx_, dy_, length_, press, release,
                        [this](const ManipulatorAction& action) { sendAction(action); });
}

void JoystickView::onUpdateWorld() {
    if (spectating(userModel.get()) || touchId_ < 0) return;
    // A resting finger moves nothing, so the rules of a held stick are evaluated from here and not
    // from the touch events.
    tryToApplyAction(false, false);
}

void JoystickView::dispose() {
    touch_.reset();
    resize_.reset();
    if (settingsModel)
        settingsModel->removeMessageListener(SettingsModelMessage::ALTERNATIVE_CONTROLS_CHANGED, this,
                                             &JoystickView::alternativeControlsChanged);
    touchArea_->removeFromParent();
    if (widget_) {
        // The drawing is taken off the layer while the widget can still hand it out.
        if (auto drawing = widget_->assetsPtr()) drawing->removeFromParent();
        if (!widget_->isDisposed()) widget_->dispose();
    }
    AbstractManipulatorView::dispose();
}

// --- AttackJoystickView

AttackJoystickView::AttackJoystickView()
    : AttackJoystickView("aim_joystick") {}

AttackJoystickView::AttackJoystickView(std::string assetName)
    : JoystickView(std::move(assetName)) {}

AttackJoystickView::~AttackJoystickView() = default;

std::shared_ptr<JoystickUI> AttackJoystickView::makeWidget() { return std::make_shared<AttackJoystickUI>(); }

// The cast relies on makeWidget above; an override there must return an AttackJoystickUI too. Null
// until initialize has run.
AttackJoystickUI* AttackJoystickView::attackWidget() const { return static_cast<AttackJoystickUI*>(widget_.get()); }

void AttackJoystickView::initialize() {
    // The timer must exist before the base initialize, which calls updateJoystickType and through
    // it createAutoAim, where the timer is started. Its delay of 0 is replaced there by the AI's
    // own.
    if (clock) {
        seldomTimer_ = std::make_unique<Timer>(*clock, 0);
        seldomTick_ = seldomTimer_->on(TimerEvent::TIMER, [this](Event&) {
            if (!ai_) return;
            // Asked again on each tick, so the AI can vary its pace.
            seldomTimer_->setDelay(ai_->getSeldomUpdateDelayMilliSec());
            ai_->updateSeldom();
        });
    }
    JoystickView::initialize();
}

// Starting from the fighter's current aim keeps a new touch from swinging it; without a fighter
// the angle is 0.
double AttackJoystickView::touchBeganAngle() const { return player_ ? player_->playerArmedImmutable().aimAngle() : 0; }

bool AttackJoystickView::fighterRotatedLeft() const { return player_ && player_->rotatableImmutable().isRotatedLeft(); }

// Runs on several occasions (set-up, show, settings change, connecting, the fighter's arrival), so
// both branches bear repetition: createAutoAim keeps an existing AI and disposeAutoAim does
// nothing more once there is none.
void AttackJoystickView::updateJoystickType() {
    const bool alternative = settingsModel && settingsModel->alternativeControls();
    configure({50, 0, 50, 100}, alternative ? kAutoAimRadius : kAimRadius, true);
    if (alternative) {
        createAutoAim();
    } else {
        disposeAutoAim();
    }
    if (attackWidget()) attackWidget()->setAutoAim(alternative);
}

AbstractManipulatorView& AttackJoystickView::connectPlayerById(std::int32_t userId) {
    JoystickView::connectPlayerById(userId);
    if (spectating(userModel.get())) return *this;
    updateJoystickType();
    // Taken now, so that the next world update does not mistake the fighter's present facing for a
    // turn.
    rotatedLeft_ = fighterRotatedLeft();
    if (attackWidget() && player_)
        attackWidget()->setAttacking(
            std::static_pointer_cast<const PlayerAttacking>(player_->playerAttackableImmutable().shared_from_this()));
    return *this;
}

void AttackJoystickView::createAutoAim() {
    if (ai_ || !world || !worldRoom || !viewFactory) return;
    const std::int32_t userId = userModel ? userModel->id() : connectedPlayerId();
    // The AI needs its fighter in the world; if it has not arrived yet, onPlayerAdded tries again.
    if (!world->playerBodyObjectByUserId(userId)) return;
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    try {
        Value made = viewFactory->getInstance(
            classKey<AutoAimAI>(),
            {Value(userId), Value::of(std::static_pointer_cast<const WorldPhysicsModel>(world->shared_from_this())),
             Value::of(std::static_pointer_cast<const WorldRoomModel>(worldRoom->shared_from_this())),
             profile ? Value::of(std::static_pointer_cast<const ProfileModel>(profile->shared_from_this())) : Value()});
        ai_ = made.get<AutoAimAI>();
    } catch (const std::exception& e) {
        // The stick goes on working by hand when the AI cannot be made.
        log("AttackJoystickView", "No auto-aim: {}", e.what());
        return;
    }
    if (!ai_) return;
    const auto& spec = worldRoom->mapSpec();
    // Without a map spec, or with another mission type, the AI is told not to aim at objects.
    ai_->setAimToObjects(spec && spec->missionType() == &MissionType::DESTROY);
    ai_->addMessageListener(BotAIMessage::AI_ACTION, this, &AttackJoystickView::onAIAction);
    ai_->addMessageListener(BotAIMessage::RAY_CAST, this, &AttackJoystickView::onAIRayCast);
    if (seldomTimer_) {
        seldomTimer_->setDelay(ai_->getSeldomUpdateDelayMilliSec());
        seldomTimer_->start();
    }
}

void AttackJoystickView::disposeAutoAim() {
    if (seldomTimer_) seldomTimer_->stop();
    if (!ai_) return;
    ai_->removeMessageListener(BotAIMessage::AI_ACTION, this, &AttackJoystickView::onAIAction);
    ai_->removeMessageListener(BotAIMessage::RAY_CAST, this, &AttackJoystickView::onAIRayCast);
    // Moved out first, so ai_ is already null for anything that runs during the disposal.
    auto ai = std::move(ai_);
    if (!ai->isDisposed()) ai->dispose();
}

void AttackJoystickView::onAIAction() {
    if (!ai_) return;
    const Json& data = ai_->actionData();
    if (data.is_object() && data.contains("angle") && data["angle"].is_number()) {
        const double angle = data["angle"].get<double>();
        // The action goes out with the AI's angle, not with the one the stick's last evaluation left: an aim
        // check at a foe above or below the level aim would otherwise look along the old line and miss it.
        actionData["angle"] = angle;
        setAngle(angle);
    }
    // An action without an angle in the AI's data goes out with the angle already in the record; a
    // null action sends nothing.
    if (const ManipulatorAction* action = ai_->lastAction()) sendAction(*action);
}

void AttackJoystickView::onAIRayCast() {
    if (!player_) return;
    // A separate record, so that isCloseRay does not stay in actionData and travel with later
    // actions.
    Json data{{"userId", connectedPlayerId()}, {"isCloseRay", false}};
    dispatchMessage(ManipulatorViewMessage::RAY_CAST, data, true);
}

void AttackJoystickView::tryToApplyAction(bool press, bool release) {
    JoystickView::tryToApplyAction(press, release);
    // Comes after the table's press rules, and just on the press, so holding the stick does not
    // repeat the throw.
    if (press && ai_ && ai_->canThrowGrenade()) sendAction(ManipulatorAction::THROW_GRENADE);
}

void AttackJoystickView::onPlayerAdded() {
    const auto body = world ? world->latestPlayerAdded() : nullptr;
    // Other fighters are passed over and the listener stays until the user's own one arrives.
    if (!body || !userModel || body->userId() != userModel->id()) return;
    world->removeMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED, this, &AttackJoystickView::onPlayerAdded);
    listeningForPlayer_ = false;
    updateJoystickType();
}

void AttackJoystickView::onContextViewContainerShown() {
    JoystickView::onContextViewContainerShown();
    // The base call has already tried to create the AI; this listener covers a fighter that joins
    // after the layer is shown. The flag prevents a second registration on a repeated show.
    if (world && !listeningForPlayer_ && !spectating(userModel.get())) {
        world->addMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED, this, &AttackJoystickView::onPlayerAdded);
        listeningForPlayer_ = true;
    }
}

void AttackJoystickView::onContextViewContainerHidden() {
    if (world && listeningForPlayer_)
        world->removeMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED, this, &AttackJoystickView::onPlayerAdded);
    listeningForPlayer_ = false;
    // The AI goes before the base call clears the fighter.
    disposeAutoAim();
    JoystickView::onContextViewContainerHidden();
}

void AttackJoystickView::onUpdateWorld() {
    JoystickView::onUpdateWorld();
    if (ai_) ai_->updateFrequent();
    // A held stick is left to the finger, but rotatedLeft_ is still not updated then, so a turn
    // made meanwhile is noticed on the first update after release.
    if (touchId_ < 0 && player_) {
        const bool left = fighterRotatedLeft();
        if (left != rotatedLeft_) {
            // The idle stick follows the fighter's facing.
            setCentre(lastTouch_.value_or(Point{0, 0}), touchBeganAngle());
            updateStickAngle(false);
            // updateStickAngle reports a move to the widget although no finger is down, so the end
            // of the touch is reported right after.
            if (widget_) widget_->touchEnded();
        }
        rotatedLeft_ = left;
    }
}

void AttackJoystickView::dispose() {
    disposeAutoAim();
    // The tick handle is released before the timer it is registered on.
    seldomTick_.reset();
    seldomTimer_.reset();
    // The widget lets go of the fighter's attack state before the base call disposes it.
    if (attackWidget() && !attackWidget()->isDisposed()) attackWidget()->setAttacking(nullptr);
    JoystickView::dispose();
}

} // namespace mrv
