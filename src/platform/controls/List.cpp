/*
 * Shows a collection's items in a scroller through renderers that are pooled and rebound. Setters
 * and collection changes mark the list invalid, and measureContent later brings active_ in line
 * with the data. With a linear layout and virtual_ on, refreshVirtual holds renderers for the
 * visible indices and runs again from scrolled; otherwise each item gets a renderer and the layout
 * places them. A renderer goes from pool_ through takeRenderer and bind into active_, and release
 * sends it back. Its Triggered event reaches onRendererTriggered, which updates the selection and
 * then sends ItemTriggered.
 */
#include "platform/controls/List.hpp"

#include "platform/data/Json.hpp"
#include "platform/display/InputEvents.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

// The data pointer is borrowed from the collection's own storage, so it holds only until the
// collection changes. Index -1 with null data unbinds the renderer. itemChanged comes last because
// overrides read the new fields through data() and index().
void ItemRenderer::setItem(List* owner, int index, const std::any* data) {
    owner_ = owner;
    index_ = index;
    data_ = data;
    itemChanged();
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the types are
// tried in turn. An item of another type, or a null C string, has an empty label.
std::string itemLabel(const std::any& item) {
    if (auto* s = std::any_cast<std::string>(&item)) return *s;
    if (auto* c = std::any_cast<const char*>(&item)) return *c ? *c : "";
    if (auto* j = std::any_cast<Json>(&item)) return JsonReader(*j).str("label");
    return {};
}

// The selected look is set by the list through setItemSelected, so a tap need not flip the button
// itself.
DefaultListItemRenderer::DefaultListItemRenderer() { setToggle(false); }

std::span<const std::string_view> DefaultListItemRenderer::styleClasses() const {
    static constexpr std::string_view classes[] = {"DefaultListItemRenderer", "ToggleButton", "Button", "Control"};
    return classes;
}

void DefaultListItemRenderer::setItemSelected(bool selected) {
    ItemRenderer::setItemSelected(selected);
    setSelected(selected);
}

void DefaultListItemRenderer::itemChanged() {
    const std::any* d = data();
    // An unbound renderer (null data) gets an empty label and never passes null to labelFunction
    // or iconFunction; its icon stays as it was.
    setLabel(d ? (labelFunction ? labelFunction(*d) : itemLabel(*d)) : std::string());
    if (iconFunction && d) setIcon(iconFunction(*d));
}

namespace {
/// Whether a touch on `hit` goes to a button that lies inside `row` (the row itself not counted).
bool onButtonIn(const DisplayObject* hit, const DisplayObject* row) {
    // Climbs from the touched object towards the root and stops at the row, so a button around the
    // row does not count. A null hit gives false.
    for (const DisplayObject* at = hit; at && at != row; at = at->parent())
        if (dynamic_cast<const Button*>(at)) return true;
    return false;
}
} // namespace

LayoutGroupListItemRenderer::LayoutGroupListItemRenderer() {
    // A tap on the renderer (not a drag) is the item's trigger, except on a button that the renderer holds: such a
    // tap is the button's, which reports it as the item's own where it should.
    struct Tap {
        // The touch being followed, empty when there is none. While it is set, a second finger
        // cannot start another tap.
        std::optional<int> id;
    };
    auto tap = std::make_shared<Tap>();
    auto listener = on<TouchEvent>(events::Touch, [this, tap](TouchEvent& e) {
        if (!enabled()) return;
        if (e.phase() == TouchPhase::Began && !tap->id && !onButtonIn(e.hitObject(), this)) tap->id = e.touchId();
        // An empty id differs from every touch id, so a touch that began on an inner button, or
        // was not followed, ends here without a trigger.
        if (e.phase() != TouchPhase::Ended || tap->id != e.touchId()) return;
        tap->id.reset();
        Point p = e.location(*this);
        // The finger must lift inside the renderer, and no other object may have claimed the touch
        // in the meantime, as happens when it turned into a drag.
        if (Rect{0, 0, actualWidth(), actualHeight()}.contains(p) && !TouchClaims::claimedByOther(e.touchId(), this))
            dispatch(events::Triggered);
    });
    tapListener_ = std::move(listener);
}

std::span<const std::string_view> LayoutGroupListItemRenderer::styleClasses() const {
    static constexpr std::string_view classes[] = {"LayoutGroupListItemRenderer", "LayoutGroup", "Control"};
    return classes;
}

// Returning the renderer itself for its empty areas lets a tap between its children still count as
// a tap on the item.
DisplayObject* LayoutGroupListItemRenderer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!Rect{0, 0, actualWidth(), actualHeight()}.contains(local)) return nullptr;
    // What the renderer holds is touched first (a button on it gets its own touches); the rest is the renderer.
    if (DisplayObject* hit = LayoutGroup::hitTest(local)) return hit;
    return this;
}

