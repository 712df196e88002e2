/*
 * Moves a viewport group behind a fixed frame, driven by drags, throws, the wheel and calls from
 * code. These paths meet in applyPosition(), which clamps the position, moves the viewport and the
 * bar and sends the scroll event. Gradual moves use one Mover on the UI clock, and moving_ is set
 * while it runs. draw() measures the content and sets the limits maxX_ and maxY_, so the calls
 * that compute a target validate first.
 */
#include "platform/controls/Scroller.hpp"

#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

namespace {
constexpr double dragThreshold = 6;  // points before a press becomes a drag
constexpr double minThrowSpeed = 30; // points per second
constexpr double throwDecay = 0.05;  // share of the speed left after one second
constexpr double sampleWindow = 0.1; // seconds of movement that make the throw speed

// A negative limit counts as 0, since std::clamp needs its upper bound not to be below its lower
// one.
double clampTo(double v, double max) { return std::clamp(v, 0.0, std::max(0.0, max)); }
} // namespace

/// Moves the scroll position each frame: a throw that slows down, or an eased run to a target.
class Scroller::Mover final : public Animatable {
public:
    // The scroller owns its mover, so the reference stays valid for the mover's life.
    explicit Mover(Scroller& owner)
        : owner_(owner) {}

    // One object serves both kinds of movement: a throw replaces a run in progress, and runTo()
    // replaces a throw.
    void throwWith(double vx, double vy) {
        tween_ = false;
        vx_ = vx;
        vy_ = vy;
    }

    void runTo(Point from, Point to, double seconds) {
        tween_ = true;
        from_ = from;
        to_ = to;
        time_ = 0;
        duration_ = seconds;
    }

    void advanceTime(double dt) override {
        if (tween_) {
            time_ += dt;
            // Capped at 1, so a long frame cannot carry the run past its target; a duration of 0
            // ends it on the first frame.
            double p = duration_ > 0 ? std::min(1.0, time_ / duration_) : 1.0;
            double e = ease(Transition::EaseOut, p);
            owner_.applyPosition(from_.x + (to_.x - from_.x) * e, from_.y + (to_.y - from_.y) * e);
            if (p >= 1) finish();
            return;
        }
        double x = owner_.scrollX_ + vx_ * dt, y = owner_.scrollY_ + vy_ * dt;
        // The power makes the slowing independent of the frame rate: after half a second about
        // 0.22 of the speed is left, however many frames that took.
        double decay = std::pow(throwDecay, dt);
        vx_ *= decay;
        vy_ *= decay;
        // The edge stops a throw on its axis.
        if (x <= 0 || x >= owner_.maxX_) vx_ = 0;
        if (y <= 0 || y >= owner_.maxY_) vy_ = 0;
        // The new position may lie past an edge; applyPosition() clamps it.
        owner_.applyPosition(x, y);
        // A free throw at 600 points per second ends after about one second, when 600 * 0.05 = 30
        // is reached. An axis stopped by its edge no longer adds to the speed.
        if (std::hypot(vx_, vy_) < minThrowSpeed) finish();
    }

private:
    void finish() {
        // The state is cleared before Complete is sent, so a listener can start a new movement
        // without having it cancelled here. stopScrolling() ends a movement without that event.
        stop();
        owner_.moving_ = false;
        owner_.dispatch(events::Complete);
    }

    Scroller& owner_;
    bool tween_ = false;
    double vx_ = 0, vy_ = 0;
    Point from_, to_;
    double time_ = 0, duration_ = 0;
};

Scroller::Scroller()
    : viewPort_(std::make_shared<LayoutGroup>()) {
    DisplayObjectContainer::addChild(viewPort_);
    mover_ = std::make_unique<Mover>(*this);
}

// Defined here because deleting the mover needs the complete Mover class.
Scroller::~Scroller() = default;

std::span<const std::string_view> Scroller::styleClasses() const {
    static constexpr std::string_view classes[] = {"Scroller", "Control"};
    return classes;
}

