/*
 * Routes input to display objects and keeps the state that links one pointer event to the next.
 * touch() finds a target by hit test, records it in touches_ for a press or in hovered_ for a
 * hover, and delivers through send(). Both records are weak, so they never keep a removed object
 * alive. Keys go through their own dispatcher, keys_, while resize and text events go to the
 * stage's listeners.
 */
#include "platform/display/Stage.hpp"

namespace mrv {

Point TouchEvent::location(const DisplayObject& space) const { return space.globalToLocal(global_); }

Stage::Stage(double width, double height)
    : width_(width)
    , height_(height) {}

Stage::~Stage() = default;

void Stage::resize(double width, double height, double contentScale) {
    width_ = width;
    height_ = height;
    const double before = contentScale_;
    // A zero or negative scale falls back to 1.
    contentScale_ = contentScale > 0 ? contentScale : 1.0;
    // Text is laid out at device pixels, so its size in points follows the scale: what measured it measures again
    // before the listeners lay the stage out for its new size.
    if (contentScale_ != before) contentScaleChanged();
    ResizeEvent e(width, height);
    dispatch(e);
}

DisplayObject* Stage::hitTestStage(Point position) {
    // Goes from the last child to the first and stops at the first hit. Each child gets the point
    // in its own coordinates, through the inverse of its matrix.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = childAt(i);
        if (auto* hit = c->hitTest(c->transformationMatrix().inverted().apply(position))) return hit;
    }
    return nullptr;
}

void Stage::send(DisplayObject& target, TouchEvent& e) {
    e.setHitObject(&target);
    // The target may be destroyed by a listener; hold it for the dispatch.
    auto keep = target.weak_from_this().lock();
    target.dispatch(e);
}

void Stage::touch(int touchId, TouchPhase phase, Point position) {
    switch (phase) {
    case TouchPhase::Hover: {
        DisplayObject* hit = hitTestStage(position);
        auto previous = hovered_.lock();
        // The object left hears first, with a false flag. An object still under the pointer gets
        // no such event, but hears the true one again on each hover.
        if (previous && previous.get() != hit) {
            TouchEvent out(touchId, TouchPhase::Hover, position, false);
            send(*previous, out);
        }
        hovered_ = hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>{};
        if (hit) {
            TouchEvent over(touchId, TouchPhase::Hover, position, true);
            send(*hit, over);
        }
        break;
    }
    case TouchPhase::Began: {
        DisplayObject* hit = hitTestStage(position);
        if (auto previous = hovered_.lock(); previous && previous.get() != hit) {
            TouchEvent out(touchId, TouchPhase::Hover, position, false);
            send(*previous, out);
        }
        // A press ends hovering, so the next Hover starts with no previous object.
        hovered_.reset();
        if (!hit) {
            // A press on nothing also drops a stale hold under the same id, so later moves cannot
            // reach an old target.
            touches_.erase(touchId);
            break;
        }
        touches_[touchId] = Held{hit->weak_from_this(), position};
        TouchEvent e(touchId, TouchPhase::Began, position);
        send(*hit, e);
        break;
    }
    case TouchPhase::Moved: {
        auto it = touches_.find(touchId);
        if (it == touches_.end()) break;
        // Repeated positions send nothing.
        if (it->second.last == position) break;
        it->second.last = position;
        // The held object stays the target wherever the pointer goes. Once it is destroyed, the
        // entry is dropped and the rest of the touch is ignored.
        auto target = it->second.target.lock();
        if (!target) {
            touches_.erase(it);
            break;
        }
        TouchEvent e(touchId, TouchPhase::Moved, position);
        send(*target, e);
        break;
    }
    case TouchPhase::Ended: {
        auto it = touches_.find(touchId);
        if (it == touches_.end()) break;
        auto target = it->second.target.lock();
        // Erased before the dispatch, so a listener may change touches_ freely and cancelTouches()
        // sees the map shrink.
        touches_.erase(it);
        if (!target) break;
        TouchEvent e(touchId, TouchPhase::Ended, position);
        send(*target, e);
        break;
    }
    }
}

void Stage::cancelTouches() {
    while (!touches_.empty()) {
        // Starts from begin() each time, because listeners run by touch() can change the map and
        // invalidate an iterator. The id and position are copied since touch() erases the entry.
        auto it = touches_.begin();
        const int id = it->first;
        const Point p = it->second.last;
        touch(id, TouchPhase::Ended, p);
    }
}

void Stage::wheel(Point position, double dx, double dy) {
    DisplayObject* hit = hitTestStage(position);
    WheelEvent e(position, dx, dy);
    if (!hit) {
        // With no object under the pointer, the stage itself gets the event.
        dispatch(e);
        return;
    }
    // Keeps the object alive if a listener removes it during the dispatch.
    auto keep = hit->weak_from_this().lock();
    hit->dispatch(e);
}

void Stage::textInput(std::string text) {
    TextInputEvent e(std::move(text));
    dispatch(e);
}

Listener Stage::onKeyDown(std::function<void(KeyboardEvent&)> handler, int priority) const {
    return keys_.on<KeyboardEvent>(events::KeyDown, std::move(handler), priority);
}

Listener Stage::onKeyUp(std::function<void(KeyboardEvent&)> handler, int priority) const {
    return keys_.on<KeyboardEvent>(events::KeyUp, std::move(handler), priority);
}

void Stage::keyDown(int keyCode, bool shift, bool ctrl, bool alt, bool repeat) {
    KeyboardEvent e(events::KeyDown, keyCode, shift, ctrl, alt, repeat);
    keys_.dispatch(e);
}

void Stage::keyUp(int keyCode, bool shift, bool ctrl, bool alt) {
    KeyboardEvent e(events::KeyUp, keyCode, shift, ctrl, alt);
    keys_.dispatch(e);
}

} // namespace mrv