void LayoutGroupListItemRenderer::setSelectedBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    selectedSkin_ = std::move(skin);
    // Applies the current state again, so a skin given to an already selected renderer shows at
    // once.
    setItemSelected(itemSelected());
}

void LayoutGroupListItemRenderer::setItemSelected(bool selected) {
    ItemRenderer::setItemSelected(selected);
    // The normal skin is captured once, from the first background that is not the selected skin.
    // Without that test the selected skin could be stored as the normal one and would stay after
    // deselection.
    if (!normalSkin_ && backgroundSkin() && backgroundSkin() != selectedSkin_) normalSkin_ = backgroundSkin();
    if (selectedSkin_) setBackgroundSkin(selected ? selectedSkin_ : normalSkin_);
}

List::List() {
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    auto vertical = std::make_shared<VerticalLayout>();
    // Rows are stretched across the list, which fits the horizontal scrolling turned off above.
    vertical->crossAlign = Align::Justify;
    layout_ = vertical;
}

List::~List() = default;

std::span<const std::string_view> List::styleClasses() const {
    static constexpr std::string_view classes[] = {"List", "Scroller", "Control"};
    return classes;
}

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    data_ = std::move(data);
    // The handler captures this, so the listener is kept as a member that dispose can reset. A
    // null collection leaves it empty.
    dataListener_ =
        data_ ? data_->on<CollectionEvent>(events::CollectionChange, [this](CollectionEvent& e) { onCollection(e); })
              : Listener{};
    itemSize_.reset();
    // Sends Change only if something was selected, since setSelectedIndex returns early on an
    // equal index.
    setSelectedIndex(-1);
    invalidate(InvalidData);
}

void List::setItemRendererFactory(RendererFactory factory) {
    factory_ = std::move(factory);
    // Renderers of the old kind go.
    for (auto& a : active_)
        viewPort().removeChild(a.control.get(), true);
    active_.clear();
    pool_.clear();
    itemSize_.reset();
    invalidate(InvalidData);
}

void List::setItemRendererStyleName(std::string name) {
    rendererStyle_ = std::move(name);
    for (auto& a : active_)
        a.control->setStyleName(rendererStyle_);
    // Pooled renderers need the name too: takeRenderer sets it only on those it creates. The
    // measured item size is dropped below because a style can alter it.
    for (auto& c : pool_)
        c->setStyleName(rendererStyle_);
    itemSize_.reset();
    invalidate(InvalidStyles);
}

void List::setLayout(std::shared_ptr<Layout> layout) {
    layout_ = std::move(layout);
    itemSize_.reset();
    invalidate(InvalidLayout);
}

void List::setVirtualLayout(bool on) {
    virtual_ = on;
    invalidate(InvalidLayout);
}

void List::setMaxRowCount(std::optional<int> rows) {
    maxRows_ = rows;
    invalidate(InvalidSize);
}

void List::setSelectionMode(SelectionMode m) {
    selectionMode_ = m;
    if (m == SelectionMode::None) setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    // Anything that cannot be selected becomes -1: with 5 items, both 5 and -3 clear the
    // selection.
    if (selectionMode_ == SelectionMode::None || !data_ || index < 0 || index >= data_->length()) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // Renderers are updated before the event, so a Change handler already sees them in their new
    // state.
    syncSelection();
    dispatch(events::Change);
}

