#pragma once
// A pressable control: a skin per state, a label, an icon that may be any display object (a
// label or a badge too), placed beside or above the text with a gap, padding and alignment. It
// shrinks while pressed, can take touches in a larger area than it shows, and sends `triggered`
// when a press is released over it. A scroller that starts dragging cancels the press under it.

#include "platform/controls/Control.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

#include <map>
#include <memory>
#include <optional>

namespace mrv {

class TextField;
class TouchEvent;

enum class ButtonState { Up, Down, Hover, Disabled };
enum class IconPosition { Left, Right, Top, Bottom, Center };

namespace events {
inline constexpr std::string_view ButtonDown = "buttonDown";
inline constexpr std::string_view ButtonUp = "buttonUp";
} // namespace events

class Button : public Control {
public:
    Button();
    explicit Button(std::string label);
    ~Button() override;

    const std::string& label() const { return label_; }
    void setLabel(std::string text);

    /// A skin for one state (or every state when none is given); selected looks apply to toggles.
    void setSkin(std::shared_ptr<DisplayObject> skin, std::optional<ButtonState> state = std::nullopt,
                 bool selected = false);
    void setIcon(std::shared_ptr<DisplayObject> icon, std::optional<ButtonState> state = std::nullopt,
                 bool selected = false);
    void setStateFormat(const TextFormat& format, std::optional<ButtonState> state = std::nullopt,
                        bool selected = false);
    /// The label's look: the formats set per state override `textStyle().format`.
    TextStyle& textStyle() { return textStyle_; }
    void setTextStyle(TextStyle style);

    IconPosition iconPosition() const { return iconPosition_; }
    void setIconPosition(IconPosition p);
    /// Moves the icon by this much from its laid-out place; the measured size does not change.
    Point iconOffset() const { return iconOffset_; }
    void setIconOffset(double x, double y);
    double gap() const { return gap_; }
    void setGap(double g);
    Padding padding() const { return padding_; }
    void setPadding(Padding p);
    Align horizontalAlign() const { return hAlign_; }
    Align verticalAlign() const { return vAlign_; }
    void setHorizontalAlign(Align a);
    void setVerticalAlign(Align a);
    /// The scale the content shows at while pressed (1 = no change).
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
    /// Touches count within at least this size, centred on the button.
    void setMinTouchSize(double w, double h);

    ButtonState state() const { return state_; }
    bool isPressed() const { return state_ == ButtonState::Down; }
    /// The shown skin and icon (for tests and looks).
    DisplayObject* currentSkin() const { return shownSkin_; }
    DisplayObject* currentIcon() const { return shownIcon_; }
    TextField* labelField() const { return field_.get(); }

    void setEnabled(bool v) override;
    /// Sends `triggered` as a release over the button would.
    virtual void trigger();

    DisplayObject* hitTest(Point local) override;
    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    bool measuresByPixels() const override { return field_ != nullptr; }
    virtual bool selectedLook() const { return false; }
    void setState(ButtonState s);

private:
    using Key = std::pair<int, bool>; ///< state (-1: any), selected
    template <typename T>
    const T* lookup(const std::map<Key, T>& table) const;
    void onTouch(TouchEvent& e);
    void cancelPress();

    std::string label_;
    TextStyle textStyle_;
    std::map<Key, std::shared_ptr<DisplayObject>> skins_, icons_;
    /// Each skin's size as it was given.
    std::map<const DisplayObject*, Point> skinSizes_;
    std::map<Key, TextFormat> formats_;
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<TextField> field_;
    double rendererAlpha_ = 1;
    DisplayObject* shownSkin_ = nullptr;
    DisplayObject* shownIcon_ = nullptr;
    IconPosition iconPosition_ = IconPosition::Left;
    double gap_ = 0;
    Point iconOffset_{};
    Padding padding_;
    Align hAlign_ = Align::Center;
    Align vAlign_ = Align::Center;
    double scaleWhenDown_ = 1;
    double minTouchWidth_ = 0, minTouchHeight_ = 0;
    ButtonState state_ = ButtonState::Up;
    std::optional<int> touchId_;
    Listener touchListener_;
};

} // namespace mrv
