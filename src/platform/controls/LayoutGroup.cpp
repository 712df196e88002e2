/*
 * Measures a group of children with or without a layout, stretches a background under them, and
 * fades or irises the whole group in and out. Property setters store their value and invalidate;
 * the work is done in draw(), which picks the background, runs the layout, saves the size and then
 * fits the background and the clip quad to it. Effects run beside this as a tween on the UI clock
 * and use the same mask slot as clipping. Stage listeners and tween callbacks capture a raw this,
 * so dispose() drops them before the base class is disposed.
 */
#include "platform/controls/LayoutGroup.hpp"

#include "platform/display/FrameClock.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

LayoutGroup::LayoutGroup() = default;

void LayoutGroup::show(ShowEffect effect, double seconds, std::function<void()> done) {
    runEffect(effect, true, seconds, std::move(done));
}

void LayoutGroup::hide(ShowEffect effect, double seconds, std::function<void()> done) {
    runEffect(effect, false, seconds, std::move(done));
}

// Does nothing when no effect is active. The mask is cleared just when it is still the iris,
// because draw() may have put the clip quad there since.
void LayoutGroup::endEffect() {
    effectTween_.reset();
    if (iris_) {
        if (mask() == iris_) setMask(nullptr);
        iris_.reset();
    }
}

void LayoutGroup::runEffect(ShowEffect effect, bool showing, double seconds, std::function<void()> done) {
    endEffect();
    FrameClock* clock = uiClock();
    // One ending for both the immediate and the animated path. Alpha returns to 1 even after a
    // fade-out, so a hidden group has full opacity when it is next made visible.
    auto finish = [this, showing, done = std::move(done)] {
        endEffect();
        setAlpha(1);
        setVisible(showing);
        if (done) done();
    };
    // Without a clock nothing would advance the tween, so the end state is applied at once and
    // done still runs.
    if (effect == ShowEffect::None || seconds <= 0 || !clock) {
        finish();
        return;
    }
    // Brings the size up to date first, since the iris takes its radius and centre from it.
    validate();
    setVisible(true);
    effectTween_ = std::make_unique<Tween>(seconds, Transition::EaseOut);
    if (effect == ShowEffect::Fade) {
        // A fade-in starts from 0, but a fade-out starts from the present alpha, so a half-faded
        // group does not jump to full opacity first.
        setAlpha(showing ? 0 : alpha());
        effectTween_->animate([this] { return alpha(); }, [this](double a) { setAlpha(a); }, showing ? 1.0 : 0.0);
    } else {
        // A circle that covers the whole group at full size, scaled from its centre.
        const double w = actualWidth(), h = actualHeight();
        // Half the diagonal reaches the corners, plus 1 as margin: a 300 by 400 group has a
        // diagonal of 500 and gets a radius of 251.
        iris_ = Mesh::circle(0, 0, std::hypot(w, h) / 2 + 1, 0xFFFFFF, 64);
        iris_->setPosition(w / 2, h / 2);
        iris_->setScale(showing ? 0.0 : 1.0);
        setMask(iris_);
        auto mesh = iris_;
        effectTween_->animate([mesh] { return mesh->scaleX(); }, [mesh](double s) { mesh->setScale(s); },
                              showing ? 1.0 : 0.0);
    }
    // The clock allows a tween to be destroyed in its own completion, which finish() does.
    effectTween_->onComplete(finish);
    clock->add(*effectTween_);
}
LayoutGroup::~LayoutGroup() = default;

std::span<const std::string_view> LayoutGroup::styleClasses() const {
    static constexpr std::string_view classes[] = {"LayoutGroup", "Control"};
    return classes;
}

void LayoutGroup::setLayout(std::shared_ptr<Layout> layout) {
    layout_ = std::move(layout);
    invalidate(InvalidLayout);
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (skin == background_) return;
    // The old skin leaves the child list while background_ still owns it, and the raw pointer is
    // cleared with it, so refreshBackground() never compares against a skin that is gone.
    if (background_ && background_.get() == shownBackground_) {
        removeChild(background_.get());
        shownBackground_ = nullptr;
    }
    background_ = std::move(skin);
    backgroundSize_ = pictureSize(background_.get());
    invalidate(InvalidSkin);
}

void LayoutGroup::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin) {
    if (disabledBackground_ && disabledBackground_.get() == shownBackground_) {
        removeChild(disabledBackground_.get());
        shownBackground_ = nullptr;
    }
    disabledBackground_ = std::move(skin);
    disabledBackgroundSize_ = pictureSize(disabledBackground_.get());
    invalidate(InvalidSkin);
}