const std::any* List::selectedItem() const { return data_ ? data_->itemAt(selectedIndex_) : nullptr; }

ItemRenderer* List::rendererFor(int index) const {
    for (const auto& a : active_)
        if (a.renderer->index() == index) return a.renderer;
    return nullptr;
}

void List::syncSelection() {
    for (auto& a : active_)
        a.renderer->setItemSelected(a.renderer->index() == selectedIndex_);
}

void List::onCollection(CollectionEvent& e) {
    // The selection follows its item where it can; a reset (or removing it) clears it.
    int sel = selectedIndex_;
    using K = CollectionEvent::Kind;
    switch (e.kind()) {
    case K::Added:
        // With item 3 selected, an insertion at 3 or before moves the selection to 4, and one at 4
        // leaves it. An empty selection (-1) is below every insertion index and stays.
        if (sel >= e.index()) ++sel;
        break;
    case K::Removed:
        if (sel == e.index())
            sel = -1;
        else if (sel > e.index())
            --sel;
        break;
    case K::Reset:
        sel = -1;
        break;
    case K::Replaced:
    case K::Updated:
        break;
    }
    if (e.kind() == K::Updated) {
        // An updated item keeps its place, so only its own renderer is bound again. An item
        // without a renderer needs nothing; it is read afresh when one is bound to it.
        if (ItemRenderer* r = rendererFor(e.index())) {
            r->setItem(this, e.index(), data_->itemAt(e.index()));
            r->control().invalidate();
        }
        return;
    }
    if (sel != selectedIndex_) {
        if (sel < 0) {
            setSelectedIndex(-1);
        } else {
            selectedIndex_ = sel; // the same item at a new index: no change
        }
    }
    // Every renderer shows a possibly different item now.
    for (auto& a : active_)
        a.renderer->setItem(this, -1, nullptr);
    // Unbinding drops pointers into storage that an insertion or removal may have moved. Index -1
    // also lies outside every visible range, so the next refreshVirtual pools these renderers and
    // binds them anew.
    invalidate(InvalidData);
}

// The result is not yet bound: callers follow with bind, which supplies the item and puts the
// control back into the layout. A factory that is unset, returns null or returns a control that is
// no ItemRenderer gives way to the default renderer.
List::Active List::takeRenderer() {
    Active a;
    if (!pool_.empty()) {
        a.control = std::move(pool_.back());
        pool_.pop_back();
    } else {
        a.control = factory_ ? factory_() : nullptr;
        if (!a.control || !dynamic_cast<ItemRenderer*>(a.control.get()))
            a.control = std::make_shared<DefaultListItemRenderer>();
        if (!rendererStyle_.empty()) a.control->setStyleName(rendererStyle_);
    }
    a.renderer = dynamic_cast<ItemRenderer*>(a.control.get());
    ItemRenderer* r = a.renderer;
    // The raw pointer stays valid because the same Active owns the control, and release resets
    // this listener before the control goes to the pool.
    a.tap = a.control->on(events::Triggered, [this, r](Event&) { onRendererTriggered(r); });
    a.control->setVisible(true);
    // Pooled controls remain hidden children of the view port, so only a new one has to be added.
    if (a.control->parent() != &viewPort()) viewPort().addChild(a.control);
    return a;
}

void List::release(Active a) {
    a.tap.reset();
    a.renderer->setItem(nullptr, -1, nullptr);
    a.control->setVisible(false);
    a.control->setIncludeInLayout(false);
    pool_.push_back(std::move(a.control));
}

void List::bind(Active& a, int index) {
    a.control->setIncludeInLayout(true);
    a.renderer->setItem(this, index, data_->itemAt(index));
    a.renderer->setItemSelected(index == selectedIndex_);
}

