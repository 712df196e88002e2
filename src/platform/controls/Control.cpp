/*
 * Gives display objects a layout size and redraws them only when something changed. invalidate()
 * gathers flags and puts a control that was valid into the shared ValidationQueue, which the UI
 * clock runs at the start and end of each frame, parents before children. validate() then styles
 * the control, initializes it once and calls draw(), which can report its size through
 * saveMeasurements(); a new size invalidates the parent control in turn. Controls under a hidden
 * ancestor may be held back until it is shown. TouchClaims records who has taken over a touch, and
 * the last functions size and measure display objects, controls or not.
 */
#include "platform/controls/Control.hpp"

#include "platform/controls/Layouts.hpp"
#include "platform/controls/Theme.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/SlicedImage.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace mrv {

namespace {
// The tolerance keeps rounding noise from counting as a resize, which would lay out the parent
// again.
bool sameSize(double a, double b) { return std::abs(a - b) < 1e-9; }
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

namespace {
FrameClock* theUiClock = nullptr;
/// The validations at the start and at the end of each frame of the UI clock.
std::pair<Listener, Listener>& uiFrameListeners() {
    static std::pair<Listener, Listener> listeners;
    return listeners;
}
} // namespace

FrameClock* uiClock() { return theUiClock; }

// The new listeners replace those of the former clock. With a null clock no frame runs the queue,
// and it waits for a reveal() or a direct validateAll().
void setUiClock(FrameClock* clock) {
    theUiClock = clock;
    // Deferred draws happen at the start of each frame, after the input that caused them, and again once the
    // clock's tweens, timers and delayed calls have run, so that a panel they show or change is drawn with its changes
    // in the frame that makes them.
    auto& [start, end] = uiFrameListeners();
    start = clock ? clock->onFrame([](double) { ValidationQueue::shared().validateAll(); }) : Listener{};
    end = clock ? clock->onFrameEnd([] { ValidationQueue::shared().validateAll(); }) : Listener{};
}

Control::Control() {
    // A control that was never validated waits for its first draw once it is on the stage.
    addedToStage_ = on(events::AddedToStage, [this](Event&) {
        // Queuing a control twice does no harm, since validate() draws nothing once the flags are
        // clear. A valid control is measured again if it was drawn at another content scale, or
        // off the stage, where drawnScale_ is 0.
        if (invalid_ != 0 && !validating_)
            ValidationQueue::shared().add(*this);
        else if (measuresByPixels() && drawnScale_ != stage()->contentScale())
            invalidate(InvalidSize);
    });
}
Control::~Control() = default;

void Control::setExplicitWidth(std::optional<double> w) {
    // NaN or infinity means no explicit width, so setSize(NaN, 40) fixes the height and lets the
    // width be measured.
    if (w && !std::isfinite(*w)) w.reset();
    if (w == explicitWidth_) return;
    explicitWidth_ = w;
    invalidate(InvalidSize);
}

void Control::setExplicitHeight(std::optional<double> h) {
    if (h && !std::isfinite(*h)) h.reset();
    if (h == explicitHeight_) return;
    explicitHeight_ = h;
    invalidate(InvalidSize);
}

void Control::setSize(double w, double h) {
    setExplicitWidth(w);
    setExplicitHeight(h);
}

double Control::width() const { return actualWidth_ * std::abs(scaleX()); }
double Control::height() const { return actualHeight_ * std::abs(scaleY()); }

void Control::setMinWidth(double v) {
    minWidth_ = finiteOr(v, 0);
    invalidate(InvalidSize);
}
void Control::setMinHeight(double v) {
    minHeight_ = finiteOr(v, 0);
    invalidate(InvalidSize);
}
void Control::setMaxWidth(double v) {
    // Infinity, the natural way to say no maximum, becomes a large finite number. The limits bind
    // measured sizes only, not explicit ones.
    maxWidth_ = finiteOr(v, 1e9);
    invalidate(InvalidSize);
}
void Control::setMaxHeight(double v) {
    maxHeight_ = finiteOr(v, 1e9);
    invalidate(InvalidSize);
}

void Control::setIncludeInLayout(bool v) {
    if (v == includeInLayout_) return;
    includeInLayout_ = v;
    notifyParentLayout();
}

void Control::setLayoutData(std::shared_ptr<LayoutData> data) {
    // The link is cut only if it still points here: data since given to another control keeps its
    // new owner.
    if (layoutData_ && layoutData_->owner_ == this) layoutData_->owner_ = nullptr;
    layoutData_ = std::move(data);
    if (layoutData_) layoutData_->owner_ = this;
    notifyParentLayout();
}

void Control::setVisible(bool v) {
    if (v == visible()) return;
    DisplayObject::setVisible(v);
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    invalidate(InvalidState);
}

void Control::setStyleName(std::string name) {
    // An unchanged name still goes through while the control is unstyled. Clearing styled_ makes
    // the next validate() apply the theme again.
    if (name == styleName_ && styled_) return;
    styleName_ = std::move(name);
    styled_ = false;
    invalidate(InvalidStyles);
}

std::span<const std::string_view> Control::styleClasses() const {
    static constexpr std::string_view classes[] = {"Control"};
    return classes;
}

// Only the step from valid to invalid queues the control, so three setters in a row cost one entry
// and one draw with their flags combined. During validate() nothing is queued, because its loop
// picks up new flags itself.
void Control::invalidate(std::uint32_t flags) {
    if (isDisposed()) return;
    bool wasValid = invalid_ == 0;
    invalid_ |= flags;
    if (wasValid && !validating_) ValidationQueue::shared().add(*this);
}

void Control::applyStyle() {
    // Set before the theme runs, so that a style name changed meanwhile clears it again and is not
    // lost.
    styled_ = true;
    if (Theme* theme = Theme::current()) {
        resetLook();
        theme->apply(*this);
    }
    dispatch(events::StyleApplied);
}

void Control::validate() {
    if (isDisposed() || validating_) return;
    // Style and initialization come before the first draw and run even when no flag is set. A
    // nested call returns above.
    if (!styled_) applyStyle();
    if (!initialized_) {
        initialized_ = true;
        initialize();
    }
    if (invalid_ == 0) return;
    validating_ = true;
    // A draw may invalidate again (a child that resized); a few rounds settle it.
    for (int round = 0; round < 4 && invalid_ != 0; ++round) {
        // The flags move to drawing_ before draw(), so it can ask what changed, while those it
        // raises itself count for the next round.
        drawing_ = invalid_;
        invalid_ = 0;
        draw();
    }
    drawing_ = 0;
    // Flags left after four rounds are dropped. If they stayed, invalidate() would take the
    // control for one already queued and never queue it again.
    invalid_ = 0;
    validating_ = false;
    const Stage* s = stage();
    drawnScale_ = s ? s->contentScale() : 0;
}

// Returns whether the size changed. An explicit size wins over the limits, and a minimum wins over
// a smaller maximum: 100 and 50 clamp to 100, which also keeps the bounds of std::clamp in order.
// The new size is stored before anyone is told, so listeners read it.
bool Control::saveMeasurements(double width, double height) {
    double w =
        explicitWidth_ ? *explicitWidth_ : std::clamp(finiteOr(width, 0), minWidth_, std::max(minWidth_, maxWidth_));
    double h = explicitHeight_ ? *explicitHeight_
                               : std::clamp(finiteOr(height, 0), minHeight_, std::max(minHeight_, maxHeight_));
    if (sameSize(w, actualWidth_) && sameSize(h, actualHeight_)) return false;
    actualWidth_ = w;
    actualHeight_ = h;
    notifyParentLayout();
    dispatch(events::Resize);
    return true;
}

// Reaches only a direct parent that is a Control; a plain container in between stops it.
void Control::notifyParentLayout() {
    if (auto* p = dynamic_cast<Control*>(parent())) p->invalidate(InvalidLayout);
}

DisplayObject& Control::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject& Control::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    DisplayObject& added = DisplayObjectContainer::addChildAt(std::move(child), index);
    invalidate(InvalidLayout);
    return added;
}

