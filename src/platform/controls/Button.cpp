/*
 * Turns touches and property changes into a laid-out button picture. The look and layout setters
 * store their value and invalidate; draw() later picks the skin, icon and text format for the
 * current state, measures them, saves the size and places them inside content_, the sprite that
 * holds them. onTouch() follows one touch at a time from press to release and changes the state
 * through setState(), which scales content_ and asks for a redraw. The maps own the skins and
 * icons, while shownSkin_ and shownIcon_ are plain pointers to what is attached now, so a shown
 * entry must be detached before it is replaced.
 */
#include "platform/controls/Button.hpp"

#include "platform/controls/ImageSkin.hpp"

#include "platform/display/InputEvents.hpp"
#include "platform/text/TextField.hpp"

#include <algorithm>

namespace mrv {

Button::Button()
    : content_(std::make_shared<Sprite>()) {
    // The container's own version is called because Control::addChildAt() invalidates, which may
    // queue weak_from_this(), and that is still empty inside a constructor.
    DisplayObjectContainer::addChildAt(content_, 0);
}

Button::Button(std::string label)
    : Button() {
    label_ = std::move(label);
}

Button::~Button() = default;

std::span<const std::string_view> Button::styleClasses() const {
    static constexpr std::string_view classes[] = {"Button", "Control"};
    return classes;
}

// Runs once, from the first validate(), so a button reacts to no touch before it has been
// validated.
void Button::initialize() {
    touchListener_ = on<TouchEvent>(events::Touch, [this](TouchEvent& e) { onTouch(e); });
}

void Button::setLabel(std::string text) {
    if (text == label_) return;
    label_ = std::move(text);
    invalidate(InvalidData);
}

// State -1 in the key means any state: no state gives {-1, false}, Down with selected gives {1,
// true}. A null skin stays in the table as an entry that lookup() finds, so that state shows
// nothing instead of falling back to the general skin.
void Button::setSkin(std::shared_ptr<DisplayObject> skin, std::optional<ButtonState> state, bool selected) {
    Key key{state ? static_cast<int>(*state) : -1, selected};
    auto& slot = skins_[key];
    if (slot && slot.get() == shownSkin_) {
        content_->removeChild(shownSkin_);
        shownSkin_ = nullptr;
    }
    slot = std::move(skin);
    // Measured now, before draw() stretches the skin to the button. A skin that is a Control gets
    // {0, 0} here, and draw() asks it for its size instead.
    if (slot) skinSizes_[slot.get()] = pictureSize(slot.get());
    invalidate(InvalidSkin);
}

void Button::setIcon(std::shared_ptr<DisplayObject> icon, std::optional<ButtonState> state, bool selected) {
    Key key{state ? static_cast<int>(*state) : -1, selected};
    auto& slot = icons_[key];
    if (slot && slot.get() == shownIcon_) {
        content_->removeChild(shownIcon_);
        shownIcon_ = nullptr;
    }
    slot = std::move(icon);
    invalidate(InvalidSkin);
}

void Button::setStateFormat(const TextFormat& format, std::optional<ButtonState> state, bool selected) {
    formats_[{state ? static_cast<int>(*state) : -1, selected}] = format;
    invalidate(InvalidStyles);
}

void Button::setTextStyle(TextStyle style) {
    // A field made by a factory cannot serve a style without one, nor the reverse, so the field is
    // dropped when either style has a factory; draw() makes the next one. Otherwise the field
    // stays and is only restyled.
    bool newRenderer = static_cast<bool>(style.rendererFactory) || static_cast<bool>(textStyle_.rendererFactory);
    textStyle_ = std::move(style);
    if (newRenderer && field_) {
        // Not disposed: a factory may hand out this same field again.
        content_->removeChild(field_.get());
        field_.reset();
    }
    invalidate(InvalidStyles);
}

void Button::setIconPosition(IconPosition p) {
    iconPosition_ = p;
    invalidate(InvalidLayout);
}
void Button::setIconOffset(double x, double y) {
    iconOffset_ = {x, y};
    invalidate(InvalidLayout);
}
void Button::setGap(double g) {
    gap_ = g;
    invalidate(InvalidLayout);
}
void Button::setPadding(Padding p) {
    padding_ = p;
    invalidate(InvalidLayout);
}
void Button::setHorizontalAlign(Align a) {
    hAlign_ = a;
    invalidate(InvalidLayout);
}
void Button::setVerticalAlign(Align a) {
    vAlign_ = a;
    invalidate(InvalidLayout);
}

// Needs no redraw, as only onTouch() and hitTest() read these sizes. A negative size becomes 0,
// which leaves the button's own box as the touch area.
void Button::setMinTouchSize(double w, double h) {
    minTouchWidth_ = std::max(0.0, w);
    minTouchHeight_ = std::max(0.0, h);
}

void Button::setEnabled(bool v) {
    // The base goes first because setState() reads enabled() and would turn Up back into Disabled.
    // Cancelling the press forgets the touch, so its later release triggers nothing.
    Control::setEnabled(v);
    if (!v) cancelPress();
    setState(v ? ButtonState::Up : ButtonState::Disabled);
}

void Button::setState(ButtonState s) {
    if (!enabled()) s = ButtonState::Disabled;
    if (s == state_) return;
    state_ = s;
    // The scale goes on content_ and not on the button, so the size its parent lays out stays the
    // same.
    double scale = s == ButtonState::Down ? scaleWhenDown_ : 1.0;
    content_->setScale(scale);
    invalidate(InvalidState);
}

// The first hit wins. A pressed, selected toggle tries {1, true}, {-1, true}, {1, false}, {-1,
// false}, so a selected look for any state beats an unselected one for the exact state. The result
// points into the map and is null when no key matches.
template <typename T>
const T* Button::lookup(const std::map<Key, T>& table) const {
    // The state's selected look, the selected look, the state's look, the look for any state.
    const bool sel = selectedLook();
    const int st = static_cast<int>(state_);
    const Key order[] = {{st, sel}, {-1, sel}, {st, false}, {-1, false}};
    for (const Key& k : order) {
        if (k.second && !sel) continue;
        if (auto it = table.find(k); it != table.end()) return &it->second;
    }
    return nullptr;
}

void Button::trigger() { dispatch(events::Triggered); }

// Sends no event itself; onTouch() adds ButtonUp when a scroller takes the touch. A state other
// than Down is kept.
void Button::cancelPress() {
    touchId_.reset();
    if (state_ == ButtonState::Down) setState(ButtonState::Up);
}

void Button::onTouch(TouchEvent& e) {
    if (!enabled() || isDisposed()) return;
    // A listener of ButtonUp may drop the last reference to this button or dispose it, which is
    // checked before trigger().
    auto selfRef = weak_from_this();
    Point local = e.location(*this);
    // The touch area is centred on the box and must match the one in hitTest(). A width of 40 with
    // a minimum of 60 gives x0 = -10, so x counts from -10 up to, but not including, 50.
    const double w = std::max(actualWidth(), minTouchWidth_), h = std::max(actualHeight(), minTouchHeight_);
    const double x0 = (actualWidth() - w) / 2, y0 = (actualHeight() - h) / 2;
    const bool inside = local.x >= x0 && local.y >= y0 && local.x < x0 + w && local.y < y0 + h;
    switch (e.phase()) {
    case TouchPhase::Hover:
        // Ignored while a touch is held, or hovering would end the pressed look.
        if (!touchId_) setState(e.over() && inside ? ButtonState::Hover : ButtonState::Up);
        break;
    case TouchPhase::Began:
        if (touchId_) break;
        touchId_ = e.touchId();
        setState(ButtonState::Down);
        dispatch(events::ButtonDown);
        break;
    case TouchPhase::Moved:
        if (!touchId_ || *touchId_ != e.touchId()) break;
        // The ButtonUp here pairs with the ButtonDown already sent. With touchId_ empty, the later
        // end of this touch is ignored.
        if (TouchClaims::claimedByOther(e.touchId(), this)) {
            cancelPress();
            dispatch(events::ButtonUp);
            break;
        }
        // Sliding off only shows Up; the touch is still followed, so sliding back presses again.
        setState(inside ? ButtonState::Down : ButtonState::Up);
        break;
    case TouchPhase::Ended: {
        if (!touchId_ || *touchId_ != e.touchId()) break;
        bool fire = inside && !TouchClaims::claimedByOther(e.touchId(), this);
        // The press is over before any event goes out, so listeners see a released button and may
        // change it.
        touchId_.reset();
        setState(ButtonState::Up);
        dispatch(events::ButtonUp);
        if (fire && !selfRef.expired() && !isDisposed()) trigger();
        break;
    }
    }
}

// Returns the button itself and never a child, so icon and label do not become touch targets of
// their own.
DisplayObject* Button::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    const double w = std::max(actualWidth(), minTouchWidth_), h = std::max(actualHeight(), minTouchHeight_);
    const double x0 = (actualWidth() - w) / 2, y0 = (actualHeight() - h) / 2;
    if (local.x >= x0 && local.y >= y0 && local.x < x0 + w && local.y < y0 + h) return this;
    // Content may reach past the box (a badge as icon): a hit there is the button's too.
    return DisplayObjectContainer::hitTest(local) ? this : nullptr;
}