void List::onRendererTriggered(ItemRenderer* r) {
    // The index is copied first, because a Change handler may alter the collection and unbind this
    // renderer.
    const int index = r->index();
    if (index < 0) return;
    // A Change handler may also destroy or dispose the list. The weak pointer is tested before
    // isDisposed, which would otherwise be called on a dead object.
    auto self = weak_from_this();
    if (selectionMode_ == SelectionMode::Single)
        setSelectedIndex(index);
    else if (selectionMode_ == SelectionMode::Toggle)
        setSelectedIndex(index == selectedIndex_ ? -1 : index);
    if (self.expired() || isDisposed()) return;
    ItemEvent e(events::ItemTriggered, index);
    dispatch(e);
}

// Callers cast layout_ to LinearLayout after this returns true, so a layout that reports isLinear
// must derive from LinearLayout.
bool List::isVirtual() const { return virtual_ && layout_ && layout_->isLinear(); }

// Needs at least one item and a linear layout. The result is cached until a setter that can affect
// it resets itemSize_.
Point List::virtualItemSize() {
    if (itemSize_) return *itemSize_;
    // The first item's renderer measures them all: a virtual list shows equal items.
    Active probe = takeRenderer();
    bind(probe, 0);
    auto* linear = static_cast<LinearLayout*>(layout_.get());
    bool vertical = linear->direction == LinearLayout::Direction::Vertical;
    // Stretched items are measured at their final cross size, since a width can change the height,
    // as with wrapped text.
    if (linear->crossAlign == Align::Justify) {
        if (vertical && contentViewWidth())
            probe.control->setExplicitWidth(*contentViewWidth() - linear->padding.left - linear->padding.right);
        if (!vertical && explicitHeight())
            probe.control->setExplicitHeight(*explicitHeight() - linear->padding.top - linear->padding.bottom);
    }
    Point size = layoutSize(*probe.control);
    release(std::move(probe));
    itemSize_ = size;
    return size;
}

Point List::measureContent() {
    const int n = data_ ? data_->length() : 0;
    if (!isVirtual()) {
        viewPort().setLayout(layout_);
        // Surplus renderers go to the pool and missing ones come from it. Afterwards active_[i]
        // shows item i, which the loops below rely on.
        while (static_cast<int>(active_.size()) > n) {
            release(std::move(active_.back()));
            active_.pop_back();
        }
        while (static_cast<int>(active_.size()) < n)
            active_.push_back(takeRenderer());
        for (int i = 0; i < n; ++i)
            bind(active_[static_cast<std::size_t>(i)], i);
        // The layout sees the renderers in item order.
        for (int i = 0; i < n; ++i)
            viewPort().setChildIndex(active_[static_cast<std::size_t>(i)].control.get(), i);
        // Without horizontal scrolling the content is held to the view's width; otherwise it may
        // grow as wide as its items.
        viewPort().setExplicitWidth(horizontalScrollPolicy() == ScrollPolicy::Off ? contentViewWidth() : std::nullopt);
        viewPort().validate();
        return {viewPort().actualWidth(), viewPort().actualHeight()};
    }
    // A virtual line: the content's size is known from one item; renderers come for what is seen.
    viewPort().setLayout(nullptr);
    auto* linear = static_cast<LinearLayout*>(layout_.get());
    const bool vertical = linear->direction == LinearLayout::Direction::Vertical;
    Point item = n > 0 ? virtualItemSize() : Point{};
    const double step = (vertical ? item.y : item.x) + linear->gap;
    // The last item has no gap after it: 5 items of 50 with a gap of 10 take 60 * 5 - 10 = 290. An
    // empty list takes 0, leaving just the padding.
    const double along = n > 0 ? step * n - linear->gap : 0;
    double w, h;
    if (vertical) {
        w = contentViewWidth() ? *contentViewWidth() : item.x + linear->padding.left + linear->padding.right;
        h = linear->padding.top + along + linear->padding.bottom;
    } else {
        w = linear->padding.left + along + linear->padding.right;
        h = explicitHeight() ? *explicitHeight() : item.y + linear->padding.top + linear->padding.bottom;
    }
    // Must precede refreshVirtual, which reads the view port's size to stretch items across the
    // line.
    viewPort().setSize(w, h);
    viewPort().validate();
    refreshVirtual();
    return {w, h};
}

