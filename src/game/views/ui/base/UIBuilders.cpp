/*
 * Makes controls with their style, layout and touch settings applied, leaving the caller to add
 * them to a parent. The anchor helpers return layout data to attach to a control, while the last
 * three functions work on objects that already exist, changing their visibility, a label's scale,
 * or a card's scale and position during a press.
 */
#include "game/views/ui/base/UIBuilders.hpp"

#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/InputEvents.hpp"

namespace mrv {

std::shared_ptr<AnchorLayoutData> anchored(std::optional<double> top, std::optional<double> right,
                                           std::optional<double> bottom, std::optional<double> left) {
    auto data = std::make_shared<AnchorLayoutData>();
    // A side passed as empty stays unset, so only the given distances are pinned.
    data->top = top;
    data->right = right;
    data->bottom = bottom;
    data->left = left;
    return data;
}

std::shared_ptr<AnchorLayoutData> centredX(std::optional<double> top, std::optional<double> bottom) {
    auto data = anchored(top, {}, bottom, {});
    // Zero is the offset from the parent's centre; left and right stay empty so that they do not
    // compete with it.
    data->horizontalCenter = 0;
    return data;
}

std::shared_ptr<Label> label(std::string_view style, std::string text) {
    auto l = std::make_shared<Label>();
    l->setStyleName(std::string(style));
    l->setText(std::move(text));
    l->setTouchable(false);
    return l;
}

std::shared_ptr<LayoutGroup> picture(std::string_view texture) {
    auto group = std::make_shared<LayoutGroup>();
    if (!texture.empty()) group->setStyleName(std::string(texture));
    group->setTouchable(false);
    return group;
}

std::shared_ptr<Button> styledButton(std::string_view style) {
    auto b = std::make_shared<Button>();
    b->setStyleName(std::string(style));
    return b;
}

std::shared_ptr<LayoutGroup> row(double gap, Align cross) {
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<HorizontalLayout>();
    // Placement along the row keeps the layout's default, whereas centredColumn sets the main
    // alignment too.
    layout->gap = gap;
    layout->crossAlign = cross;
    group->setLayout(layout);
    return group;
}

std::shared_ptr<LayoutGroup> centredColumn(double gap) {
    auto group = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<VerticalLayout>();
    layout->gap = gap;
    layout->mainAlign = Align::Center;
    layout->crossAlign = Align::Center;
    group->setLayout(layout);
    return group;
}

void place(DisplayObject& object, bool shown) {
    object.setVisible(shown);
    // Plain display objects have no layout flag, so for them only the visibility changes.
    if (auto* control = dynamic_cast<Control*>(&object)) control->setIncludeInLayout(shown);
}

void fitLabelWidth(Label& label, double width) {
    // The measured width includes the scale, so earlier shrinking is undone first; validate then
    // brings the size up to date with the current text.
    label.setScale(1);
    label.validate();
    const double w = label.width();
    // A text 150 wide gets scale 2/3 to fit 100, and one 80 wide stays at 1. Testing w > 0 rules
    // out a division by zero.
    label.setScale(w > width && w > 0 ? width / w : 1);
}

// The card is captured by reference and must outlive the listener. Its own scale serves as the
// pressed state, so it has to rest at exactly 1; a repeated Began while it is shrunk changes
// nothing.
Listener pressScaling(DisplayObject& area, DisplayObject& card, double scale) {
    return area.on(events::Touch, [&card, scale](Event& e) {
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!touch) return;
        const bool down = card.scaleX() != 1;
        if (touch->phase() == TouchPhase::Began && !down) {
            // The layout placed the card at its unscaled size: keep the centre where it was.
            const double w = card.width(), h = card.height();
            // The size was read before scaling, because width and height shrink with the scale. A
            // 200 by 100 card at (10, 20) with scale 0.9 moves to (20, 25).
            card.setScale(scale);
            card.setPosition(card.x() + w * (1 - scale) / 2, card.y() + h * (1 - scale) / 2);
        } else if (touch->phase() == TouchPhase::Ended && down) {
            // Dividing by the scale recovers the unscaled size: 180 / 0.9 gives 200, so x goes
            // from 20 back to 10. The position must be restored before the scale, which it is
            // computed from.
            const double w = card.width() / card.scaleX(), h = card.height() / card.scaleY();
            card.setPosition(card.x() - w * (1 - card.scaleX()) / 2, card.y() - h * (1 - card.scaleY()) / 2);
            card.setScale(1);
        }
    });
}

} // namespace mrv
