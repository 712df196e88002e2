/*
 * Ties an input view to a fighter, the app's state and the message channel. Entering the hierarchy
 * runs initialize, which subscribes to world updates and app changes; the two app handlers read
 * the model's current flag and branch to the matching hook. Subclasses fill actionData and call
 * sendAction, which also drops the action while there is no fighter.
 */
#include "game/views/manipulators/AbstractManipulatorView.hpp"

#include "game/enums/ManipulatorAction.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"

#include <cmath>

namespace mrv {

// 3.0 becomes 3.00001, while 2.5 is returned as it is.
double realAngle(double angle) { return angle == std::floor(angle) ? angle + 0.00001 : angle; }

AbstractManipulatorView& AbstractManipulatorView::connectPlayerById(std::int32_t userId) {
    // The lookup happens once, here: if the fighter joins the world later, this must be called
    // again before actions go out.
    player_ = world->playerBodyObjectByUserId(userId);
    connectedPlayerId_ = userId;
    return *this;
}

void AbstractManipulatorView::addedToHierarchy() {
    if (initialized_) return;
    // Set before the call, so that entering the hierarchy again does not register the listeners
    // twice.
    initialized_ = true;
    initialize();
}

void AbstractManipulatorView::initialize() {
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &AbstractManipulatorView::onUpdateWorld);
    appModel->addMessageListener(AppModelMessage::APP_LOCKED_CHANGED, this, &AbstractManipulatorView::onLockChanged);
    appModel->addMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, this, &AbstractManipulatorView::onActiveChanged);
}

void AbstractManipulatorView::onLockChanged() {
    if (appModel->locked())
        appLocked();
    else
        appUnlocked();
}

void AbstractManipulatorView::onActiveChanged() {
    if (appModel->appActive())
        appActive();
    else
        appInactive();
}

void AbstractManipulatorView::sendAction(const ManipulatorAction& action) {
    if (appModel->locked() || !player_) return;
    actionData["userId"] = player_->userId();
    // This view's own object goes out: what a row of the table merges into it stays for its later messages.
    Value carried(std::move(actionData));
    notifyWith(action.message(), carried);
    // The record comes back from the message; if it no longer holds JSON, a fresh object takes its
    // place, so later writes by key still work.
    actionData = carried.isJson() ? std::move(carried.asJson()) : Json::object();
}

void AbstractManipulatorView::clear() { player_.reset(); }

void AbstractManipulatorView::dispose() {
    // The listeners exist only if initialize ran, so a view that never entered the hierarchy has
    // none to remove.
    if (initialized_)
        removeMessageListener(WorldViewMessage::UPDATE_WORLD, this, &AbstractManipulatorView::onUpdateWorld);
    if (initialized_ && appModel.get()) {
        appModel->removeMessageListener(AppModelMessage::APP_LOCKED_CHANGED, this,
                                        &AbstractManipulatorView::onLockChanged);
        appModel->removeMessageListener(AppModelMessage::APP_ACTIVE_CHANGED, this,
                                        &AbstractManipulatorView::onActiveChanged);
    }
    clear();
    actionData = Json::object();
    AbstractView::dispose();
}

} // namespace mrv
