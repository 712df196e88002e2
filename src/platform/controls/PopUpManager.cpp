/*
 * Keeps a stack of entries in the order they were added, the last on top. An entry holds its
 * pop-up weakly but owns its cover, and its listeners end with it. Removal through the manager and
 * removal by others both reach forget(), which drops the entry and takes the cover away.
 * layoutOverlays() fits covers to the stage and centres panels after each addition and stage
 * resize.
 */
#include "platform/controls/PopUpManager.hpp"

#include "platform/controls/Control.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace mrv {

PopUpManager& PopUpManager::shared() {
    static PopUpManager manager;
    return manager;
}

void PopUpManager::setRoot(std::shared_ptr<DisplayObjectContainer> root) {
    // The open pop-ups belong to the old root, so they go before it is replaced.
    removeAll();
    root_ = std::move(root);
    resize_.reset();
    stageAdded_.reset();
    if (!root_) return;
    // The root may not be on a stage yet, so this runs now and again whenever it is added to one.
    // The listener keeps its own copy, as the local ends with this call.
    auto watch = [this] {
        if (Stage* s = root_->stage()) resize_ = s->on(events::Resize, [this](Event&) { layoutOverlays(); });
    };
    stageAdded_ = root_->on(events::AddedToStage, [watch](Event&) { watch(); });
    watch();
}

void PopUpManager::addPopUp(std::shared_ptr<DisplayObject> popUp, bool modal, bool centered,
                            std::function<void()> onCoverTap, const OverlayFactory& cover) {
    if (!popUp || !root_) return;
    // Taking it out first puts the new entry and cover at the top of the stack.
    if (isPopUp(popUp.get())) removePopUp(popUp.get());
    Entry e;
    e.popUp = popUp;
    e.centered = centered;
    if (modal) {
        // A `cover` that returns null leads straight to the quad; the shared factory is not asked
        // then.
        e.overlay = cover ? cover() : overlayFactory_ ? overlayFactory_() : nullptr;
        if (!e.overlay) {
            auto quad = std::make_shared<Quad>(1, 1, 0x000000);
            quad->setAlpha(0); // invisible, still takes the touches
            e.overlay = quad;
        }
        // Added before the panel, so it lies under this panel and over the earlier ones.
        root_->addChild(e.overlay);
        if (onCoverTap)
            e.coverTap = e.overlay->on<TouchEvent>(events::Touch, [onCoverTap](TouchEvent& t) {
                if (t.phase() == TouchPhase::Ended) onCoverTap();
            });
    }
    root_->addChild(popUp);
    DisplayObject* raw = popUp.get();
    // Removed from the layer by anyone: its cover goes with it.
    e.removed = popUp->on(events::Removed, [this, raw](Event&) { forget(raw); });
    entries_.push_back(std::move(e));
    // Gives the panel its measured size before it is centred.
    if (auto* c = dynamic_cast<Control*>(raw)) c->validate();
    layoutOverlays();
}

void PopUpManager::forget(const DisplayObject* popUp) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].popUp.lock().get() != popUp) continue;
        // Moved out of the list before the cover is removed, so a call back into the manager no
        // longer finds it.
        Entry e = std::move(entries_[i]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        if (e.overlay) e.overlay->removeFromParent();
        return;
    }
}

bool PopUpManager::removePopUp(DisplayObject* popUp, bool disposeIt) {
    if (!isPopUp(popUp)) return false;
    // The entry is weak and the parent may hold the last reference, so this keeps the object alive
    // until the end.
    auto keep = popUp->self();
    forget(popUp);
    popUp->removeFromParent(disposeIt);
    return true;
}

void PopUpManager::removeAll() {
    while (!entries_.empty()) {
        auto p = entries_.back().popUp.lock();
        if (p) {
            removePopUp(p.get());
        } else {
            // The pop-up is already destroyed and just its cover is left to remove.
            if (entries_.back().overlay) entries_.back().overlay->removeFromParent();
            entries_.pop_back();
        }
    }
}

bool PopUpManager::isPopUp(const DisplayObject* popUp) const {
    // The null check matters: an expired entry locks to null and would match a null argument.
    return popUp &&
           std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.lock().get() == popUp; });
}

bool PopUpManager::isTopLevelPopUp(const DisplayObject* popUp) const {
    // Top level: no modal pop-up above it.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Tested before the entry's own cover, which therefore does not count against it. With a
        // modal A below a plain B, both are top level; a modal C above them leaves C alone.
        if (it->popUp.lock().get() == popUp) return true;
        if (it->overlay) return false;
    }
    return false;
}

bool PopUpManager::hasVisiblePopUp() const {
    if (!root_ || !root_->visible()) return false;
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        auto p = e.popUp.lock();
        return p && p->visible();
    });
}

void PopUpManager::centerPopUp(DisplayObject& popUp) const {
    Stage* s = root_ ? root_->stage() : nullptr;
    double w = s ? s->stageWidth() : 0, h = s ? s->stageHeight() : 0;
    Rect b = popUp.boundsInParent();
    // Shifts by the bounds, not the position, so an offset pivot is allowed for: on a stage 800
    // wide, a panel 200 wide with x 100 and bounds from 0 moves to x 400, and its bounds start at
    // 300.
    popUp.setPosition(popUp.x() + (w - b.width) / 2 - b.x, popUp.y() + (h - b.height) / 2 - b.y);
}

void PopUpManager::layoutOverlays() {
    Stage* s = root_ ? root_->stage() : nullptr;
    for (auto& e : entries_) {
        if (e.overlay && s) {
            resizeObject(*e.overlay, s->stageWidth(), s->stageHeight());
            // A root at (30, 20) needs the cover at (-30, -20) to start at the stage's corner.
            Point origin = root_->globalToLocal({0, 0});
            e.overlay->setPosition(origin.x, origin.y);
        }
        if (auto p = e.popUp.lock(); p && e.centered) centerPopUp(*p);
    }
}

} // namespace mrv