ScrollContainer::ScrollContainer() = default;

std::span<const std::string_view> ScrollContainer::styleClasses() const {
    static constexpr std::string_view classes[] = {"ScrollContainer", "Scroller", "Control"};
    return classes;
}

void Scroller::initialize() {
    listeners_ += on<TouchEvent>(events::Touch, [this](TouchEvent& e) { onTouch(e); });
    listeners_ += on<WheelEvent>(events::Wheel, [this](WheelEvent& e) { onWheel(e); });
    // Off the stage there is nothing to show, so the clock must not go on moving the content.
    listeners_ += on(events::RemovedFromStage, [this](Event&) { stopScrolling(); });
}

void Scroller::setHorizontalScrollPolicy(ScrollPolicy p) {
    hPolicy_ = p;
    invalidate(InvalidLayout);
}

void Scroller::setVerticalScrollPolicy(ScrollPolicy p) {
    vPolicy_ = p;
    invalidate(InvalidLayout);
}

bool Scroller::canScrollX() const {
    // On lets a drag begin even when the content fits, though the position then stays at 0; Auto
    // needs content that overflows.
    return hPolicy_ == ScrollPolicy::On || (hPolicy_ == ScrollPolicy::Auto && maxX_ > 0);
}
bool Scroller::canScrollY() const {
    return vPolicy_ == ScrollPolicy::On || (vPolicy_ == ScrollPolicy::Auto && maxY_ > 0);
}

void Scroller::setCenterShortContent(bool on) {
    centerShort_ = on;
    invalidate(InvalidLayout);
}

void Scroller::setClipContent(bool on) {
    clipContent_ = on;
    invalidate(InvalidLayout);
}

void Scroller::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_) DisplayObjectContainer::removeChild(background_.get());
    background_ = std::move(skin);
    // The qualified call goes past any override to the scroller's own children, and index 0 puts
    // the skin beneath the viewport.
    if (background_) DisplayObjectContainer::addChildAt(background_, 0);
    invalidate(InvalidSkin);
}

void Scroller::setFixedScrollBar(ScrollBarLook look) {
    // The old parts must leave before bar_ is overwritten, as they are found through it.
    if (bar_.track) DisplayObjectContainer::removeChild(bar_.track.get());
    if (bar_.thumb) DisplayObjectContainer::removeChild(bar_.thumb.get());
    bar_ = std::move(look);
    for (auto* part : {bar_.track.get(), bar_.thumb.get()})
        if (part) part->setTouchable(false);
    // The track goes in first so that the thumb is drawn over it.
    if (bar_.track) DisplayObjectContainer::addChild(bar_.track);
    if (bar_.thumb) DisplayObjectContainer::addChild(bar_.thumb);
    invalidate(InvalidSkin);
}

// A bar laid over the content takes no width from it.
double Scroller::barRoom() const { return bar_.besideContent && (bar_.track || bar_.thumb) ? bar_.width : 0; }

std::optional<double> Scroller::contentViewWidth() const {
    if (!explicitWidth()) return std::nullopt;
    // A scroller set to 300 with a bar of 12 beside the content leaves 288. No value means that
    // the width is not fixed.
    return std::max(0.0, *explicitWidth() - barRoom());
}

void Scroller::setHorizontalScrollPosition(double x) {
    // A movement still running would overwrite the new position on its next frame.
    stopScrolling();
    applyPosition(x, scrollY_);
}

void Scroller::setVerticalScrollPosition(double y) {
    stopScrolling();
    applyPosition(scrollX_, y);
}

void Scroller::scrollToPosition(std::optional<double> x, std::optional<double> y, double seconds) {
    validate();
    // An axis without a value keeps its place. The limits used here are current because of the
    // validation above.
    Point to{clampTo(x.value_or(scrollX_), maxX_), clampTo(y.value_or(scrollY_), maxY_)};
    FrameClock* clock = uiClock();
    // Without a clock nothing could advance the mover, so the position jumps; no Complete event
    // follows a jump.
    if (seconds <= 0 || !clock) {
        stopScrolling();
        applyPosition(to.x, to.y);
        return;
    }
    mover_->runTo({scrollX_, scrollY_}, to, seconds);
    moving_ = true;
    clock->add(*mover_);
}