void LayoutGroup::setSizeToStage(bool on) {
    sizeToStage_ = on;
    // Called directly because the group may already have been initialized while the flag was off.
    initialize();
    invalidate(InvalidSize);
}

void LayoutGroup::setViewSize(std::optional<double> w, std::optional<double> h) {
    if (w == viewWidth_ && h == viewHeight_) return;
    viewWidth_ = w;
    viewHeight_ = h;
    invalidate(InvalidLayout);
}

void LayoutGroup::setClipContent(bool on) {
    clip_ = on;
    invalidate(InvalidLayout);
}

void LayoutGroup::initialize() {
    if (!sizeToStage_) return;
    auto follow = [this] {
        if (Stage* s = stage()) {
            setSize(s->stageWidth(), s->stageHeight());
            // The handler asks for the stage again rather than keeping s, since the group may have
            // left that stage by the time it runs.
            stageListener_ = s->on(events::Resize, [this](Event&) {
                if (Stage* st = stage()) setSize(st->stageWidth(), st->stageHeight());
            });
        }
    };
    // The listener covers a group that reaches a stage later; the direct call below covers one
    // that is already on it.
    addedListener_ = on(events::AddedToStage, [follow](Event&) { follow(); });
    follow();
}

std::vector<DisplayObject*> LayoutGroup::layoutItems() const {
    std::vector<DisplayObject*> items;
    items.reserve(children().size());
    // The shown background and the clip quad take their size from the group, so measuring them as
    // content would feed the group its own size back.
    for (const auto& c : children())
        if (c.get() != shownBackground_ && c != clipMask_) items.push_back(c.get());
    return items;
}

void LayoutGroup::refreshBackground() {
    // A disabled group without a disabled skin keeps the normal one.
    DisplayObject* want = (!enabled() && disabledBackground_) ? disabledBackground_.get() : background_.get();
    if (want == shownBackground_) return;
    if (shownBackground_) removeChild(shownBackground_);
    shownBackground_ = want;
    if (want) addChildAt(want == background_.get() ? background_ : disabledBackground_, 0);
}

Point LayoutGroup::backgroundSize(DisplayObject& skin) const {
    if (dynamic_cast<Control*>(&skin)) return naturalSize(skin);
    // Not the size the last draw stretched it to, or the group could never shrink to a smaller content again.
    return &skin == background_.get() ? backgroundSize_ : disabledBackgroundSize_;
}

void LayoutGroup::draw() {
    refreshBackground();
    LayoutRoom room{explicitWidth(), explicitHeight(), viewWidth_, viewHeight_};
    auto items = layoutItems();
    if (layout_) {
        content_ = layout_->layout(items, room);
    } else {
        // Extents are measured from the group's origin, so a child lying wholly at negative
        // coordinates adds nothing.
        double w = 0, h = 0;
        for (auto* item : items) {
            if (auto* c = dynamic_cast<Control*>(item)) c->validate();
            Rect b = item->boundsInParent();
            w = std::max(w, b.right());
            h = std::max(h, b.bottom());
        }
        content_ = {w, h};
    }
    // Content and picture both count: a background larger than the content sets the size.
    double w = content_.x, h = content_.y;
    // One explicit side is enough to leave the background out of the measuring. With both sides
    // open, content of 80 by 30 over a 100 by 20 picture gives 100 by 30.
    if (shownBackground_ && !explicitWidth() && !explicitHeight()) {
        Point bg = backgroundSize(*shownBackground_);
        w = std::max(w, bg.x);
        h = std::max(h, bg.y);
    }
    saveMeasurements(w, h);
    if (layout_ && (!explicitWidth() || !explicitHeight()) &&
        (actualWidth() != content_.x || actualHeight() != content_.y)) {
        // Laid out again in the final room, so that anchors to the right or bottom edge settle.
        content_ = layout_->layout(items, {actualWidth(), actualHeight(), viewWidth_, viewHeight_});
    }
    if (shownBackground_) {
        resizeObject(*shownBackground_, actualWidth(), actualHeight());
        shownBackground_->setPosition(0, 0);
    }
    if (clip_) {
        auto quad = std::dynamic_pointer_cast<Quad>(clipMask_);
        if (!quad) {
            quad = std::make_shared<Quad>(actualWidth(), actualHeight());
            clipMask_ = quad;
        }
        // A quad kept from an earlier draw still has the old size, so it is refitted on every
        // draw.
        quad->setSize(actualWidth(), actualHeight());
        setMask(clipMask_);
    } else if (clipMask_) {
        setMask(nullptr);
        clipMask_.reset();
    }
}

void LayoutGroup::dispose() {
    endEffect();
    stageListener_.reset();
    addedListener_.reset();
    Control::dispose();
}

} // namespace mrv