std::shared_ptr<DisplayObject> Control::removeChild(DisplayObject* child, bool disposeIt) {
    auto removed = DisplayObjectContainer::removeChild(child, disposeIt);
    if (removed) invalidate(InvalidLayout);
    return removed;
}

void Control::setChildIndex(DisplayObject* child, int index) {
    DisplayObjectContainer::setChildIndex(child, index);
    invalidate(InvalidLayout);
}

Rect Control::bounds(const DisplayObject* space) const {
    // Once it has a size, a control's bounds are its own box, even if children reach beyond it.
    // Before that, the children decide.
    if (actualWidth_ <= 0 && actualHeight_ <= 0) return DisplayObjectContainer::bounds(space);
    return transformationMatrixTo(space).mapRect({0, 0, actualWidth_, actualHeight_});
}

void Control::contentScaleChanged() {
    if (measuresByPixels()) invalidate(InvalidSize);
    DisplayObjectContainer::contentScaleChanged();
}

void Control::dispose() {
    // A queue entry may outlive this; validateAll() skips disposed controls.
    invalid_ = 0;
    DisplayObjectContainer::dispose();
}

ValidationQueue::ValidationQueue() {
    DisplayObject::setWaitingDrawsRevealer([](DisplayObject& shown) { ValidationQueue::shared().reveal(shown); });
}

ValidationQueue& ValidationQueue::shared() {
    static ValidationQueue queue;
    return queue;
}

// Held weakly, so waiting for a draw does not keep a control alive.
void ValidationQueue::add(Control& control) { queue_.push_back(control.weak_from_this()); }

// Returns the hidden ancestor that lets this control wait, or null when it must draw now. A hidden
// ancestor of fixed size can wait, as its contents cannot change its size. One without is held
// back only if no control above might need its measurements. The walk goes on to the root after a
// find, because depth counts all ancestors.
DisplayObject* ValidationQueue::hiddenBy(const Control& control, int& depth) {
    // The nearest hidden ancestor of explicit size, else the nearest hidden one with no control above it.
    DisplayObject* measured = nullptr;
    DisplayObject* hider = nullptr;
    depth = 0;
    for (auto* p = control.parent(); p; p = p->parent()) {
        ++depth;
        if (hider) continue;
        // Comes before the visibility test, so a hidden control clears the candidate below it and
        // can then become the candidate itself.
        if (measured && dynamic_cast<Control*>(p)) measured = nullptr;
        if (p->visible()) continue;
        auto* c = dynamic_cast<Control*>(p);
        if (c && c->explicitWidth() && c->explicitHeight())
            hider = p;
        else if (!measured)
            measured = p;
    }
    return hider ? hider : measured;
}

