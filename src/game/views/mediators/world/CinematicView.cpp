/*
 * Runs as a chain restarted by each PROGRESS message: the camera is aimed at the current way
 * point, one timer waits out the flight, a second waits out the hold if there is one, and
 * POINT_REACHED ends the chain. The camera is moved from the world's updates and only during a
 * run, while the timers run on the UI clock.
 */
#include "game/views/mediators/world/CinematicView.hpp"

#include "game/models/cinematic/CinematicModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/UiClock.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "game/views/world/camera/Camera.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

CinematicView::CinematicView()
    : cameraDelayedCall_(0, [this] { pointReached(); })
    , actionStartDelayedCall_(0, [this] { dispatchReached(); }) {}

CinematicView::~CinematicView() {
    // The callbacks capture this, so the clock must let go of both timers before the view is
    // destroyed.
    offUiClock(cameraDelayedCall_);
    offUiClock(actionStartDelayedCall_);
}

void CinematicView::dispose() {
    if (bars_) {
        bars_->dispose();
        bars_.reset();
    }
    GameView::dispose();
}

void CinematicView::initView() {
    GameView::initView();
    // The letterbox bars lie on the game layer itself, above the view's own container.
    bars_ = uiFactory->get<CinematicUI>();
    gameViewContainer->canvas().addChild(bars_->canvasPtr());
    addMessageListener(CinematicModelMessage::START, this, &CinematicView::cinematicStart);
    addMessageListener(CinematicModelMessage::STOP, this, &CinematicView::cinematicStop);
    addMessageListener(CinematicModelMessage::PROGRESS, this, &CinematicView::gotoNextWayPoint);
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &CinematicView::onWorldUpdate);
}

bool CinematicView::barsShown() const { return bars_ && bars_->isShown(); }

void CinematicView::cinematicStart() {
    isPlaying_ = true;
    if (bars_) bars_->show();
}

void CinematicView::gotoNextWayPoint() {
    const CinematicWayPointVo* point = cinematicModel_->currentWayPoint();
    if (!point) return;
    finalDelaySec_ = point->finalDelaySec();
    // The camera may already be gone; the timer is armed all the same, so the point is still
    // reported.
    if (auto camera = camera_.lock()) camera->setTransitionTime(point->timeSec()).setFocusPoint(point->x(), point->y());
    cameraDelayedCall_.rearm(point->timeSec());
    onUiClock(cameraDelayedCall_);
}

void CinematicView::pointReached() {
    // With 2 seconds of flight and a hold of 1, the report comes after about 3 seconds; with no
    // hold it follows the flight directly.
    const double hold = finalDelaySec_.value_or(0);
    if (hold > 0) {
        actionStartDelayedCall_.rearm(hold);
        onUiClock(actionStartDelayedCall_);
    } else {
        dispatchReached();
    }
}

void CinematicView::dispatchReached() {
    finalDelaySec_.reset();
    notify(CinematicViewMessage::POINT_REACHED);
}

void CinematicView::onWorldUpdate() {
    if (auto camera = camera_.lock(); camera && isPlaying_) camera->update();
}

void CinematicView::cinematicStop() {
    // When the run ends by leaving the map, the bars and the playing state stay as they are until
    // clear.
    if (cinematicModel_->exitMapOnComplete()) return;
    isPlaying_ = false;
    if (auto camera = camera_.lock()) camera->setTransitionTime(defaultTransitionTime);
    offUiClock(cameraDelayedCall_);
    if (bars_) bars_->hideWidthTransition();
}

void CinematicView::clear() {
    if (bars_) bars_->hide();
    offUiClock(cameraDelayedCall_);
    offUiClock(actionStartDelayedCall_);
    camera_.reset();
    isPlaying_ = false;
    GameView::clear();
}

} // namespace mrv