void Button::draw() {
    // Skin and icon of the state.
    const auto* skinPtr = lookup(skins_);
    DisplayObject* skin = skinPtr ? skinPtr->get() : nullptr;
    if (skin != shownSkin_) {
        if (shownSkin_) content_->removeChild(shownSkin_);
        shownSkin_ = skin;
        if (skin) content_->addChildAt(*skinPtr, 0);
    }
    // Told on each draw, because one ImageSkin may serve several states and is then not attached
    // anew when the state changes.
    if (auto* stateful = dynamic_cast<ImageSkin*>(skin)) stateful->showState(state_);
    const auto* iconPtr = lookup(icons_);
    DisplayObject* icon = iconPtr ? iconPtr->get() : nullptr;
    if (icon != shownIcon_) {
        if (shownIcon_) content_->removeChild(shownIcon_);
        shownIcon_ = icon;
        if (icon) content_->addChild(*iconPtr);
    }
    // The label.
    bool newField = false;
    if (!label_.empty() && !field_) {
        field_ = makeTextRenderer(textStyle_.rendererFactory);
        // Read while the field is fresh; later draws pass this same value on, not the alpha the
        // field has by then.
        rendererAlpha_ = field_->alpha();
        content_->addChild(field_);
        newField = true;
    }
    if (field_) {
        // A copy, so that the format of one state does not stick in textStyle_ for the others.
        TextStyle style = textStyle_;
        if (const TextFormat* f = lookup(formats_)) style.format = *f;
        applyTextStyle(*field_, style, true, rendererAlpha_);
        field_->setText(label_);
        field_->styled(newField || drawing(InvalidStyles | InvalidState));
        field_->setVisible(!label_.empty());
    }

    const double padX = padding_.left + padding_.right, padY = padding_.top + padding_.bottom;
    Point iconSize = icon ? layoutSize(*icon) : Point{};
    const bool beside = iconPosition_ == IconPosition::Left || iconPosition_ == IconPosition::Right;
    const bool hasText = field_ && !label_.empty();
    const double iconGap = icon && hasText && iconPosition_ != IconPosition::Center ? gap_ : 0;
    std::optional<double> textLimit;
    // Width 200 with 20 of padding, a 30 wide icon at the left and a gap of 10 leaves 140 for the
    // text; with the icon on top it leaves 180. Without an explicit width the text has no limit.
    if (explicitWidth()) textLimit = std::max(0.0, *explicitWidth() - padX - (beside ? iconSize.x + iconGap : 0));
    Point textSize;
    if (hasText) {
        field_->setBoxSize(std::nullopt, std::nullopt);
        field_->setMaxWidth(textLimit);
        textSize = {field_->boxedWidth(), field_->boxedHeight()};
    }
    Point contentSize;
    // An icon of 30x30, a gap of 10 and a text of 80x20 make 120x30 side by side, 80x60 stacked
    // and 80x30 centred over each other.
    if (iconPosition_ == IconPosition::Center)
        contentSize = {std::max(iconSize.x, textSize.x), std::max(iconSize.y, textSize.y)};
    else if (beside)
        contentSize = {iconSize.x + iconGap + textSize.x, std::max(iconSize.y, textSize.y)};
    else
        contentSize = {std::max(iconSize.x, textSize.x), iconSize.y + iconGap + textSize.y};

    double w = contentSize.x + padX, h = contentSize.y + padY;
    if (skin) {
        // Not the size the last draw stretched it to, or the button could never shrink to a shorter label again.
        Point s = dynamic_cast<Control*>(skin) ? naturalSize(*skin) : skinSizes_[skin];
        w = std::max(w, s.x);
        h = std::max(h, s.y);
    }
    // Explicit sizes and limits are applied here, so the skin and the placement below must use the
    // actual size, not w and h.
    saveMeasurements(w, h);
    const double W = actualWidth(), H = actualHeight();
    if (skin) {
        resizeObject(*skin, W, H);
        skin->setPosition(0, 0);
    }
    // Place the content block within the padded box.
    const double innerW = W - padX, innerH = H - padY;
    // Content 120 wide in an inner width of 180 has 60 to spare: Center moves it by 30, End by 60.
    // When the content is too large the spare is negative, and Center lets it stick out equally on
    // both sides.
    auto offset = [](Align a, double spare) { return a == Align::Center ? spare / 2 : a == Align::End ? spare : 0.0; };
    double bx = padding_.left + offset(hAlign_, innerW - contentSize.x);
    double by = padding_.top + offset(vAlign_, innerH - contentSize.y);
    Point iconAt{}, textAt{};
    switch (iconPosition_) {
    case IconPosition::Left:
        iconAt = {bx, by + (contentSize.y - iconSize.y) / 2};
        textAt = {bx + iconSize.x + iconGap, by + (contentSize.y - textSize.y) / 2};
        break;
    case IconPosition::Right:
        textAt = {bx, by + (contentSize.y - textSize.y) / 2};
        iconAt = {bx + textSize.x + iconGap, by + (contentSize.y - iconSize.y) / 2};
        break;
    case IconPosition::Top:
        iconAt = {bx + (contentSize.x - iconSize.x) / 2, by};
        textAt = {bx + (contentSize.x - textSize.x) / 2, by + iconSize.y + iconGap};
        break;
    case IconPosition::Bottom:
        textAt = {bx + (contentSize.x - textSize.x) / 2, by};
        iconAt = {bx + (contentSize.x - iconSize.x) / 2, by + textSize.y + iconGap};
        break;
    case IconPosition::Center:
        iconAt = {bx + (contentSize.x - iconSize.x) / 2, by + (contentSize.y - iconSize.y) / 2};
        textAt = {bx + (contentSize.x - textSize.x) / 2, by + (contentSize.y - textSize.y) / 2};
        break;
    }
    iconAt.x += iconOffset_.x;
    iconAt.y += iconOffset_.y;
    // A position places the pivot, so the scaled pivot is added to bring the icon's top left
    // corner to iconAt.
    if (icon) icon->setPosition(iconAt.x + icon->pivotX() * icon->scaleX(), iconAt.y + icon->pivotY() * icon->scaleY());
    if (hasText) field_->setPosition(textAt.x, textAt.y);
    // Pressed scale shrinks the content about the centre without moving the button in its layout.
    content_->setPivot(W / 2, H / 2);
    // With W = 200 and a scale of 0.9 the content spans 10 to 190; at scale 1 the pivot and
    // position cancel out.
    content_->setPosition(W / 2, H / 2);
}

void Button::dispose() {
    touchListener_.reset();
    touchId_.reset();
    Control::dispose();
}

} // namespace mrv
