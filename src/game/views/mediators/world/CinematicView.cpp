#include "game/views/mediators/world/CinematicView.hpp"

#include "game/models/cinematic/CinematicModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/world/camera/Camera.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

namespace mrv {

namespace {

void offClock(Animatable& a) {
    if (FrameClock* clock = uiClock()) clock->remove(a);
}

void onClock(Animatable& a) {
    if (FrameClock* clock = uiClock(); clock && !clock->contains(a)) clock->add(a);
}

} // namespace

CinematicView::CinematicView()
    : cameraDelayedCall_(0, [this] { pointReached(); })
    , actionStartDelayedCall_(0, [this] { dispatchReached(); }) {}

CinematicView::~CinematicView() {
    offClock(cameraDelayedCall_);
    offClock(actionStartDelayedCall_);
    offClock(topTween_);
    offClock(bottomTween_);
}

void CinematicView::initView() {
    GameView::initView();
    topBar_ = std::make_shared<Quad>(1, 1, 0x000000);
    bottomBar_ = std::make_shared<Quad>(1, 1, 0x000000);
    for (auto& bar : {topBar_, bottomBar_}) {
        bar->setTouchable(false);
        bar->setVisible(false);
        // Above the view's own container, on the game layer itself.
        gameViewContainer->canvas().addChild(bar);
    }
    addMessageListener(CinematicModelMessage::START, this, &CinematicView::cinematicStart);
    addMessageListener(CinematicModelMessage::STOP, this, &CinematicView::cinematicStop);
    addMessageListener(CinematicModelMessage::PROGRESS, this, &CinematicView::gotoNextWayPoint);
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &CinematicView::onWorldUpdate);
}

bool CinematicView::barsShown() const { return topBar_ && topBar_->visible(); }

void CinematicView::layoutBars() {
    const Stage* stage = topBar_ ? topBar_->stage() : nullptr;
    const double width = stage ? stage->stageWidth() : double(*clientWidth);
    const double height = stage ? stage->stageHeight() : double(*clientHeight);
    const double bar = height * barShare;
    for (auto& q : {topBar_, bottomBar_}) {
        q->setWidth(width);
        q->setHeight(bar);
        q->setX(0);
    }
}

void CinematicView::slideBars(bool in) {
    if (!topBar_) return;
    layoutBars();
    const Stage* stage = topBar_->stage();
    const double height = stage ? stage->stageHeight() : double(*clientHeight);
    const double bar = topBar_->height();
    if (in) {
        topBar_->setY(-bar);
        bottomBar_->setY(height);
        topBar_->setVisible(true);
        bottomBar_->setVisible(true);
    }
    topTween_.reset(topBar_, barSlideTime, Transition::EaseOut).animate(Tween::Property::Y, in ? 0 : -bar);
    bottomTween_.reset(bottomBar_, barSlideTime, Transition::EaseOut)
        .animate(Tween::Property::Y, in ? height - bar : height);
    if (!in)
        bottomTween_.onComplete([this] {
            topBar_->setVisible(false);
            bottomBar_->setVisible(false);
        });
    onClock(topTween_);
    onClock(bottomTween_);
}

void CinematicView::cinematicStart() {
    isPlaying_ = true;
    slideBars(true);
}

void CinematicView::gotoNextWayPoint() {
    const CinematicWayPointVo* point = cinematicModel_->currentWayPoint();
    if (!point) return;
    finalDelaySec_ = point->finalDelaySec();
    if (camera_) camera_->setTransitionTime(point->timeSec()).setFocusPoint(point->x(), point->y());
    cameraDelayedCall_.rearm(point->timeSec());
    onClock(cameraDelayedCall_);
}

void CinematicView::pointReached() {
    const double hold = finalDelaySec_.value_or(0);
    if (hold > 0) {
        actionStartDelayedCall_.rearm(hold);
        onClock(actionStartDelayedCall_);
    } else {
        dispatchReached();
    }
}

void CinematicView::dispatchReached() {
    finalDelaySec_.reset();
    notify(CinematicViewMessage::POINT_REACHED);
}

void CinematicView::onWorldUpdate() {
    if (isPlaying_ && camera_) camera_->update();
}

void CinematicView::cinematicStop() {
    if (cinematicModel_->exitMapOnComplete()) return;
    isPlaying_ = false;
    if (camera_) camera_->setTransitionTime(defaultTransitionTime);
    offClock(cameraDelayedCall_);
    slideBars(false);
}

void CinematicView::clear() {
    offClock(topTween_);
    offClock(bottomTween_);
    if (topBar_) {
        topBar_->setVisible(false);
        bottomBar_->setVisible(false);
    }
    offClock(cameraDelayedCall_);
    offClock(actionStartDelayedCall_);
    camera_ = nullptr;
    isPlaying_ = false;
    GameView::clear();
}

} // namespace mrv
