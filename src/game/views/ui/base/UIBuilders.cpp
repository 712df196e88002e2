#include "game/views/ui/base/UIBuilders.hpp"

#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

std::shared_ptr<AnchorLayoutData> anchored(std::optional<double> top, std::optional<double> right,
                                           std::optional<double> bottom, std::optional<double> left) {
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = top;
    data->right = right;
    data->bottom = bottom;
    data->left = left;
    return data;
}

std::shared_ptr<AnchorLayoutData> centredX(std::optional<double> top, std::optional<double> bottom) {
    auto data = anchored(top, {}, bottom, {});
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
    if (auto* control = dynamic_cast<Control*>(&object)) control->setIncludeInLayout(shown);
}

} // namespace mrv