int Scroller::horizontalPageIndex() const {
    double page = actualWidth();
    // Rounds to the nearest page: at 460 with pages of 300, 1.53 gives page 2. A width of 0, as
    // before the first layout, gives page 0.
    return page > 0 ? static_cast<int>(std::lround(scrollX_ / page)) : 0;
}

int Scroller::verticalPageIndex() const {
    double page = actualHeight();
    return page > 0 ? static_cast<int>(std::lround(scrollY_ / page)) : 0;
}

void Scroller::scrollToPageIndex(int horizontal, int vertical, double seconds) {
    // The page size is read for the arguments below, before scrollToPosition() does its own
    // validation.
    validate();
    scrollToPosition(horizontal * actualWidth(), vertical * actualHeight(), seconds);
}

void Scroller::stopScrolling() {
    mover_->stop();
    moving_ = false;
}

void Scroller::applyPosition(double x, double y) {
    x = clampTo(x, maxX_);
    y = clampTo(y, maxY_);
    // An unchanged position sends no event; draw() has to get round this when the layout changes.
    if (x == scrollX_ && y == scrollY_) return;
    scrollX_ = x;
    scrollY_ = y;
    // Content 300 wide in a view of 400 starts at 50.
    double offX = centerShort_ && contentW_ < actualWidth() ? (actualWidth() - contentW_) / 2 : 0;
    double offY = centerShort_ && contentH_ < actualHeight() ? (actualHeight() - contentH_) / 2 : 0;
    viewPort_->setPosition(offX - scrollX_, offY - scrollY_);
    refreshBar();
    scrolled();
    dispatch(events::Scroll);
}