void ValidationQueue::reveal(DisplayObject& shown) {
    // What it held draws now, before anyone reads or draws it in this frame; so does what that makes waiting.
    std::erase_if(held_, [&](Held& held) {
        auto control = std::dynamic_pointer_cast<Control>(held.control.lock());
        if (!control) return true;
        // Entries of other hiders stay. A released control that is still under another hidden
        // ancestor is held again by validateAll() under that one.
        if (held.hider != &shown) return false;
        control->held_ = false;
        queue_.push_back(std::move(held.control));
        return true;
    });
    validateAll();
}

void ValidationQueue::validateAll() {
    for (int pass = 0; pass < 8 && !queue_.empty(); ++pass) {
        // Taken out first, because drawing may queue more controls; those wait for the next pass.
        // After eight passes the rest stays queued for the next call, so controls that keep
        // invalidating each other cannot hang a frame.
        auto batch = std::move(queue_);
        queue_.clear();
        std::vector<std::pair<int, std::shared_ptr<Control>>> controls;
        for (auto& weak : batch) {
            auto object = weak.lock();
            auto control = std::dynamic_pointer_cast<Control>(object);
            if (!control || control->isDisposed()) continue;
            int depth = 0;
            if (DisplayObject* hider = hiddenBy(*control, depth)) {
                // Marks the ancestor as having draws to release when it is shown. The held_ flag
                // keeps a control from being listed twice.
                hider->setHidesWaitingDraws();
                if (!control->held_) {
                    control->held_ = true;
                    held_.push_back({std::move(weak), hider});
                }
                continue;
            }
            controls.emplace_back(depth, std::move(control));
        }
        // A parent's draw may size and validate its children, whose own turn then finds nothing
        // left to do. Equal depths keep the order in which they were queued.
        std::stable_sort(controls.begin(), controls.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [depth, control] : controls)
            control->validate();
    }
}

namespace {
std::map<int, const void*>& claims() {
    static std::map<int, const void*> table;
    return table;
}
} // namespace

// A later claim on the same touch replaces the earlier one. Owners are only compared, never used
// as objects.
void TouchClaims::claim(int touchId, const void* owner) { claims()[touchId] = owner; }

void TouchClaims::release(int touchId, const void* owner) {
    // A former owner's late release leaves the claim of the new owner in place.
    auto it = claims().find(touchId);
    if (it != claims().end() && it->second == owner) claims().erase(it);
}

bool TouchClaims::claimedByOther(int touchId, const void* self) {
    auto it = claims().find(touchId);
    return it != claims().end() && it->second != self;
}

void resizeObject(DisplayObject& object, double width, double height) {
    width = std::max(0.0, finiteOr(width, 0));
    height = std::max(0.0, finiteOr(height, 0));
    if (auto* c = dynamic_cast<Control*>(&object)) {
        c->setSize(width, height);
        // Validated at once, so the caller can go on with a control already laid out at its new
        // size.
        c->validate();
    } else if (auto* q = dynamic_cast<Quad*>(&object)) {
        q->setSize(width, height);
    } else if (auto* i = dynamic_cast<Image*>(&object)) {
        i->setSize(width, height);
    } else if (auto* n = dynamic_cast<NineSliceImage*>(&object)) {
        n->setSize(width, height);
    } else if (auto* t = dynamic_cast<ThreeSliceImage*>(&object)) {
        t->setSize(width, height);
    } else {
        object.setWidth(width);
        object.setHeight(height);
    }
}

// A control is validated first and reports its current size, which is the explicit one if set.
// Objects of no listed kind are measured in their own space, so their own scale does not count.
Point naturalSize(DisplayObject& object) {
    if (auto* c = dynamic_cast<Control*>(&object)) {
        c->validate();
        return {c->actualWidth(), c->actualHeight()};
    }
    if (auto* q = dynamic_cast<Quad*>(&object)) return {q->quadWidth(), q->quadHeight()};
    if (auto* i = dynamic_cast<Image*>(&object)) return {i->imageWidth(), i->imageHeight()};
    if (auto* n = dynamic_cast<NineSliceImage*>(&object)) return {n->imageWidth(), n->imageHeight()};
    if (auto* t = dynamic_cast<ThreeSliceImage*>(&object)) return {t->imageWidth(), t->imageHeight()};
    Rect b = object.bounds(&object);
    return {b.width, b.height};
}

// Null and controls give {0, 0}; measuring a control here would style and draw it early.
Point pictureSize(DisplayObject* skin) { return skin && !dynamic_cast<Control*>(skin) ? naturalSize(*skin) : Point{}; }

} // namespace mrv
