#pragma once
// The small builders that screens, panels and popups put their controls together with, so that a layout reads
// as the list of what it holds. Labels and pictures are decoration: touches pass through them.

#include "platform/controls/Layouts.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class Button;
class DisplayObject;
class Label;
class LayoutGroup;

/// An anchor data record in one call.
std::shared_ptr<AnchorLayoutData> anchored(std::optional<double> top, std::optional<double> right,
                                           std::optional<double> bottom, std::optional<double> left);
/// Centred across its parent, at `top` and/or `bottom`.
std::shared_ptr<AnchorLayoutData> centredX(std::optional<double> top, std::optional<double> bottom = {});
/// A label of a text style, with its text.
std::shared_ptr<Label> label(std::string_view style, std::string text = {});
/// A group showing a texture as its background (none when `texture` is empty).
std::shared_ptr<LayoutGroup> picture(std::string_view texture = {});
/// A button of a style.
std::shared_ptr<Button> styledButton(std::string_view style);
/// A group that lines its children up from left to right, `gap` apart.
std::shared_ptr<LayoutGroup> row(double gap, Align cross = Align::Center);
/// A group that stacks its children from top to bottom, `gap` apart, centred both ways.
std::shared_ptr<LayoutGroup> centredColumn(double gap);
/// Shows or hides an object and, for a control, takes it in or out of its parent's layout, so that the
/// rest closes up.
void place(DisplayObject& object, bool shown);
/// Draws a one-line label smaller, never larger, so that its text fits `width` points: a long text in another
/// language keeps its card's edges without being cut.
void fitLabelWidth(Label& label, double width);
/// Shrinks a card about its centre while a touch is down on it, and restores it when the touch ends; the touch
/// events of `area` (the card's touch button) drive it.
Listener pressScaling(DisplayObject& area, DisplayObject& card, double scale);

} // namespace mrv
