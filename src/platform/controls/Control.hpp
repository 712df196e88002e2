#pragma once
// The base of every UI control: a container that measures itself within explicit, minimum and
// maximum sizes, takes part in its parent's layout (with layout data, and an include-in-layout flag
// apart from `visible`), is styled by the theme from one style name, and validates lazily: changes
// invalidate it, and it redraws once, before the next frame or when `validate` is called.

#include "platform/display/DisplayObjectContainer.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class LayoutData;
class FrameClock;

/// The clock that animates controls (scrolling, show effects, pop-ups); waiting controls are
/// validated at the start of each of its frames. Without one, animations jump to their end.
FrameClock* uiClock();
void setUiClock(FrameClock* clock);

namespace events {
inline constexpr std::string_view StyleApplied = "styleApplied";
inline constexpr std::string_view Scroll = "scroll";
inline constexpr std::string_view FocusIn = "focusIn";
inline constexpr std::string_view FocusOut = "focusOut";
inline constexpr std::string_view Enter = "enter";
} // namespace events

/// What changed since the last draw; a control may skip work for what did not.
enum Invalidation : std::uint32_t {
    InvalidSize = 1,
    InvalidLayout = 2,
    InvalidData = 4,
    InvalidState = 8,
    InvalidStyles = 16,
    InvalidSkin = 32,
    InvalidAll = 0xFFFF,
};

class Control : public DisplayObjectContainer {
public:
    Control();
    ~Control() override;

    // Size. Explicit sides win; others are measured by the control and clamped to min and max.
    std::optional<double> explicitWidth() const { return explicitWidth_; }
    std::optional<double> explicitHeight() const { return explicitHeight_; }
    void setExplicitWidth(std::optional<double> w);
    void setExplicitHeight(std::optional<double> h);
    void setSize(double w, double h);
    /// Hides the display object's scaling forms: for a control the width is its size.
    void setWidth(double w) { setExplicitWidth(w); }
    void setHeight(double h) { setExplicitHeight(h); }
    /// The size after validation, before scaling.
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }
    /// The size in the parent's space (scale counts).
    double width() const;
    double height() const;
    double minWidth() const { return minWidth_; }
    double minHeight() const { return minHeight_; }
    double maxWidth() const { return maxWidth_; }
    double maxHeight() const { return maxHeight_; }
    void setMinWidth(double v);
    void setMinHeight(double v);
    void setMaxWidth(double v);
    void setMaxHeight(double v);

    // Layout.
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool v);
    const std::shared_ptr<LayoutData>& layoutData() const { return layoutData_; }
    void setLayoutData(std::shared_ptr<LayoutData> data);
    /// Overridable: some controls relayout their parent when shown or hidden.
    virtual void setVisible(bool v);

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    // Styling: the theme's provider for the control's class applies the look of the style name.
    const std::string& styleName() const { return styleName_; }
    void setStyleName(std::string name);
    /// The class names the theme looks a provider up by, most derived first.
    virtual std::span<const std::string_view> styleClasses() const;

    // Validation.
    virtual void invalidate(std::uint32_t flags = InvalidAll);
    bool isInvalid(std::uint32_t flags = InvalidAll) const { return (invalid_ & flags) != 0; }
    /// Redraws now if anything changed (styling it first when it was never styled).
    void validate();
    bool isInitialized() const { return initialized_; }

    /// Adding, moving or removing a child lays the control out again.
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool disposeIt = false);
    void setChildIndex(DisplayObject* child, int index);

    Rect bounds(const DisplayObject* space) const override;
    void contentScaleChanged() override;
    void dispose() override;

protected:
    /// Whether the measured size follows the stage's pixels per point, as that of text laid out at device pixels
    /// does: such a control measures again when the scale changes and when it joins a stage of another scale than
    /// the one it last measured on.
    virtual bool measuresByPixels() const { return false; }
    /// Once, before the first draw (after the first style). Set-up that calls virtuals goes here.
    virtual void initialize() {}
    /// Runs before each look the theme applies; what a look may leave set from the previous look
    /// and must not keep is reset here. Nothing by default: looks keep what they do not name.
    virtual void resetLook() {}
    /// Measures and lays out; runs in validate while anything is invalid.
    virtual void draw() {}
    /// Inside `draw`: whether any of these flags was invalid when this draw began.
    bool drawing(std::uint32_t flags) const { return (drawing_ & flags) != 0; }
    /// Sets the size from the measured one, within explicit, min and max. Returns true if it changed.
    bool saveMeasurements(double width, double height);
    /// Tells the parent control that this child's size or presence in the layout changed.
    void notifyParentLayout();

private:
    friend class ValidationQueue;
    void applyStyle();

    std::optional<double> explicitWidth_, explicitHeight_;
    double minWidth_ = 0, minHeight_ = 0;
    double maxWidth_ = 1e9, maxHeight_ = 1e9;
    double actualWidth_ = 0, actualHeight_ = 0;
    bool includeInLayout_ = true;
    bool enabled_ = true;
    bool initialized_ = false;
    bool styled_ = false;
    bool validating_ = false;
    bool held_ = false; ///< kept by the validation queue until what hides it is shown
    std::uint32_t invalid_ = InvalidAll;
    std::uint32_t drawing_ = 0;
    double drawnScale_ = 0; ///< the stage's content scale at the last draw; 0 off the stage
    std::string styleName_;
    std::shared_ptr<LayoutData> layoutData_;
    Listener addedToStage_;
};

/// The controls waiting for their deferred draw. The frame loop validates them before each frame.
/// A control inside a hidden object that nothing outside it measures (a hidden object with no control above it,
/// such as a layer of the stage, or a hidden control of explicit width and height, such as a screen of a layer)
/// gathers its changes and draws them at once when that object is shown again.
class ValidationQueue {
public:
    static ValidationQueue& shared();
    void add(Control& control);
    /// Validates every waiting control, parents before children, and those invalidated meanwhile.
    void validateAll();
    /// No control waits for a draw that the next frame would make.
    bool empty() const { return queue_.empty(); }

private:
    ValidationQueue();
    /// The hidden object that keeps the control from being seen or measured, or null; and the control's depth.
    static DisplayObject* hiddenBy(const Control& control, int& depth);
    void reveal(DisplayObject& shown);

    struct Held {
        std::weak_ptr<DisplayObject> control;
        const DisplayObject* hider;
    };
    std::vector<std::weak_ptr<DisplayObject>> queue_;
    std::vector<Held> held_;
};

/// Which control has taken over a touch: a scroller that starts dragging claims it, and the
/// buttons under it then let the press go without triggering.
class TouchClaims {
public:
    static void claim(int touchId, const void* owner);
    static void release(int touchId, const void* owner);
    /// True when someone other than `self` holds the touch.
    static bool claimedByOther(int touchId, const void* self);
};

/// Gives a skin or icon a size: controls and stretchable images take it, anything else is scaled.
void resizeObject(DisplayObject& object, double width, double height);
/// The size an object has before anyone resizes it (a control's measured size after validation).
Point naturalSize(DisplayObject& object);
/// A picture's size as it is given, taken before it is first stretched; a control (or none) has none of its own yet.
Point pictureSize(DisplayObject* skin);

} // namespace mrv
