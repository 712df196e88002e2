#pragma once
// A viewport onto content larger than itself. Content scrolls by dragging (a drag past a few
// points takes the touch over, so the button under it is not pressed), is thrown on release and
// slows down, snaps to pages if asked, scrolls by the mouse wheel, and can be scrolled to a
// position with an animation. Short content may be centred. A fixed scroll bar can be shown.

#include "platform/controls/Control.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <memory>
#include <optional>

namespace mrv {

class Quad;
class TouchEvent;
class WheelEvent;

enum class ScrollPolicy { Auto, On, Off };

class Scroller : public Control {
public:
    Scroller();
    ~Scroller() override;

    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void setHorizontalScrollPolicy(ScrollPolicy p);
    void setVerticalScrollPolicy(ScrollPolicy p);

    double horizontalScrollPosition() const { return scrollX_; }
    double verticalScrollPosition() const { return scrollY_; }
    double maxHorizontalScrollPosition() const { return maxX_; }
    double maxVerticalScrollPosition() const { return maxY_; }
    /// Jumps there (kept within the range), stopping any animation.
    void setHorizontalScrollPosition(double x);
    void setVerticalScrollPosition(double y);
    /// Scrolls there over `seconds` with an ease-out; 0 jumps.
    void scrollToPosition(std::optional<double> x, std::optional<double> y, double seconds = 0.5);
    /// Pages are as large as the viewport.
    void setSnapToPages(bool on) { snapToPages_ = on; }
    bool snapToPages() const { return snapToPages_; }
    int horizontalPageIndex() const;
    int verticalPageIndex() const;
    void scrollToPageIndex(int horizontal, int vertical, double seconds = 0.5);
    /// True while dragged, thrown or animated.
    bool isMoving() const { return dragging_ || moving_; }
    void stopScrolling();

    /// Content smaller than the viewport sits in its middle.
    void setCenterShortContent(bool on);
    void setClipContent(bool on);
    bool clipsContent() const { return clipContent_; }
    /// A vertical bar at the right edge, which follows the scroll position but takes no touches.
    struct ScrollBarLook {
        /// Lies behind the whole height of the bar; none leaves the bar's ground bare.
        std::shared_ptr<DisplayObject> track;
        std::shared_ptr<DisplayObject> thumb;
        double width = 4;
        /// Shown also while the content fits, the thumb then filling the bar; otherwise only while it scrolls.
        bool alwaysShown = false;
        /// The content's room ends where the bar begins; otherwise the bar lies over the content.
        bool besideContent = false;
    };
    void setFixedScrollBar(ScrollBarLook look);
    /// The width the content is laid out in when it does not scroll sideways: the scroller's own, less a bar
    /// that stands beside the content. None while the scroller's width is not fixed.
    std::optional<double> contentViewWidth() const;
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    /// Points a wheel line scrolls.
    void setWheelStep(double points) { wheelStep_ = points; }

    DisplayObject* hitTest(Point local) override;
    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    /// The group the content lives in; subclasses fill and lay it out.
    LayoutGroup& viewPort() { return *viewPort_; }
    /// Called when the scroll position changed (lists create the renderers now in view).
    virtual void scrolled() {}
    /// The content's size, after the view port was validated.
    virtual Point measureContent();
    /// The size the scroller takes for content of `content` size when nothing fixes it; more scrolls.
    virtual Point measureView(Point content) { return content; }

private:
    class Mover;
    void onTouch(TouchEvent& e);
    void onWheel(WheelEvent& e);
    void applyPosition(double x, double y);
    void refreshMask();
    void refreshBar();
    void finishDrag(double vx, double vy);
    bool canScrollX() const;
    bool canScrollY() const;
    /// The room a bar beside the content takes from it.
    double barRoom() const;

    std::shared_ptr<LayoutGroup> viewPort_;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<Quad> clip_;
    ScrollBarLook bar_;
    ScrollPolicy hPolicy_ = ScrollPolicy::Auto, vPolicy_ = ScrollPolicy::Auto;
    double scrollX_ = 0, scrollY_ = 0, maxX_ = 0, maxY_ = 0;
    double contentW_ = 0, contentH_ = 0;
    bool snapToPages_ = false;
    bool centerShort_ = false;
    bool clipContent_ = true;
    double wheelStep_ = 40;
    // Dragging.
    std::optional<int> touchId_;
    bool dragging_ = false;
    Point touchStart_, scrollStart_;
    struct Sample {
        double time;
        Point at;
    };
    std::vector<Sample> samples_;
    bool moving_ = false;
    std::unique_ptr<Mover> mover_;
    Listeners listeners_;
};

/// A scroller whose content is a layout group of any children.
class ScrollContainer : public Scroller {
public:
    ScrollContainer();
    void setLayout(std::shared_ptr<Layout> layout) { viewPort().setLayout(std::move(layout)); }
    void addItem(std::shared_ptr<DisplayObject> child) { viewPort().addChild(std::move(child)); }
    void removeItem(DisplayObject* child, bool disposeIt = false) { viewPort().removeChild(child, disposeIt); }
    LayoutGroup& content() { return viewPort(); }
    std::span<const std::string_view> styleClasses() const override;
};

} // namespace mrv