Point List::measureView(Point content) {
    const int n = data_ ? data_->length() : 0;
    // The limit applies only to a virtual list with more items than rows; a limit below 1 counts
    // as none.
    if (!maxRows_ || *maxRows_ < 1 || n <= *maxRows_ || !isVirtual()) return content;
    const auto* linear = static_cast<const LinearLayout*>(layout_.get());
    if (linear->direction != LinearLayout::Direction::Vertical) return content;
    // As tall as the first rows and the gaps between them; the rest scrolls into view.
    const double rows = *maxRows_;
    // Three rows of 50 with a gap of 10 and no padding give 150 + 20 = 170.
    const double h =
        linear->padding.top + virtualItemSize().y * rows + linear->gap * (rows - 1) + linear->padding.bottom;
    return {content.x, std::min(content.y, h)};
}

void List::refreshVirtual() {
    if (!isVirtual()) return;
    const int n = data_ ? data_->length() : 0;
    auto* linear = static_cast<LinearLayout*>(layout_.get());
    const bool vertical = linear->direction == LinearLayout::Direction::Vertical;
    Point item = n > 0 ? virtualItemSize() : Point{};
    // The lower bound keeps the divisions below from dividing by zero when a negative gap cancels
    // the item size.
    const double step = std::max(1e-6, (vertical ? item.y : item.x) + linear->gap);
    const double start = vertical ? linear->padding.top : linear->padding.left;
    const double pos = vertical ? verticalScrollPosition() : horizontalScrollPosition();
    const double view = vertical ? (explicitHeight() ? *explicitHeight() : actualHeight())
                                 : (explicitWidth() ? *explicitWidth() : actualWidth());
    // With padding 10, step 60, position 250 and view 200, first is floor(240 / 60) = 4 and last
    // is ceil(440 / 60) = 8, one item past the edge. Scrolling above the top clamps first to 0. An
    // empty list has last = -1, so every renderer is released and none is made.
    int first = std::max(0, static_cast<int>(std::floor((pos - start) / step)));
    // Taking at least one step as the view gives a list that has no size yet something to show.
    int last = std::min(n - 1, static_cast<int>(std::ceil((pos - start + std::max(view, step)) / step)));
    // Renderers out of view go back to the pool; the ones in view keep their items.
    std::vector<Active> keep;
    for (auto& a : active_) {
        int i = a.renderer->index();
        // The index alone is not enough: the renderer must also hold the pointer the collection
        // now has for that index, or it is pooled and bound again.
        if (i >= first && i <= last && a.renderer->data() == (data_ ? data_->itemAt(i) : nullptr))
            keep.push_back(std::move(a));
        else
            release(std::move(a));
    }
    active_ = std::move(keep);
    for (int i = first; i <= last; ++i) {
        if (rendererFor(i)) continue;
        Active a = takeRenderer();
        bind(a, i);
        active_.push_back(std::move(a));
    }
    const double crossStart = vertical ? linear->padding.left : linear->padding.top;
    // Kept renderers are placed again too, because the item size, padding or view port may have
    // changed since the last pass.
    for (auto& a : active_) {
        int i = a.renderer->index();
        Control& c = *a.control;
        if (linear->crossAlign == Align::Justify) {
            if (vertical)
                c.setExplicitWidth(viewPort().actualWidth() - linear->padding.left - linear->padding.right);
            else
                c.setExplicitHeight(viewPort().actualHeight() - linear->padding.top - linear->padding.bottom);
        }
        c.validate();
        double at = start + step * i;
        // Adding the pivot puts the item's corner, not its pivot, at the slot: start 10 and step
        // 60 place item 4 at 250.
        if (vertical)
            c.setPosition(crossStart + c.pivotX(), at + c.pivotY());
        else
            c.setPosition(at + c.pivotX(), crossStart + c.pivotY());
    }
}

void List::scrolled() { refreshVirtual(); }

void List::dispose() {
    // Subscriptions end first, so no collection change or tap reaches the list while its renderers
    // are let go; the base class is disposed last.
    dataListener_.reset();
    for (auto& a : active_)
        a.tap.reset();
    active_.clear();
    pool_.clear();
    Scroller::dispose();
}

} // namespace mrv
