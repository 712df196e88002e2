#pragma once
// A control that lays out its children with a layout (or leaves them where they are), over an
// optional background skin stretched to its size. It can size itself to the stage.

#include "platform/controls/Control.hpp"
#include "platform/controls/Layouts.hpp"

#include <functional>
#include <memory>

namespace mrv {

class Tween;
class Mesh;

/// How a group appears and disappears: at once, fading, or through a circle that opens from (or
/// closes to) its centre.
enum class ShowEffect { None, Fade, Iris };

class LayoutGroup : public Control {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    /// Null: no layout; children keep their positions and the group measures their bounds.
    const std::shared_ptr<Layout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<Layout> layout);
    /// Stretched to the group's size, below all children. A control, an image or a quad. A picture's size as
    /// given is the least the group measures, not the size it was last stretched to, so the group shrinks with
    /// its content.
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return background_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin);
    /// Takes the stage's size and follows it.
    bool sizeToStage() const { return sizeToStage_; }
    void setSizeToStage(bool on);
    /// The visible size when this group is scrolled content (a scroller sets it).
    void setViewSize(std::optional<double> w, std::optional<double> h);
    /// Clips children to the group's rectangle.
    void setClipContent(bool on);

    /// Shows the group with an effect over `seconds` (on the UI clock); `done` runs at the end.
    void show(ShowEffect effect, double seconds = 0.25, std::function<void()> done = {});
    /// Hides it with an effect; it is invisible at the end.
    void hide(ShowEffect effect, double seconds = 0.25, std::function<void()> done = {});
    bool isShowing() const { return effectTween_ != nullptr; }

    /// Children in the order the layout sees them (the background skin is not one).
    std::vector<DisplayObject*> layoutItems() const;

    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    /// The content size the layout measured last.
    Point contentSize() const { return content_; }

private:
    void refreshBackground();
    /// The least size the shown background asks for: a control's measured size, else the picture's as given.
    Point backgroundSize() const;
    void runEffect(ShowEffect effect, bool showing, double seconds, std::function<void()> done);
    void endEffect();

    std::shared_ptr<Layout> layout_;
    std::shared_ptr<DisplayObject> background_;
    std::shared_ptr<DisplayObject> disabledBackground_;
    DisplayObject* shownBackground_ = nullptr;
    Point backgroundGiven_, disabledBackgroundGiven_;
    std::shared_ptr<DisplayObject> clipMask_;
    std::optional<double> viewWidth_, viewHeight_;
    bool sizeToStage_ = false;
    bool clip_ = false;
    Point content_;
    std::unique_ptr<Tween> effectTween_;
    std::shared_ptr<Mesh> iris_;
    Listener stageListener_;
    Listener addedListener_;
};

} // namespace mrv