DisplayObject* Scroller::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Tested before the children, because content that is clipped away must not take touches.
    if (clipContent_ && !Rect{0, 0, actualWidth(), actualHeight()}.contains(local)) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    // Empty room in the viewport still takes a drag.
    return Rect{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

void Scroller::onTouch(TouchEvent& e) {
    FrameClock* clock = uiClock();
    // Without a clock the time stays 0, so the elapsed time at the end is 0 and no throw speed
    // results.
    const double now = clock ? clock->elapsed() : 0;
    Point at = e.globalPosition();
    switch (e.phase()) {
    case TouchPhase::Began:
        // One finger drags at a time; others are ignored until it lifts.
        if (touchId_) return;
        touchId_ = e.touchId();
        touchStart_ = at;
        scrollStart_ = {scrollX_, scrollY_};
        dragging_ = false;
        samples_.clear();
        samples_.push_back({now, at});
        // A touch on moving content stops it where it is.
        if (moving_) stopScrolling();
        break;
    case TouchPhase::Moved: {
        if (!touchId_ || *touchId_ != e.touchId()) return;
        // Stage points to local points: the scroller may be scaled.
        Point a = globalToLocal(touchStart_), b = globalToLocal(at);
        double dx = b.x - a.x, dy = b.y - a.y;
        if (!dragging_) {
            // An axis that cannot scroll does not start a drag, so a sideways move over a purely
            // vertical scroller leaves the touch unclaimed.
            bool overX = canScrollX() && std::abs(dx) > dragThreshold;
            bool overY = canScrollY() && std::abs(dy) > dragThreshold;
            if (!overX && !overY) return;
            dragging_ = true;
            TouchClaims::claim(e.touchId(), this);
        }
        samples_.push_back({now, at});
        // Old samples go so that the throw reflects the last moments, not the whole drag; two are
        // kept so that a speed can still be computed.
        while (samples_.size() > 2 && now - samples_.front().time > sampleWindow)
            samples_.erase(samples_.begin());
        // Counts from where the drag began, not from the last move, so the content stays with the
        // finger after a push past an edge. From 100, a finger moved 50 to the left gives 150.
        applyPosition(canScrollX() ? scrollStart_.x - dx : scrollX_, canScrollY() ? scrollStart_.y - dy : scrollY_);
        break;
    }
    case TouchPhase::Ended: {
        if (!touchId_ || *touchId_ != e.touchId()) return;
        // Freed before the drag test, so a plain tap also makes room for the next touch.
        touchId_.reset();
        if (!dragging_) return;
        dragging_ = false;
        TouchClaims::release(e.touchId(), this);
        double vx = 0, vy = 0;
        if (samples_.size() >= 2) {
            const Sample& first = samples_.front();
            double dt = now - first.time;
            if (dt > 0) {
                Point a = globalToLocal(first.at), b = globalToLocal(at);
                // The content runs against the finger: 40 points to the left in 0.1 seconds is a
                // speed of +400. A pause before lifting lengthens dt and so weakens the throw.
                vx = -(b.x - a.x) / dt;
                vy = -(b.y - a.y) / dt;
            }
        }
        finishDrag(canScrollX() ? vx : 0, canScrollY() ? vy : 0);
        break;
    }
    case TouchPhase::Hover:
        break;
    }
}

void Scroller::finishDrag(double vx, double vy) {
    FrameClock* clock = uiClock();
    if (snapToPages_) {
        // The page the throw points to, or the nearest one.
        auto target = [](double pos, double v, double page, double max) {
            if (page <= 0) return pos;
            double p = pos / page;
            // With pages of 300 and the position at 390, p is 1.3: a speed of 250 leads to page 2,
            // -250 to page 1, and a slow 50 to the nearest, page 1.
            double index = std::abs(v) > 200 ? (v > 0 ? std::ceil(p) : std::floor(p)) : std::round(p);
            // A last page that is not full ends at the limit instead of a whole multiple.
            return clampTo(index * page, max);
        };
        scrollToPosition(target(scrollX_, vx, actualWidth(), maxX_), target(scrollY_, vy, actualHeight(), maxY_), 0.3);
        return;
    }
    // Too slow for a throw: the content rests where the finger left it, and no Complete is sent.
    if (!clock || std::hypot(vx, vy) < minThrowSpeed) return;
    mover_->throwWith(vx, vy);
    moving_ = true;
    clock->add(*mover_);
}

void Scroller::onWheel(WheelEvent& e) {
    if (!enabled()) return;
    double step = wheelStep_;
    // Vertical scrolling goes first. When that axis cannot move, the same wheel turn drives the
    // horizontal one, so an ordinary wheel works on a sideways strip.
    if (canScrollY() && e.dy() != 0) {
        double target =
            snapToPages_ ? (verticalPageIndex() - (e.dy() > 0 ? 1 : -1)) * actualHeight() : scrollY_ - e.dy() * step;
        scrollToPosition(std::nullopt, target, 0.15);
        // Stops here once used, so a scroller around this one does not move as well; an unused
        // turn travels on.
        e.stopPropagation();
    } else if (canScrollX() && (e.dx() != 0 || e.dy() != 0)) {
        // The two deltas have opposite signs here: a positive dx moves the position forward, a
        // positive dy moves it back.
        double d = e.dx() != 0 ? -e.dx() : e.dy();
        double target = snapToPages_ ? (horizontalPageIndex() - (d > 0 ? 1 : -1)) * actualWidth() : scrollX_ - d * step;
        scrollToPosition(target, std::nullopt, 0.15);
        e.stopPropagation();
    }
}

Point Scroller::measureContent() {
    viewPort_->validate();
    return {viewPort_->actualWidth(), viewPort_->actualHeight()};
}

void Scroller::refreshMask() {
    if (!clipContent_) {
        // The mask is taken off before the quad is let go.
        if (clip_) setMask(nullptr);
        clip_.reset();
        return;
    }
    if (!clip_) clip_ = std::make_shared<Quad>(actualWidth(), actualHeight());
    // One quad is kept and resized with each layout.
    clip_->setSize(actualWidth(), actualHeight());
    setMask(clip_);
}

void Scroller::refreshBar() {
    if (!bar_.track && !bar_.thumb) return;
    const bool show = bar_.alwaysShown || maxY_ > 0;
    const double x = actualWidth() - bar_.width;
    if (bar_.track) {
        bar_.track->setVisible(show);
        resizeObject(*bar_.track, bar_.width, actualHeight());
        bar_.track->setPosition(x, 0);
    }
    if (bar_.thumb) {
        bar_.thumb->setVisible(show);
        if (!show) return;
        // Content that fits gives the thumb the whole bar.
        const double total = contentH_ > actualHeight() ? contentH_ : actualHeight();
        // The thumb shows the visible share: 200 of 800 points gives 200 * 200 / 800 = 50. Twice
        // the bar's width is the least, so that long content leaves it visible.
        const double len = total > 0 ? std::max(bar_.width * 2, actualHeight() * actualHeight() / total) : 0;
        const double travel = actualHeight() - len;
        resizeObject(*bar_.thumb, bar_.width, len);
        // Maps the scroll range onto the free track: with 150 points of travel, position 300 of
        // 600 puts the thumb at 75.
        bar_.thumb->setPosition(x, maxY_ > 0 ? travel * scrollY_ / maxY_ : 0);
    }
}

void Scroller::draw() {
    // An axis that does not scroll gives the content the viewport's room on it.
    const bool fixW = hPolicy_ == ScrollPolicy::Off;
    const bool fixH = vPolicy_ == ScrollPolicy::Off;
    // Set before measuring, because the content's size can depend on the room it is given.
    viewPort_->setExplicitWidth(fixW ? contentViewWidth() : std::nullopt);
    viewPort_->setExplicitHeight(fixH ? explicitHeight() : std::nullopt);
    viewPort_->setViewSize(contentViewWidth(), explicitHeight());
    Point content = measureContent();
    contentW_ = content.x;
    contentH_ = content.y;
    const Point view = measureView(content);
    double w = view.x, h = view.y;
    if (background_) {
        Point bg = naturalSize(*background_);
        w = std::max(w, bg.x);
        h = std::max(h, bg.y);
    }
    // Settles the actual size, which the limits, the background, the mask and the bar below are
    // computed from.
    saveMeasurements(w, h);
    const double viewWidth = std::max(0.0, actualWidth() - barRoom());
    // Without an explicit width, the room is known only after measuring, so the viewport is told
    // now.
    if (!fixW && !explicitWidth()) viewPort_->setViewSize(viewWidth, actualHeight());
    // A bar beside the content narrows the view: content of 800 in 288 can scroll by 512.
    maxX_ = std::max(0.0, contentW_ - viewWidth);
    maxY_ = std::max(0.0, contentH_ - actualHeight());
    // A limit of 0 also brings back a position left from before scrolling was turned off.
    if (hPolicy_ == ScrollPolicy::Off) maxX_ = 0;
    if (vPolicy_ == ScrollPolicy::Off) maxY_ = 0;
    if (background_) {
        resizeObject(*background_, actualWidth(), actualHeight());
        background_->setPosition(0, 0);
    }
    refreshMask();
    double x = scrollX_, y = scrollY_;
    scrollX_ = scrollY_ = -1; // forces the position through, with the new content offsets
    // Clamps the old position to the new limits, as when the content has shrunk. A layout
    // therefore sends the scroll event even if the position is the same.
    applyPosition(x, y);
    if (scrollX_ < 0) scrollX_ = 0;
    if (scrollY_ < 0) scrollY_ = 0;
}

void Scroller::dispose() {
    stopScrolling();
    // The end of a touch still held will not be heard any more, so its claim is given up here.
    if (touchId_) TouchClaims::release(*touchId_, this);
    listeners_.clear();
    Control::dispose();
}

} // namespace mrv
